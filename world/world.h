#pragma once
// The game's content as the game window is given it.
#include "engine/world.h"

namespace kol {

const World& gameWorld();

}  // namespace kol
