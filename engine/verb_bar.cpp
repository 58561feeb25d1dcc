// The mouse on the play area, the verb bar with its labels, the status text and its flash.
#include <iostream>
#include <utility>

#include "engine/game.h"
#include "engine/verb.h"
#include "engine/verb_label.h"
#include "platform/key_table.h"

namespace kol {

const Label* verbLabel(const Game& g, int verb) {
    const Label* labels[] = {nullptr, &g.otaButton, &g.katsoButton, &g.kaytaButton, &g.puhuButton};
    return verb >= 1 && verb <= 4 ? labels[verb] : nullptr;
}

Label* verbLabel(Game& g, int verb) { return const_cast<Label*>(verbLabel(std::as_const(g), verb)); }

// Red while a button holds the label; once released, the chosen verb keeps its own colour.
void Game::wirePressColour(Label& label, const std::function<void()>& action) {
    label.onMouseDown = [&label, action](int) {
        label.setColor(kRed);
        action();
    };
    label.onMouseUp = [this, &label](int) {
        label.setColor(&label == verbLabel(*this, s.Verb) ? kChosenVerbColor : kWhite);
    };
}

// The verb's label is held (red) now; the one chosen before goes back to white.
void Game::ChooseVerb(int verb) {
    s.Verb = verb;
    for (int other = 1; other <= 4; ++other) {
        if (other != verb) verbLabel(*this, other)->setColor(kWhite);
    }
}

void Game::wireHandlers() {
    form.onMouseDown = [this](int button, int x, int y) { PlayAreaMouseDown(button, x, y); };
    form.onMouseMove = [this](int x, int y) { PlayAreaMouseMove(x, y); };
    // Its key held shows every hotspot and exit of the room; the other keys are commands.
    auto showsEverySpot = [](int code, int shift) {
        return commandForCode(kGameKeys, code, shift) == KeyCommand::ShowEverySpot;
    };
    form.onKeyDown = [this, showsEverySpot](int code, int shift) {
        if (showsEverySpot(code, shift)) return ShowEverySpot(true);
        HandleKey(code, shift);
    };
    form.onKeyUp = [this, showsEverySpot](int code, int shift) {
        if (showsEverySpot(code, shift)) ShowEverySpot(false);
    };
    form.onPointerMove = [this](int, int) {
        NameSpotUnderPointer();
        LightMenuLineUnderPointer();
    };
    pointerName.setPadding(kNamePlatePadding);
    pointerName.setVisible(false);
    // The line names what lies under it; a click on it is a click on the room.
    pointerName.setTakesPresses(false);
    verbBar.onMouseMove = [this](int, int) { form.setCursor(Cursor::Default); };

    wirePressColour(otaButton, [this] { ChooseVerb(kOta); });
    wirePressColour(katsoButton, [this] { ChooseVerb(kKatso); });
    wirePressColour(kaytaButton, [this] {
        ChooseVerb(kKayta);
        SetStatus("Valitse kohde hiiren vasemmalla napilla.", LineKind::Prompt);
    });
    wirePressColour(puhuButton, [this] { ChooseVerb(kPuhu); });
    wirePressColour(helpButton, [this] { HelpPressed(); });
    wirePressColour(statusText, [] {});
    wirePressColour(tavaratButton, [this] { TavaratPressed(); });
    statusText.onChange = [this] { StatusTextChanged(); };

    Label* lines[] = {&menuLine1, &menuLine2, &menuLine3, &menuLine4};
    Label* shadows[] = {&menuShadow1, &menuShadow2, &menuShadow3, &menuShadow4};
    for (int n = 0; n < 4; ++n) {
        lines[n]->onMouseDown = [this, n](int) { s.TalkChoice = n + 1; };
        lines[n]->onChange = [line = lines[n], shadow = shadows[n]] { shadow->setCaption(line->caption()); };
    }
    selvaButton.onMouseDown = [this](int) { SelvaPressed(); };

    walkTimer.onTick = [this] { TakeOneWalkStep(); };
    animationTimer.onTick = [this] { AnimateFigures(); };
    idleTimer.onTick = [this] { CountIdleTime(); };
    flashTimer.onTick = [this] { FlashStatusText(); };
    speechTimer.onTick = [this] {
        if (bubbleKind_ == LineKind::Spoken) HideSpeechBubble();
        s.SpeechDone = 1;
        speechTimer.setEnabled(false);
    };
    gestureTimer.onTick = [this] { s.PickUpTick = 1; };
    selvaTimer.onTick = [this] { ShowSelva(); };
    // selvaTimer only matters while the panel is open and "SELVÄ" is not yet shown.
    selvaTimer.wanted = [this] { return s.InventoryOpen == 1 && !(selvaButton.visible() && selvaShadow.visible()); };
    platform.music().onDone = [this] { MusicTrackDone(); };
}

void Game::PlayAreaMouseDown(int button, int x, int y) {
    s.SpeechDone = 1;
    HideSpeechBubble();
    s.IdleTicks = 0;
    s.CoolPose = 0;
    // A click during a room's scripted walk is not taken: the walk goes on.
    if (s.Walking == 1) return;
    exitWalk.forget();
    s.ClickButton = button;
    s.ClickX = x;
    s.ClickY = y;
    if (s.GameRunning != 1) return;
    if (button == kRightButton) {
        StartWalkTo(x);
        s.ClickButton = 0;
    } else if (button == kLeftButton && s.Verb == kOta) {
        StartWalkTo(x);
    }
}

void Game::PlayAreaMouseMove(int x, int y) {
    s.PointerX = x;
    s.PointerY = y;
}

void Game::StatusTextChanged() {
    statusShadow.setCaption(statusText.caption());
    flashTimer.setEnabled(true);
}

void Game::FlashStatusText() {
    if (s.FlashCount >= 3) s.FlashCount = 0;
    s.FlashCount += 1;
    if (s.FlashCount == 1) statusText.setColor(kFlashColor);
    if (s.FlashCount == 2) statusText.setColor(kWhite);
    if (s.FlashCount == 3) flashTimer.setEnabled(false);
}

// The help waits for its own close while the press that opened it is still held: "Apua" goes
// back to white first, or it would stay red all the time the help is read.
void Game::HelpPressed() {
    helpButton.setColor(kWhite);
    WithNameLineHidden([this] { platform.showHelp(platform.programFolder() / media::kHelpFile); });
}

}  // namespace kol
