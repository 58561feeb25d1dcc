#pragma once
// The keys of platform/key_table.h as SDL names them, and the shell's rows found by SDL key.
#include <SDL2/SDL_keyboard.h>

#include "platform/key_table.h"

namespace kol {

SDL_Keycode sdlKeycodeOf(Key key);

// The shell's row for an SDL key among the rows held with Alt (or among the others); none
// when the shell binds no such key.
const KeyBinding* shellRowFor(SDL_Keycode sym, bool heldWithAlt);

}  // namespace kol
