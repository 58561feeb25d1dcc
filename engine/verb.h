#pragma once
// The four verbs of the bar, by the numbers the game state and the saved game keep.

namespace kol {

enum Verb : int { kOta = 1, kKatso = 2, kKayta = 3, kPuhu = 4 };

}  // namespace kol
