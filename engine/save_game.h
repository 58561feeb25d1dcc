#pragma once
// The saved game "savedgame.sav": 31 lines of numbers ending in CR LF, in a fixed order. The
// first thirteen values and the two reserved ones are the engine's; the world names the rest,
// in their order (World::savedStory).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "platform/files/atomic_write.h"
#include "platform/files/whole_file.h"

namespace kol {

struct World;

constexpr int kSavedValues = 32;  // 31 lines, line 3 holds two
constexpr int kSavedStoryValues = kSavedValues - 15;  // the world's, around the two reserved
using SavedValues = std::array<int, kSavedValues>;

// The values in the file's order, and back.
SavedValues collectSavedValues(const GameState& s, const World& world);
void applySavedValues(GameState& s, const SavedValues& values, const World& world);

// The file's exact bytes. Line 6 is empty while sprite slot 3 was never given a value.
std::string formatSavedGame(const GameState& s, const World& world);

// Reads the values as a stream: blanks before a value are skipped, a value ends at a blank,
// a comma or a line end, an empty line counts as 0. Nothing when the text holds fewer values,
// a value that is not a whole number, or one that does not fit 16 bits with sign, and when a
// value lies outside what the game itself writes (a room number below roomCount, the hero on
// the play area, flags 0 or 1).
std::optional<SavedValues> parseSavedGame(std::string_view text, int roomCount);

}  // namespace kol
