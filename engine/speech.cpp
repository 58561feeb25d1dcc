// Spoken lines in the status text and the four-line dialogue menu with its balloon.
#include "engine/game.h"

namespace kol {

void Game::SayLine(const std::string& text, int ms) {
    SetStatus(text);
    PuhuT.setInterval(ms);
    PuhuT.setEnabled(true);
    s.SpeechDone = 0;
    do {
        DoEvents();
    } while (s.SpeechDone != 1);
    s.SpeechDone = 0;
}

void Game::OpenTalkMenu(const TalkCaptions& captions) {
    for (Label* l : {&Puhe1, &Puhe11, &Puhe2, &Puhe22, &Puhe3, &Puhe33, &Puhe4, &Puhe44}) l->setVisible(true);
    Puhe1.setCaption(captions[0]);
    Puhe2.setCaption(captions[1]);
    Puhe3.setCaption(captions[2]);
    Puhe4.setCaption(captions[3]);
    form.invalidate();
}

void Game::HideTalkMenu() {
    for (Label* l : {&Puhe1, &Puhe11, &Puhe2, &Puhe22, &Puhe3, &Puhe33, &Puhe4, &Puhe44}) l->setVisible(false);
    form.invalidate();
}

void Game::CloseTalkMenu() {
    HideTalkMenu();
    ClearClick();
    s.TalkChoice = 0;
}

bool Game::TalkMenuShown() const { return Puhe1.visible(); }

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
