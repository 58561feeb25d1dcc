#pragma once
#include "engine/random_source.h"
#include "platform/platform.h"

namespace kol {

// The whole program on a given platform: the launcher, the intro, the game and the ending.
// Returns the exit code.
int runKolmurska(Platform& platform, RandomSource& random);

}  // namespace kol
