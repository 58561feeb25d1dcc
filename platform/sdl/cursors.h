#pragma once
// The pointer shapes a form can ask for.
#include <SDL2/SDL_mouse.h>

#include "platform/toolkit.h"

namespace kol {

// Owns the system arrow and the up-arrow (X11 has no up-arrow of its own, so it is drawn
// here) and shows the one asked for.
class Cursors {
public:
    Cursors();
    ~Cursors();
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    void show(Cursor shape);

private:
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* upArrow_ = nullptr;
    SDL_Cursor* current_ = nullptr;
};

}  // namespace kol
