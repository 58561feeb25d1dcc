#pragma once
// The verb bar's label of a verb (kOta … kPuhu): the bar colours it, the name line reads it.
#include "engine/game.h"

namespace kol {

// None for no verb.
const Label* verbLabel(const Game& g, int verb);
Label* verbLabel(Game& g, int verb);

}  // namespace kol
