// Watches the real program's windows on the X display for bench/startup.sh and prints how
// many milliseconds after its own start the awaited picture was there:
//   kolmurska_startup_probe launcher               the launcher's window is on screen, drawn
//   kolmurska_startup_probe frame WINDOW PICTURE   the window's top rows are the BMP's
// It looks every 2 ms and gives up after 20 s (exit code 1).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/screen/bmp_decoder.h"

namespace {

constexpr const char* kLauncherCaption = "Pelin Laukaisia";
constexpr int kRows = 6;  // the top rows show the background alone

// A window that vanishes or is not mapped yet makes XGetImage fail: that is only "not yet".
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The window's pixels in 0x00RRGGBB, w x h from its top-left corner; empty when not readable.
std::vector<std::uint32_t> windowPixels(Display* d, Window w, int width, int height) {
    XImage* image = XGetImage(d, w, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFFu);
    XDestroyImage(image);
    return pixels;
}

bool viewable(Display* d, Window w, XWindowAttributes& attributes) {
    return XGetWindowAttributes(d, w, &attributes) && attributes.map_state == IsViewable;
}

// A window named `name` under `parent`, at any depth (a window manager puts the program's
// windows inside its frames); 0 when there is none.
Window windowNamed(Display* d, Window parent, const char* name) {
    char* own = nullptr;
    const bool named = XFetchName(d, parent, &own) && own && std::strcmp(own, name) == 0;
    if (own) XFree(own);
    if (named) return parent;
    Window root, up, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(d, parent, &root, &up, &children, &count))
        for (unsigned i = 0; i < count && !found; ++i) found = windowNamed(d, children[i], name);
    if (children) XFree(children);
    return found;
}

// The launcher is mapped and something is drawn in it (not one colour all over).
bool launcherDrawn(Display* d) {
    const Window launcher = windowNamed(d, DefaultRootWindow(d), kLauncherCaption);
    XWindowAttributes attributes;
    if (!launcher || !viewable(d, launcher, attributes)) return false;
    const auto pixels = windowPixels(d, launcher, attributes.width, attributes.height);
    return !pixels.empty() && std::any_of(pixels.begin(), pixels.end(), [&](auto p) { return p != pixels[0]; });
}

// The window's top rows equal the picture's.
bool showsTopRows(Display* d, Window w, const kol::Surface& picture) {
    XWindowAttributes attributes;
    if (!viewable(d, w, attributes)) return false;
    const int width = std::min(attributes.width, picture.width);
    const auto pixels = windowPixels(d, w, width, kRows);
    if (pixels.size() != std::size_t(width) * kRows) return false;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[std::size_t(y * width + x)] != picture.at(x, y)) return false;
    return true;
}

int waitFor(const std::function<bool()>& seen) {
    const auto start = std::chrono::steady_clock::now();
    const auto limit = start + std::chrono::seconds(20);
    while (!seen()) {
        if (std::chrono::steady_clock::now() > limit) {
            std::fprintf(stderr, "startup probe: waited 20 s in vain\n");
            return 1;
        }
        usleep(2000);
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%.0f\n", took.count());
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: kolmurska_startup_probe launcher | frame WINDOW PICTURE.bmp\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startup probe: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    if (argc == 2 && std::strcmp(argv[1], "launcher") == 0) return waitFor([d] { return launcherDrawn(d); });
    if (argc != 4 || std::strcmp(argv[1], "frame") != 0) return usage();
    const Window window = std::strtoul(argv[2], nullptr, 0);
    kol::Surface picture;
    std::string reason;
    if (!kol::loadBmpFile(argv[3], picture, reason) || picture.height < kRows) {
        std::fprintf(stderr, "startup probe: %s: %s\n", argv[3], reason.c_str());
        return 2;
    }
    return waitFor([&] { return showsTopRows(d, window, picture); });
}
