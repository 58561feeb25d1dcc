#pragma once
// SDL events made up by the backend's tests and pushed into SDL's queue, as the window system
// would deliver them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

namespace kol {

inline void pushEvent(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

inline SDL_Event mouseButtonEvent(Uint32 type, Uint32 window, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button = {type, 0, window, 0, button, Uint8(type == SDL_MOUSEBUTTONDOWN), 1, 0, x, y};
    return e;
}

inline SDL_Event motionEvent(Uint32 window, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

inline SDL_Event keyboardEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

}  // namespace kol
