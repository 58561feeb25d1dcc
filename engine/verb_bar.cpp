// The mouse on the play area, the verb bar with its labels, the status text and its flash.
#include <iostream>

#include "engine/game.h"

namespace kol {

void Game::wirePressColour(Label& label, const std::function<void()>& action) {
    label.onMouseDown = [&label, action](int) {
        label.setColor(kRed);
        action();
    };
    label.onMouseUp = [&label](int) { label.setColor(kWhite); };
}

void Game::wireHandlers() {
    form.onMouseDown = [this](int button, int x, int y) { Form_MouseDown(button, x, y); };
    form.onMouseMove = [this](int x, int y) { Form_MouseMove(x, y); };
    form.onKeyDown = [this](int code, int shift) { Form_KeyDown(code, shift); };
    Picture1.onMouseMove = [this](int, int) { form.setCursor(Cursor::Default); };

    wirePressColour(Ota, [this] { s.Verb = 1; });
    wirePressColour(Katso, [this] { s.Verb = 2; });
    wirePressColour(Kayta, [this] {
        s.Verb = 3;
        SetStatus("Valitse kohde hiiren vasemmalla napilla.");
    });
    wirePressColour(Puhu, [this] { s.Verb = 4; });
    wirePressColour(Apua, [this] { Apua_MouseDown(); });
    wirePressColour(Tekstit, [] {});
    wirePressColour(TAVARAT, [this] { TAVARAT_MouseDown(); });
    Tekstit.onChange = [this] { Tekstit_Change(); };

    Label* lines[] = {&Puhe1, &Puhe2, &Puhe3, &Puhe4};
    Label* shadows[] = {&Puhe11, &Puhe22, &Puhe33, &Puhe44};
    for (int n = 0; n < 4; ++n) {
        lines[n]->onMouseDown = [this, n](int) { s.TalkChoice = n + 1; };
        lines[n]->onChange = [line = lines[n], shadow = shadows[n]] { shadow->setCaption(line->caption()); };
    }
    Label7.onMouseDown = [this](int) { Label7_MouseDown(); };

    Timer1.onTick = [this] { Vaihda(); };
    Timer2.onTick = [this] { Animoi(); };
    CoolT.onTick = [this] { CoolT_Timer(); };
    Timer7.onTick = [this] { Timer7_Timer(); };
    PuhuT.onTick = [this] {
        s.SpeechDone = 1;
        PuhuT.setEnabled(false);
    };
    Timer3.onTick = [this] { s.PickUpTick = 1; };
    Timer8.onTick = [this] { Timer8_Timer(); };
    // Timer8 only matters while the panel is open and "SELVÄ" is not yet shown.
    Timer8.wanted = [this] { return s.InventoryOpen == 1 && !(Label7.visible() && Label9.visible()); };
    platform.music().onDone = [this] { MMControl1_Done(); };
}

void Game::Form_MouseDown(int button, int x, int y) {
    s.SpeechDone = 1;
    s.IdleTicks = 0;
    s.CoolPose = 0;
    if (s.Walking == 1) {
        platform.messageBox("Bugi!", MsgButtons::Ok, false);
        return;
    }
    s.ClickButton = button;
    s.ClickX = x;
    s.ClickY = y;
    if (s.GameRunning != 1) return;
    if (button == kRightButton) {
        StartWalkTo(x);
        s.ClickButton = 0;
    } else if (button == kLeftButton && s.Verb == 1) {
        StartWalkTo(x);
    }
}

void Game::Form_MouseMove(int x, int y) {
    s.PointerX = x;
    s.PointerY = y;
}

void Game::Tekstit_Change() {
    TekstitBlack.setCaption(Tekstit.caption());
    Timer7.setEnabled(true);
}

void Game::Timer7_Timer() {
    if (s.FlashCount >= 3) s.FlashCount = 0;
    s.FlashCount += 1;
    if (s.FlashCount == 1) Tekstit.setColor(kRed);
    if (s.FlashCount == 2) Tekstit.setColor(kWhite);
    if (s.FlashCount == 3) Timer7.setEnabled(false);
}

void Game::Apua_MouseDown() { platform.showHelp(platform.programFolder() / "vempu.HLP"); }

}  // namespace kol
