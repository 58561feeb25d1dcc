#pragma once
// The shell's keys without Alt (kShellKeys in platform/key_table.h) as the shell takes them
// before the game sees them: the sound keys, the screenshot and F11's fullscreen. Their releases
// are taken too; a row that wants no Ctrl, Alt or system key leaves a press with one held to the
// game.
#include <SDL2/SDL_events.h>

#include <optional>

#include "platform/key_table.h"

namespace kol {

struct ShellKeyAnswer {
    bool taken = false;                 // the game does not see this key event
    std::optional<KeyCommand> command;  // what a press asks for (a held key repeats only rows that repeat)
};

ShellKeyAnswer takeShellKey(const SDL_KeyboardEvent& key);

}  // namespace kol
