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

}  // namespace kol::soak
