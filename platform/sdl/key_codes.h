#pragma once
// SDL's keys as the game's key handlers know them (the classic virtual-key numbers).
#include <SDL2/SDL_keyboard.h>

namespace kol {

// The game's code for an SDL key; a key the game has no code of its own for gets a shared
// code that names no command (every key press counts).
int gameKeyCode(SDL_Keycode key);

// The modifier state as the handlers receive it: shift 1, ctrl 2, alt 4.
int gameShiftState(Uint16 modifiers);

}  // namespace kol
