#include "platform/sdl/overlay_loop.h"

#include <SDL2/SDL.h>

#include <set>

#include "platform/platform.h"
#include "platform/sdl/key_codes.h"

namespace kol {
namespace {

class OverlayLoop {
public:
    explicit OverlayLoop(OverlayHost& host) : host_(host) {}
    // Also when ProgramEnd passes: the kept events go back in any case, and after them a move
    // to where the pointer is now.
    ~OverlayLoop() {
        if (const std::optional<SDL_Event> move = pointerNow()) kept_.push_back(*move);
        host_.pending.insert(host_.pending.begin(), kept_.begin(), kept_.end());
    }
    OverlayLoop(const OverlayLoop&) = delete;
    OverlayLoop& operator=(const OverlayLoop&) = delete;

    OverlayEnd run(const std::function<void(Surface&)>& draw, const std::function<bool(const OverlayInput&)>& onInput) {
        draw_ = &draw;
        host_.present(draw);
        SDL_Event event;
        while (next(event)) {
            if (event.type == SDL_QUIT) throw ProgramEnd{0};
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
                kept_.push_back(event);
                return OverlayEnd::Closed;
            }
            const std::optional<OverlayInput> input = inputOf(event);
            if (!input) continue;
            if (onInput(*input)) return OverlayEnd::Done;
            host_.present(draw);
        }
        // SDL can wait no more: nothing can answer.
        return OverlayEnd::Closed;
    }

private:
    // The moves made over the overlay were its own: without this the window would go on
    // naming, and acting by, the spot the pointer left when the overlay came. Off our windows,
    // SDL keeps where the pointer left the last one, most likely the overlay's.
    std::optional<SDL_Event> pointerNow() const {
        SDL_Window* focus = SDL_GetMouseFocus();
        const Uint32 window = focus ? SDL_GetWindowID(focus) : host_.windowId;
        if (window == 0) return std::nullopt;
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.timestamp = SDL_GetTicks();
        move.motion.windowID = window;
        move.motion.state = SDL_GetMouseState(&move.motion.x, &move.motion.y);
        return move;
    }

    bool next(SDL_Event& event) {
        if (host_.pending.empty()) return SDL_WaitEvent(&event) == 1;
        event = host_.pending.front();
        host_.pending.pop_front();
        return true;
    }

    // The overlay's input in an event; the others are kept or dropped here.
    std::optional<OverlayInput> inputOf(const SDL_Event& event) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return keysInput(event.key);
            case SDL_MOUSEBUTTONDOWN:
                buttonsDown_.insert(event.button.button);
                return pointInput(OverlayInput::Kind::Press, event.button);
            case SDL_MOUSEBUTTONUP:
                // The press that opened the overlay belonged to the game; so does its release.
                if (!buttonsDown_.erase(event.button.button)) {
                    kept_.push_back(event);
                    return std::nullopt;
                }
                return pointInput(OverlayInput::Kind::Release, event.button);
            case SDL_MOUSEWHEEL: {
                const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
                return OverlayInput{OverlayInput::Kind::Wheel, 0, 0, 0, steps};
            }
            case SDL_MOUSEMOTION:
                return std::nullopt;
            case SDL_WINDOWEVENT:
                windowEvent(event);
                return std::nullopt;
            default:
                kept_.push_back(event);
                return std::nullopt;
        }
    }

    std::optional<OverlayInput> keysInput(const SDL_KeyboardEvent& key) {
        std::optional<OverlayInput> input;
        for (const SDL_KeyboardEvent& left : host_.keysPastShell ? host_.keysPastShell(key) : std::vector{key})
            if (const std::optional<OverlayInput> one = keyInput(left)) input = one;
        return input;
    }

    std::optional<OverlayInput> keyInput(const SDL_KeyboardEvent& key) {
        if (key.type == SDL_KEYUP) {
            if (!keysDown_.erase(key.keysym.sym)) {
                SDL_Event kept{};
                kept.key = key;
                kept_.push_back(kept);
            }
            return std::nullopt;
        }
        // A key held down since before the overlay came answers nothing by repeating.
        if (key.repeat) return std::nullopt;
        keysDown_.insert(key.keysym.sym);
        return OverlayInput{OverlayInput::Kind::Key, gameKeyCode(key.keysym.sym), 0, 0, 0};
    }

    std::optional<OverlayInput> pointInput(OverlayInput::Kind kind, const SDL_MouseButtonEvent& button) {
        // A release off the screen still ends a press, on no button.
        const auto point = host_.toLogical(button.windowID, button.x, button.y);
        if (!point && kind == OverlayInput::Kind::Press) return std::nullopt;
        const OverlayPoint at = point.value_or(OverlayPoint{-1, -1});
        return OverlayInput{kind, 0, at.x, at.y, 0};
    }

    void windowEvent(const SDL_Event& event) {
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) return host_.repaint(event.window.windowID);
        // The yield hears of a new size too, once the overlay is gone; it is drawn anew now.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) host_.present(*draw_);
        kept_.push_back(event);
    }

    OverlayHost& host_;
    const std::function<void(Surface&)>* draw_ = nullptr;
    std::deque<SDL_Event> kept_;
    std::set<SDL_Keycode> keysDown_;
    std::set<Uint8> buttonsDown_;
};

}  // namespace

OverlayEnd runOverlay(OverlayHost& host, const std::function<void(Surface&)>& draw,
                      const std::function<bool(const OverlayInput&)>& onInput) {
    return OverlayLoop(host).run(draw, onInput);
}

}  // namespace kol
