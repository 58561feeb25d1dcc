#include "platform/sdl/fullscreen_keys.h"

namespace kol {
namespace {

bool isAlt(SDL_Keycode key) { return key == SDLK_LALT || key == SDLK_RALT; }
bool isEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }
bool pressed(const SDL_KeyboardEvent& key) { return key.type == SDL_KEYDOWN; }

}  // namespace

FullscreenKeys::Outcome FullscreenKeys::answerToggle(const SDL_KeyboardEvent& key) {
    // A held key repeats its press: one switch per press.
    return {{}, pressed(key) && !key.repeat};
}

FullscreenKeys::Outcome FullscreenKeys::take(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    if (sym == SDLK_F11) return answerToggle(key);
    if (isEnter(sym) && pressed(key) && (key.keysym.mod & KMOD_ALT)) {
        swallowEnterUp_ = true;
        swallowAltUp_ = swallowAltUp_ || heldAlt_.has_value();
        heldAlt_.reset();
        return answerToggle(key);
    }
    if (isEnter(sym) && !pressed(key) && swallowEnterUp_) {
        swallowEnterUp_ = false;
        return {};
    }
    if (isAlt(sym) && pressed(key)) {
        if (!heldAlt_ && !swallowAltUp_) heldAlt_ = key;
        return {};
    }
    if (isAlt(sym) && swallowAltUp_) {
        swallowAltUp_ = false;
        return {};
    }
    Outcome outcome;
    if (heldAlt_) outcome.forGame.push_back(*heldAlt_);
    heldAlt_.reset();
    outcome.forGame.push_back(key);
    return outcome;
}

}  // namespace kol
