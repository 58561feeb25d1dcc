// The game's keys (kGameKeys): quit, save and load, each after a Yes/No question.
#include "engine/game.h"
#include "engine/save_game.h"
#include "engine/world.h"
#include "platform/files/user_folders.h"
#include "platform/key_table.h"

namespace kol {

namespace {
// The file is written into the platform's save folder, and a load looks for this name in every
// save search folder.
constexpr const char* kSaveFile = "savedgame.sav";
}

void Game::HandleKey(int keyCode, int shift) {
    // The answer starts as No, so only an explicit Yes from the box confirms.
    auto ask = [this](const char* question) {
        MsgAnswer answer = MsgAnswer::No;
        WithNameLineHidden([&] { answer = platform.messageBox(question, MsgButtons::YesNo, false); });
        return answer == MsgAnswer::Yes;
    };
    auto tell = [this](const std::string& text) {
        WithNameLineHidden([&] { platform.messageBox(text, MsgButtons::Ok, false); });
    };

    // Keys not bound in kGameKeys give an empty optional, which equals no command, so they fall
    // through and do nothing.
    const std::optional<KeyCommand> command = commandForCode(kGameKeys, keyCode, shift);
    if (command == KeyCommand::Quit) {
        if (!ask("Haluatko varmasti lopettaa pelaamisen?")) return;
        StopMusic();
        // Music stops first; the credits end the program, so nothing after this branch runs.
        cutScenes.CreditsDemo();
    } else if (command == KeyCommand::Save) {
        if (!ask("Haluatko varmasti tallentaa pelitilanteen?")) return;
        const std::filesystem::path folder = platform.saveFolder();
        // An empty save folder and a failed write give the same message.
        if (!folder.empty() && writeFileAtomically(folder / kSaveFile, formatSavedGame(s, world_))) {
            tell("Pelitilanne tallennettu.");
        } else {
            tell("Pelitilannetta ei voitu tallentaa: tiedostoon savedgame.sav ei voi kirjoittaa.");
        }
    } else if (command == KeyCommand::Load) {
        if (!ask("Haluatko varmasti ladata pelitilanteen?")) return;
        // The newest save wherever one may be: the game's folder may have become read-only
        // since, so that this run saves elsewhere.
        const std::filesystem::path file = newestFileNamed(platform.saveSearchFolders(), kSaveFile);
        std::optional<std::string> text = file.empty() ? std::nullopt : readSmallFile(file);
        // Each step passes its failure on as empty: no file found, an unreadable file, or text
        // that does not parse for this world's room count.
        std::optional<SavedValues> values = text ? parseSavedGame(*text, world_.roomCount()) : std::nullopt;
        if (!values) {
            tell(std::string("Ei voi avata tiedostoa savedgame.sav") + "\n\r" + "Koska peliä ei ole tallennettu.");
            return;
        }
        applySavedValues(s, *values, world_);
        EndAbandonedScripts();
        tell("Pelitilanne ladattu.");
        if (s.CurrentRoom != world_.roomWithoutBar) ShowBar(true);
        // EnterRoom throws RoomChange, so the room loop and any waits the load was started from
        // are abandoned after the state has been replaced.
        EnterRoom(s.CurrentRoom);
    }
}

void Game::EndAbandonedScripts() {
    walkTimer.setEnabled(false);
    exitWalk.forget();
    gestureTimer.setEnabled(false);
    speechTimer.setEnabled(false);
    s.Walking = 0;
    s.PickUpPending = 0;
    s.PickUpTick = 0;
    s.SpeechDone = 0;
    CloseTalkMenu();
    s.InventoryOpen = 0;
    s.ItemChosen = 0;
    s.PanelDismissed = 0;
    HideSelva();
}

}  // namespace kol
