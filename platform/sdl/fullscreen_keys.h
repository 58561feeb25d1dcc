#pragma once
// The keys the window answers itself: Alt+Enter and F11 switch fullscreen and never reach
// the game. Every other key does, in order. An Alt press is held back until the next key
// shows whether Alt+Enter is meant: any key ends a clip, and changing the window must not.
#include <SDL2/SDL_events.h>

#include <optional>
#include <vector>

namespace kol {

class FullscreenKeys {
public:
    struct Outcome {
        std::vector<SDL_KeyboardEvent> forGame;
        bool toggleFullscreen = false;
    };
    Outcome take(const SDL_KeyboardEvent& key);

private:
    Outcome answerToggle(const SDL_KeyboardEvent& key);

    std::optional<SDL_KeyboardEvent> heldAlt_;
    // Releases that belong to presses the game never saw.
    bool swallowAltUp_ = false;
    bool swallowEnterUp_ = false;
};

}  // namespace kol
