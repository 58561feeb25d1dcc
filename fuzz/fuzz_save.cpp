// Saved games from arbitrary bytes, loaded as F3 loads them: the game window's key handler
// on the headless platform, with Yes to its question. What the file holds is worked out here
// afresh, by a reading of the file's rules of its own, not by the game's reader: a rejected
// file must leave the game exactly as it was; an accepted one must give the file's values,
// and saving them again must read back to the same values.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/save_game.h"
#include "engine/world.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"
#include "world/rooms.h"
#include "world/world.h"

namespace kol::fuzz_save {

// Loading shows its notices and enters a room by throwing; no cut-scene is ever asked for.
class NoCutScenes : public CutScenes {
public:
    void Play(int) override {}
    void CreditsDemo() override {}
};

// The rooms a saved game may name; none of them is ever run.
constexpr int kRooms = kRoomCount;

World withRooms(std::span<const RoomProc> rooms) {
    World world = gameWorld();
    world.rooms = rooms;
    return world;
}

// A game window that never runs a room: the key handler is called straight from here.
struct LoadRig {
    test::TempFolder folder;
    HeadlessPlatform platform{HeadlessConfig{.programFolder = folder.path(), .echoMediaErrors = false}};
    SequenceRandom random{{0.0}};
    NoCutScenes cutScenes;
    std::array<RoomProc, kRooms> rooms{};
    // The world's story and save order; room 0, the map, has no bar.
    World world = withRooms(rooms);
    Game game{platform, world, cutScenes, random};
    int inputs = 0;
};

// The platform keeps every message box it showed: start over now and then.
LoadRig& rig() {
    static std::unique_ptr<LoadRig> current;
    if (!current || ++current->inputs > 2000) current = std::make_unique<LoadRig>();
    return *current;
}

// ---- the file's rules, read independently of the game's reader ----
// The file is a stream of 32 values. Blanks are passed over; a value is the text up to a
// blank, a comma or a line end (CR LF, CR or LF), and one comma or one line end after it
// belongs to it; a line end where a value should start is an empty value, 0. A value must be
// a whole number of 16 bits with sign, and one the game can write: a room 0 to 10, the hero
// on the 800 x 500 play area, the two reserved fields anything, flags 0 or 1. What follows
// the 32nd value is never read. Files over 64 KiB are not read at all.
namespace rules {

enum class Piece { Text, Comma, LineEnd };

struct Token {
    Piece piece;
    std::string text;
};

std::vector<Token> tokens(const std::string& bytes) {
    std::vector<Token> out;
    for (std::size_t i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (c == ' ') {
            ++i;
        } else if (c == ',') {
            out.push_back({Piece::Comma, ""});
            ++i;
        } else if (c == '\r' || c == '\n') {
            i += c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
            out.push_back({Piece::LineEnd, ""});
        } else {
            std::size_t end = bytes.find_first_of(" ,\r\n", i);
            if (end == std::string::npos) end = bytes.size();
            out.push_back({Piece::Text, bytes.substr(i, end - i)});
            i = end;
        }
    }
    return out;
}

std::optional<int> wholeNumber(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = text.substr(negative ? 1 : 0);
    if (digits.empty()) return std::nullopt;
    long value = 0;
    for (char d : digits) {
        if (d < '0' || d > '9') return std::nullopt;
        value = std::min(value * 10 + (d - '0'), 100000L);
    }
    if (negative) value = -value;
    if (value < -32768 || value > 32767) return std::nullopt;
    return static_cast<int>(value);
}

bool writableByTheGame(int index, int value) {
    switch (index) {
        case 0: return value >= 0 && value < kRooms;  // the room
        case 2: return value >= 0 && value <= 799;  // the hero's x
        case 3: return value >= 0 && value <= 499;  // the hero's y
        case 20:
        case 29: return true;  // reserved, kept as read
        default: return value == 0 || value == 1;
    }
}

constexpr std::size_t kLargestRead = 64 * 1024;

std::optional<SavedValues> read(const std::string& bytes) {
    if (bytes.size() > kLargestRead) return std::nullopt;
    const std::vector<Token> all = tokens(bytes);
    SavedValues values{};
    std::size_t next = 0;
    for (int index = 0; index < kSavedValues; ++index) {
        if (next == all.size() || all[next].piece == Piece::Comma) return std::nullopt;
        if (all[next].piece == Piece::LineEnd) {
            values[std::size_t(index)] = 0;
            ++next;
            continue;
        }
        const std::optional<int> value = wholeNumber(all[next++].text);
        if (!value || !writableByTheGame(index, *value)) return std::nullopt;
        values[std::size_t(index)] = *value;
        if (next < all.size() && all[next].piece != Piece::Text) ++next;
    }
    return values;
}

}  // namespace rules

void check(bool holds, const std::string& what) {
    if (!holds) throw std::logic_error("saved game: " + what);
}

// A game in progress whose every saved value differs from what a file is likely to hold;
// sprite slot 3 has never been given a value, so its line would be written empty.
GameState gameInProgress() {
    GameState s;
    SavedValues values{};
    for (int i = 0; i < kSavedValues; ++i) values[std::size_t(i)] = 1000 + i;
    applySavedValues(s, values, gameWorld());
    s.Sprite3VisibleAssigned = false;
    s.GameRunning = 1;
    return s;
}

const std::string kRejected = std::string("Ei voi avata tiedostoa savedgame.sav") + "\n\r" + "Koska peliä ei ole tallennettu.";

void checkRoundTrip(const SavedValues& values) {
    GameState loaded;
    applySavedValues(loaded, values, gameWorld());
    const std::string saved = formatSavedGame(loaded, gameWorld());
    const std::optional<SavedValues> again = parseSavedGame(saved, kRooms);
    check(again && *again == values, "a saved game does not read back to its values");
    check(rules::read(saved) == values, "a saved game breaks the file's rules");
    GameState reloaded;
    applySavedValues(reloaded, *again, gameWorld());
    check(formatSavedGame(reloaded, gameWorld()) == saved, "saving the read values again gives other bytes");
}

int loadOnce(const std::uint8_t* data, std::size_t size) {
    LoadRig& r = rig();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto file = r.folder.write("savedgame.sav", bytes);
    const bool readable = bytes.size() <= rules::kLargestRead;
    check(readSmallFile(file) == (readable ? std::optional<std::string>(bytes) : std::nullopt),
          "the file does not read back whole");
    const std::optional<SavedValues> expected = rules::read(bytes);

    Game& g = r.game;
    g.s = gameInProgress();
    g.ShowBar(false);
    const std::string before = formatSavedGame(g.s, gameWorld());
    r.platform.queueAnswer(MsgAnswer::Yes);
    std::optional<int> entered;
    try {
        g.HandleKey(kKeyF3, 0);
    } catch (const RoomChange& change) {
        entered = change.room;
    }
    const std::string& notice = r.platform.messageBoxes().back().text;

    if (!expected) {
        check(notice == kRejected, "a rejected file gives the notice \"" + notice + "\"");
        check(formatSavedGame(g.s, gameWorld()) == before && !g.s.Sprite3VisibleAssigned, "a rejected file changed the game");
        check(!g.verbBar.visible() && !entered, "a rejected file showed the bar or entered a room");
        return 0;
    }
    check(notice == "Pelitilanne ladattu.", "an accepted file gives the notice \"" + notice + "\"");
    check(collectSavedValues(g.s, gameWorld()) == *expected, "the game does not hold the file's values");
    const int room = (*expected)[0];
    check(entered == (room >= 0 && room < kRooms ? std::optional<int>(room) : std::nullopt), "the wrong room entered");
    check(g.verbBar.visible() == (room > 0), "the bar's visibility does not follow the room");
    checkRoundTrip(*expected);
    return 0;
}

}  // namespace kol::fuzz_save

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kol::fuzz_save::loadOnce(data, size);
}
