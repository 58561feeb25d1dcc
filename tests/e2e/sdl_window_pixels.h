#pragma once
// What a window on SDL's dummy driver shows now, read back from its surface.
#include <SDL2/SDL.h>

#include <cstring>

#include "platform/screen/surface.h"

namespace kol {

// Every pixel of the window, as 0x00RRGGBB.
inline Surface windowPixels(SDL_Window* window) {
    SDL_Surface* shown = SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window), SDL_PIXELFORMAT_RGB888, 0);
    Surface copy(shown->w, shown->h, 0);
    for (int y = 0; y < shown->h; ++y)
        std::memcpy(&copy.at(0, y), static_cast<const Uint8*>(shown->pixels) + y * shown->pitch, std::size_t(shown->w) * 4);
    SDL_FreeSurface(shown);
    for (Pixel& p : copy.pixels) p &= 0xFFFFFF;
    return copy;
}

}  // namespace kol
