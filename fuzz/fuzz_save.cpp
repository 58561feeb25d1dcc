// Saved games from arbitrary bytes, loaded as F3 loads them: the game window's key handler
// on the headless platform, with Yes to its question. A rejected file must leave the game
// exactly as it was; an accepted one must give the file's values, and saving them again must
// read back to the same values.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/save_game.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace kol::fuzz_save {

// Loading shows its notices and enters a room by throwing; no cut-scene is ever asked for.
class NoCutScenes : public CutScenes {
public:
    void Kirjasto() override {}
    void PhotoDemo() override {}
    void Airport() override {}
    void LoppuDemo() override {}
    void CreditsDemo() override {}
    void HaeCd() override {}
};

// A game window that never runs a room: the key handler is called straight from here.
struct LoadRig {
    test::TempFolder folder;
    HeadlessPlatform platform{HeadlessConfig{.programFolder = folder.path(), .echoMediaErrors = false}};
    SequenceRandom random{{0.0}};
    NoCutScenes cutScenes;
    RoomTable rooms{};
    Game game{platform, rooms, cutScenes, random};
    int inputs = 0;
};

// The platform keeps every message box it showed: start over now and then.
LoadRig& rig() {
    static std::unique_ptr<LoadRig> current;
    if (!current || ++current->inputs > 2000) current = std::make_unique<LoadRig>();
    return *current;
}

void check(bool holds, const std::string& what) {
    if (!holds) throw std::logic_error("saved game: " + what);
}

// A game in progress whose every saved value differs from what a file is likely to hold;
// sprite slot 3 has never been given a value, so its line would be written empty.
GameState gameInProgress() {
    GameState s;
    SavedValues values{};
    for (int i = 0; i < kSavedValues; ++i) values[std::size_t(i)] = 1000 + i;
    applySavedValues(s, values);
    s.Sprite3VisibleAssigned = false;
    s.GameRunning = 1;
    return s;
}

const std::string kRejected = std::string("Ei voi avata tiedostoa savedgame.sav") + "\n\r" + "Koska peliä ei ole tallennettu.";

void checkRoundTrip(const SavedValues& values) {
    GameState loaded;
    applySavedValues(loaded, values);
    const std::string saved = formatSavedGame(loaded);
    const std::optional<SavedValues> again = parseSavedGame(saved);
    check(again && *again == values, "a saved game does not read back to its values");
    GameState reloaded;
    applySavedValues(reloaded, *again);
    check(formatSavedGame(reloaded) == saved, "saving the read values again gives other bytes");
}

int loadOnce(const std::uint8_t* data, std::size_t size) {
    LoadRig& r = rig();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto file = r.folder.write("savedgame.sav", bytes);
    const std::optional<std::string> read = readSmallFile(file);
    const std::optional<SavedValues> expected = read ? parseSavedGame(*read) : std::nullopt;

    Game& g = r.game;
    g.s = gameInProgress();
    g.ShowBar(false);
    const std::string before = formatSavedGame(g.s);
    r.platform.queueAnswer(MsgAnswer::Yes);
    std::optional<int> entered;
    try {
        g.Form_KeyDown(kKeyF3, 0);
    } catch (const RoomChange& change) {
        entered = change.room;
    }
    const std::string& notice = r.platform.messageBoxes().back().text;

    if (!expected) {
        check(notice == kRejected, "a rejected file gives the notice \"" + notice + "\"");
        check(formatSavedGame(g.s) == before && !g.s.Sprite3VisibleAssigned, "a rejected file changed the game");
        check(!g.Picture1.visible() && !entered, "a rejected file showed the bar or entered a room");
        return 0;
    }
    check(notice == "Pelitilanne ladattu.", "an accepted file gives the notice \"" + notice + "\"");
    check(collectSavedValues(g.s) == *expected, "the game does not hold the file's values");
    const int room = (*expected)[0];
    check(entered == (room >= 0 && room <= 10 ? std::optional<int>(room) : std::nullopt), "the wrong room entered");
    check(g.Picture1.visible() == (room > 0), "the bar's visibility does not follow the room");
    checkRoundTrip(*expected);
    return 0;
}

}  // namespace kol::fuzz_save

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kol::fuzz_save::loadOnce(data, size);
}
