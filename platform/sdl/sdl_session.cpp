#include "platform/sdl/sdl_session.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

#include "platform/sdl/termination.h"

namespace kol {

bool startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
    installTerminationHandler();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    terminationReachesGame();
    return true;
}

SdlSession::SdlSession() {
    // Closing a window is a request to its form, never a quit by itself.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click that activates a window is a click the game sees, as on the original desktop.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A few frames a second go to the window through shared memory; an OpenGL framebuffer
    // would cost more than it saves (and runs in software under Xvfb).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Started already when the display was probed: the same connection goes on.
    if (!startVideo()) throw std::runtime_error(std::string("SDL ei käynnistynyt: ") + SDL_GetError());
    SDL_StopTextInput();
}

SdlSession::~SdlSession() {
    removeTerminationHandler();
    SDL_Quit();
}

}  // namespace kol
