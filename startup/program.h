#pragma once
#include <functional>

#include "engine/random_source.h"
#include "platform/platform.h"

namespace kol {

class Game;

// The whole program on a given platform: the launcher, the intro, the game and the ending.
// Returns the exit code. `gameMade`, when given, is handed the game window as soon as it
// exists, so that the program can give it the player's choices and a test can watch the state
// of a whole run.
int runKolmurska(Platform& platform, RandomSource& random, const std::function<void(Game&)>& gameMade = {});

}  // namespace kol
