// The event yield of the real window.
#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>

#include "platform/av/av_events.h"
#include "platform/sdl/key_codes.h"
#include "platform/sdl/sdl_platform.h"

namespace kol {
namespace {

// SDL's button numbers to the game's (1 left, 2 right, 4 middle); 0 for the others.
int gameButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return kLeftButton;
        case SDL_BUTTON_RIGHT: return kRightButton;
        case SDL_BUTTON_MIDDLE: return kMiddleButton;
        default: return 0;
    }
}

// Events the game has a use for; the rest are dropped when they are taken from SDL.
bool worthKeeping(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_WINDOWEVENT:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return true;
        default:
            return event.type >= SDL_USEREVENT;
    }
}

}  // namespace

void SdlPlatform::doEvents() {
    presentChanges();
    takeSdlEvents();
    if (pending_.empty()) {
        // Looked at once per yield: a clip that has just ended reports its end only once.
        const auto wakeAt = shellWakeUp(nextWakeUp());
        if (!wakeAt || *wakeAt > nowMs()) {
            waitUntil(wakeAt);
            takeSdlEvents();
        }
    }
    runPendingEvents();
    runDueTimers();
    presentChanges();
}

void SdlPlatform::presentChanges() {
    expireNotice();
    windows_.presentChanges();
    if (const Form* front = frontForm()) cursors_.show(InputRouter::shownCursor(*front));
}

std::optional<std::int64_t> SdlPlatform::nextWakeUp() {
    const auto timer = timers().nextWakeUp();
    const auto frame = nextVideoFrameDue();
    if (timer && frame) return std::min(*timer, *frame);
    return timer ? timer : frame;
}

void SdlPlatform::waitUntil(std::optional<std::int64_t> wakeAt) {
    if (options_.wait) return options_.wait(wakeAt);
    if (!wakeAt) {
        SDL_WaitEvent(nullptr);
        return;
    }
    const std::int64_t ms = *wakeAt - nowMs();
    if (ms > 0) SDL_WaitEventTimeout(nullptr, int(std::min<std::int64_t>(ms, INT_MAX)));
}

void SdlPlatform::takeSdlEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (worthKeeping(event)) pending_.push_back(event);
}

void SdlPlatform::runPendingEvents() {
    // Taken off the queue before it runs: a handler that throws leaves the rest for later.
    while (!pending_.empty()) {
        const SDL_Event event = pending_.front();
        pending_.pop_front();
        dispatch(event);
    }
}

void SdlPlatform::runDueTimers() {
    const std::int64_t now = nowMs();
    for (Timer* timer : timers().due(now)) timers().fireIfDue(timer, now);
}

void SdlPlatform::dispatch(const SDL_Event& event) {
    followActivity(event);
    switch (event.type) {
        case SDL_QUIT:
            // Only SIGTERM and SIGINT send it here: the program ends.
            throw ProgramEnd{0};
        case SDL_WINDOWEVENT:
            return dispatchWindowEvent(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (const SDL_KeyboardEvent& key : keysPastShell(event.key)) dispatchKey(key);
            return;
        case SDL_MOUSEMOTION:
            return dispatchMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return dispatchMouseButton(event.button);
        default:
            dispatchAvEvent(event);
            return;
    }
}

void SdlPlatform::dispatchKey(const SDL_KeyboardEvent& event) {
    Form* front = frontForm();
    const int code = gameKeyCode(event.keysym.sym);
    const int shift = gameShiftState(event.keysym.mod);
    const int key = int(event.keysym.sym);
    if (event.type == SDL_KEYDOWN) input().keyDown(front, code, shift, event.repeat != 0, key);
    else input().keyUp(front, code, shift, key);
}

void SdlPlatform::toggleFullscreen() {
    options_.shell.fullscreen = !options_.shell.fullscreen;
    windows_.setFullscreen(options_.shell.fullscreen);
    if (options_.settingsChanged) options_.settingsChanged(options_.shell);
}

// A press on the black bars beside the picture is nobody's; a release goes where its press
// went, wherever the pointer is by then. Moves count over the picture, or while a press
// that reached the game is held.
void SdlPlatform::dispatchMouseButton(const SDL_MouseButtonEvent& event) {
    Form* form = windows_.formIn(event.windowID);
    const int button = gameButton(event.button);
    if (!form || button == 0) return;
    const LogicalPoint at = windows_.toLogical(event.windowID, event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (!at.inside) return;
        pressedButtons_ |= button;
        input().mouseDown(*form, button, at.x, at.y);
    } else if ((pressedButtons_ & button) || at.inside) {
        pressedButtons_ &= ~button;
        input().mouseUp(*form, button, at.x, at.y);
    }
}

void SdlPlatform::dispatchMouseMotion(const SDL_MouseMotionEvent& event) {
    Form* form = windows_.formIn(event.windowID);
    if (!form) return;
    const LogicalPoint at = windows_.toLogical(event.windowID, event.x, event.y);
    if (at.inside || pressedButtons_ != 0) input().mouseMove(*form, at.x, at.y);
}

void SdlPlatform::dispatchWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            windows_.repaint(event.windowID);
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            windows_.resized(event.windowID);
            return;
        case SDL_WINDOWEVENT_CLOSE:
            return closeRequested(windows_.formIn(event.windowID));
        default:
            return;
    }
}

void SdlPlatform::closeRequested(Form* form) {
    if (!form) form = frontForm();
    if (form && form->onCloseRequest) return input().closeRequest(*form);
    throw ProgramEnd{0};
}

}  // namespace kol
