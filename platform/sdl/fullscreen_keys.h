#pragma once
// The shell's keys held with Alt (kShellKeys in platform/key_table.h; Alt+Enter switches
// fullscreen): they never reach the game. Every other key does, in order. An Alt press is held
// back until the next key shows whether such a key is meant: any key ends a clip, and changing
// the window must not.
#include <SDL2/SDL_events.h>

#include <optional>
#include <vector>

#include "platform/key_table.h"

namespace kol {

class FullscreenKeys {
public:
    struct Outcome {
        std::vector<SDL_KeyboardEvent> forGame;
        std::optional<KeyCommand> command;
    };
    Outcome take(const SDL_KeyboardEvent& key);

private:
    std::optional<SDL_KeyboardEvent> heldAlt_;
    // Releases that belong to presses the game never saw.
    bool swallowAltUp_ = false;
    bool swallowKeyUp_ = false;
};

}  // namespace kol
