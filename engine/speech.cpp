// Spoken lines in the status text and the four-line dialogue menu with its balloon.
#include "engine/game.h"

namespace kol {

void Game::SayLine(const std::string& text, int ms) {
    SetStatus(text);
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
    form.invalidate();
    NameSpotUnderPointer();  // the menu covers the room: nothing of it is named now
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
