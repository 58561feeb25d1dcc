/*
 * Sends each key event either to the game or to a shell command, holding back one Alt press until
 * the next key decides it.
 */
#include "platform/sdl/fullscreen_keys.h"

#include "platform/sdl/sdl_key_table.h"

namespace kol {
namespace {

bool isAlt(SDL_Keycode key) { return key == SDLK_LALT || key == SDLK_RALT; }
bool pressed(const SDL_KeyboardEvent& key) { return key.type == SDL_KEYDOWN; }

}  // namespace

FullscreenKeys::Outcome FullscreenKeys::take(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    const KeyBinding* row = shellRowFor(sym, true);
    // A shell key pressed with Alt becomes a command; the held Alt is dropped and its release is
    // marked to be swallowed.
    if (row && pressed(key) && (key.keysym.mod & KMOD_ALT)) {
        swallowKeyUp_ = true;
        swallowAltUp_ = swallowAltUp_ || heldAlt_.has_value();
        heldAlt_.reset();
        // A held key repeats its press: one command per press.
        if (key.repeat) return {};
        return {{}, row->command};
    }
    if (row && !pressed(key) && swallowKeyUp_) {
        swallowKeyUp_ = false;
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
    // The held Alt goes first, so the game sees Alt and then the key, in the order they were
    // pressed.
    if (heldAlt_) outcome.forGame.push_back(*heldAlt_);
    heldAlt_.reset();
    outcome.forGame.push_back(key);
    return outcome;
}

}  // namespace kol
