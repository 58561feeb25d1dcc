#include "platform/sdl/display_probe.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

namespace kol {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The drivers that put a window on a screen, those whose display is named in the environment
// first; the Linux console's last. Asking Wayland without its display only prints noise.
std::string visibleDrivers() {
    std::string drivers;
    if (isSet("DISPLAY")) drivers += "x11,";
    if (isSet("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "KMSDRM";
}

}  // namespace

bool displayAvailable() {
    if (!isSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool available = SDL_GetNumVideoDisplays() > 0;
    // Not SDL_Quit: that would forget the hint.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return available;
}

}  // namespace kol
