#include "platform/sdl/unmanaged_fullscreen.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace kol {
namespace {

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

std::optional<X11Window> x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

// A window manager that has gone leaves its check window's id behind on the root; asking a
// window that is gone is an X error, which must not end the game.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The window ids (or atoms) of a property of type `type`.
std::vector<unsigned long> longsOf(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data && actualType == type && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
}

// The window manager's check window, as the root names it and it names itself; 0 when none.
Window managerCheckWindow(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto fromRoot = longsOf(display, DefaultRootWindow(display), check, XA_WINDOW);
    if (fromRoot.empty()) return 0;
    const auto fromItself = longsOf(display, Window(fromRoot.front()), check, XA_WINDOW);
    return !fromItself.empty() && fromItself.front() == fromRoot.front() ? Window(fromRoot.front()) : 0;
}

bool managerSupportsFullscreen(Display* display) {
    XSync(display, False);
    auto* previous = XSetErrorHandler(ignoreXError);
    bool supported = false;
    if (managerCheckWindow(display) != 0) {
        const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
        for (unsigned long atom : longsOf(display, DefaultRootWindow(display),
                                          XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM))
            supported = supported || Atom(atom) == fullscreen;
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    return supported;
}

}  // namespace

bool fullscreenHonoured(SDL_Window* window) {
    const auto x11 = x11WindowOf(window);
    return !x11 || managerSupportsFullscreen(x11->display);
}

void coverScreen(SDL_Window* window) {
    const auto x11 = x11WindowOf(window);
    SDL_Rect screen{};
    if (!x11 || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
    XMoveResizeWindow(x11->display, x11->window, screen.x, screen.y, unsigned(screen.w), unsigned(screen.h));
    XRaiseWindow(x11->display, x11->window);
    XFlush(x11->display);
}

}  // namespace kol
