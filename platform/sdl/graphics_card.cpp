/*
 * Decides whether a real graphics card is at hand. A forked child opens libGL, makes a GLX context
 * on the X display and writes the renderer string into a pipe; the parent reads that string within
 * a deadline. The probe starts at most once into `running`. The first graphicsCardPresent call
 * finishes it and caches the verdict in `present`, so later calls only read the cache. Off X11 no
 * child is made.
 */
#include "platform/sdl/graphics_card.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "platform/sdl/video_log.h"

namespace kol {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;
constexpr int kGlxRgba = 4, kGlxDoubleBuffer = 5;
// A display that never answers must not hold the game: the child gives up, and is given up on.
constexpr int kProbeSeconds = 5;

using GlGetString = const unsigned char* (*)(unsigned);
using GlxChooseVisual = XVisualInfo* (*)(Display*, int, int*);
using GlxCreateContext = void* (*)(Display*, XVisualInfo*, void*, int);
using GlxMakeCurrent = int (*)(Display*, unsigned long, void*);

template <typename Fn>
Fn symbol(void* library, const char* name) {
    return reinterpret_cast<Fn>(dlsym(library, name));
}

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// In the child: the renderer string of a direct OpenGL context on the display, through GLX;
// empty when there is none.
std::string glxRendererString() {
    // A missing library, symbol, display, visual or context each ends in an empty string, which
    // the parent counts as no card.
    void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!gl) return {};
    const auto chooseVisual = symbol<GlxChooseVisual>(gl, "glXChooseVisual");
    const auto createContext = symbol<GlxCreateContext>(gl, "glXCreateContext");
    const auto makeCurrent = symbol<GlxMakeCurrent>(gl, "glXMakeCurrent");
    const auto getString = symbol<GlGetString>(gl, "glGetString");
    Display* display = chooseVisual && createContext && makeCurrent && getString ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return {};
    int attributes[] = {kGlxRgba, kGlxDoubleBuffer, 0};
    XVisualInfo* visual = chooseVisual(display, DefaultScreen(display), attributes);
    void* context = visual ? createContext(display, visual, nullptr, True) : nullptr;
    if (!context) return {};
    XSetWindowAttributes look{};
    look.colormap = XCreateColormap(display, RootWindow(display, visual->screen), visual->visual, AllocNone);
    const Window window = XCreateWindow(display, RootWindow(display, visual->screen), 0, 0, 1, 1, 0, visual->depth,
                                        InputOutput, visual->visual, CWColormap, &look);
    // The 1x1 window is never mapped; it exists so that a context can be made current before the
    // renderer string is asked.
    const unsigned char* name = makeCurrent(display, window, context) ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// The child's answer, read from its pipe until it ends or time is up.
std::string answerOf(pid_t child, int pipe) {
    std::string answer;
    // SDL_GetTicks counts milliseconds, so each poll waits only for what remains of the five
    // seconds.
    const int deadline = int(SDL_GetTicks()) + kProbeSeconds * 1000;
    for (;;) {
        pollfd wait{pipe, POLLIN, 0};
        const int left = deadline - int(SDL_GetTicks());
        if (left <= 0 || poll(&wait, 1, left) <= 0) break;
        char buffer[256];
        const ssize_t n = read(pipe, buffer, sizeof buffer);
        if (n <= 0) break;
        answer.append(buffer, std::size_t(n));
    }
    // The child is killed whether or not it finished, then reaped, so a hung child ends at the
    // deadline and leaves no zombie.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return answer;
}

// The child asking OpenGL, while the game goes on starting.
struct Probe {
    pid_t child = -1;
    int pipe = -1;
};

Probe startProbe() {
    int ends[2];
    if (pipe(ends) != 0) return {};
    const pid_t child = fork();
    // In the child, the alarm ends a probe stuck on the display. _exit leaves without running the
    // parent's atexit handlers or flushing its streams.
    if (child == 0) {
        close(ends[0]);
        alarm(kProbeSeconds);
        const std::string name = glxRendererString();
        if (!name.empty()) (void)!write(ends[1], name.data(), name.size());
        _exit(0);
    }
    // The parent closes its copy of the write end so read returns zero once the child exits. If
    // fork failed, the read end is closed too and the empty probe answers empty.
    close(ends[1]);
    if (child > 0) return {child, ends[0]};
    close(ends[0]);
    return {};
}

// The renderer string the child found; empty when none.
std::string finishProbe(const Probe& probe) {
    if (probe.child <= 0) return {};
    const std::string answer = answerOf(probe.child, probe.pipe);
    close(probe.pipe);
    return answer;
}

std::optional<Probe> running;
std::optional<bool> present;

bool onX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && SDL_strcmp(driver, "x11") == 0;
}

}  // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    const std::string name = lowered(glRenderer);
    // Matched as substrings of the lower-cased name, so "LLVMpipe" with any suffix counts as
    // software.
    constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

void startGraphicsCardProbe() {
    if (!present && !running && onX11()) running = startProbe();
}

bool graphicsCardPresent() {
    if (!present) {
        if (onX11()) {
            // Makes sure `running` holds a probe before it is dereferenced, even if nobody started
            // one early.
            startGraphicsCardProbe();
            const std::string renderer = finishProbe(*running);
            running.reset();
            logVideo("OpenGL renderer: " + (renderer.empty() ? std::string("none") : renderer));
            // An empty answer (failed probe, timeout, no context) and a software rasteriser both
            // mean no card.
            present = !renderer.empty() && !isSoftwareRasteriser(renderer);
        } else {
            present = true;
        }
    }
    return *present;
}

bool runsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    // Only renderers whose SDL name starts with "opengl" are asked; others, or one whose info
    // can't be read, count as not software.
    if (!info.name || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
    const auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && isSoftwareRasteriser(reinterpret_cast<const char*>(name));
}

}  // namespace kol
