// Spoken lines in the status text and the four-line dialogue menu with its balloon.
#include <algorithm>

#include "engine/game.h"

namespace kol {

namespace {

// Where each menu line stands when none above it wraps, and the widest a line may be before
// it wraps: its shadow box, up to a twentieth wider on a scaled window, stays in the window.
constexpr Point kMenuLinePlaces[] = {{16, 20}, {16, 46}, {16, 72}, {14, 98}};
constexpr int kMenuWrapWidth = 700;
constexpr int kShadowOffset = 2;

}  // namespace

void Game::SayLine(const std::string& text, int ms) {
    SetStatus(text, LineKind::Spoken);
    speechTimer.setInterval(ms);
    speechTimer.setEnabled(true);
    s.SpeechDone = 0;
    do {
        DoEvents();
    } while (s.SpeechDone != 1);
    s.SpeechDone = 0;
}

void Game::OpenTalkMenu(const TalkCaptions& captions) {
    for (Label* l :
         {&menuLine1, &menuShadow1, &menuLine2, &menuShadow2, &menuLine3, &menuShadow3, &menuLine4, &menuShadow4})
        l->setVisible(true);
    menuLine1.setCaption(captions[0]);
    menuLine2.setCaption(captions[1]);
    menuLine3.setCaption(captions[2]);
    menuLine4.setCaption(captions[3]);
    layOutMenuLines();
    LightMenuLineUnderPointer();
    form.invalidate();
    NameSpotUnderPointer();  // the menu covers the room: nothing of it is named now
}

void Game::layOutMenuLines() {
    Label* shadows[] = {&menuShadow1, &menuShadow2, &menuShadow3, &menuShadow4};
    const int oneLine = platform.textHeight(menuLine1.font());
    int pushedDown = 0;
    for (int n = 1; n <= 4; ++n) {
        Label& line = *menuLines()[n];
        const Point at = kMenuLinePlaces[n - 1];
        line.setWrapWidth(kMenuWrapWidth);
        Label& shadow = *shadows[n - 1];
        shadow.setWrapWidth(kMenuWrapWidth);
        line.moveTo(at.x, at.y + pushedDown);
        shadow.moveTo(at.x + kShadowOffset, at.y + pushedDown + kShadowOffset);
        pushedDown += line.height() - oneLine;
    }
}

void Game::LightMenuLineUnderPointer() {
    for (int n = 1; n <= 4; ++n) {
        Label& line = *menuLines()[n];
        const bool lit = line.showing() && line.contains(form.pointerX(), form.pointerY());
        line.setColor(lit ? kMenuLineLitColor : kWhite);
    }
}

void Game::HideTalkMenu() {
    for (Label* l :
         {&menuLine1, &menuShadow1, &menuLine2, &menuShadow2, &menuLine3, &menuShadow3, &menuLine4, &menuShadow4})
        l->setVisible(false);
    form.invalidate();
}

void Game::CloseTalkMenu() {
    HideTalkMenu();
    ClearClick();
    s.TalkChoice = 0;
}

bool Game::TalkMenuShown() const { return menuLine1.visible(); }

void Game::TalkLoop(const TalkCaptions& captions, const std::function<void(int)>& exchange) {
    OpenTalkMenu(captions);
    do {
        DoEvents();
        for (int line = 1; line <= 3; ++line) {
            if (s.TalkChoice != line) continue;
            exchange(line);
            s.TalkChoice = 0;  // a choice made while the exchange ran is lost
        }
    } while (s.TalkChoice != 4);
    CloseTalkMenu();
}

}  // namespace kol
