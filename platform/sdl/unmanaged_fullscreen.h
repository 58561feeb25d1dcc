#pragma once
// Fullscreen on X11 is the window manager's job: asked for it, the manager covers the screen
// with the window. Without one that does (a kiosk, a bare remote X session, an old manager)
// nobody answers, yet SDL lays the window out for the whole screen, and the player would see
// the picture's top-left part in a window of the old size. There the game moves and sizes its
// window itself, and gives it back its own place and size afterwards.
#include <SDL2/SDL_video.h>

namespace kol {

// Whether a window manager that acts on fullscreen requests runs on the window's screen;
// true on window systems other than X11, which do it themselves.
bool fullscreenHonoured(SDL_Window* window);

// Moves and sizes the window's X window over its whole screen, in front. Nothing off X11.
void coverScreen(SDL_Window* window);

}  // namespace kol
