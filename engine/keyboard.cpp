// Esc quits, F2 saves and F3 loads, each after a Yes/No question.
#include "engine/game.h"
#include "engine/save_game.h"

namespace kol {

namespace {
constexpr const char* kSaveFile = "savedgame.sav";
}

void Game::Form_KeyDown(int keyCode, int) {
    auto ask = [this](const char* question) {
        return platform.messageBox(question, MsgButtons::YesNo, false) == MsgAnswer::Yes;
    };
    auto tell = [this](const std::string& text) { platform.messageBox(text, MsgButtons::Ok, false); };
    std::filesystem::path file = platform.programFolder() / kSaveFile;

    if (keyCode == kKeyEscape) {
        if (!ask("Haluatko varmasti lopettaa pelaamisen?")) return;
        StopMusic();
        cutScenes.CreditsDemo();
    } else if (keyCode == kKeyF2) {
        if (!ask("Haluatko varmasti tallentaa pelitilanteen?")) return;
        if (writeFileAtomically(file, formatSavedGame(s))) {
            tell("Pelitilanne tallennettu.");
        } else {
            tell("Pelitilannetta ei voitu tallentaa: tiedostoon savedgame.sav ei voi kirjoittaa.");
        }
    } else if (keyCode == kKeyF3) {
        if (!ask("Haluatko varmasti ladata pelitilanteen?")) return;
        std::optional<std::string> text = readSmallFile(file);
        std::optional<SavedValues> values = text ? parseSavedGame(*text) : std::nullopt;
        if (!values) {
            tell(std::string("Ei voi avata tiedostoa savedgame.sav") + "\n\r" + "Koska peliä ei ole tallennettu.");
            return;
        }
        applySavedValues(s, *values);
        tell("Pelitilanne ladattu.");
        if (s.CurrentRoom > 0) ShowBar(true);
        if (s.CurrentRoom >= 0 && s.CurrentRoom <= 10) EnterRoom(s.CurrentRoom);
    }
}

}  // namespace kol
