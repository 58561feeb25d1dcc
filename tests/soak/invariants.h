#pragma once
// What must hold of the game at every pass of a room loop, whatever the player does.
#include <cstddef>
#include <string>

#include "engine/game.h"

namespace kol::soak {

struct Limits {
    std::size_t maxStackBytes;
};

// Empty when everything holds; otherwise what broke.
std::string brokenInvariant(const GameState& s, int roomLoops, std::size_t stackBytes, const Limits& limits);

// What must hold at the first pass of a room just entered: nothing of the room before is
// left on the screen (no dialogue menu, no inventory panel). Empty when that holds.
std::string brokenRoomStart(const Game& g);

}  // namespace kol::soak
