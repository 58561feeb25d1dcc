#pragma once
// The keys the shell takes before the game sees them: M mutes and unmutes the sound, + and -
// (also the keypad's, and = for the + of keyboards that need Shift for it) change its volume,
// F12 saves a screenshot. Their releases are taken too; with Ctrl, Alt or the system key held a
// press is not the shell's.
#include <SDL2/SDL_events.h>

#include <optional>

namespace kol {

enum class ShellCommand { ToggleMute, Louder, Quieter, Screenshot };

struct ShellKeyAnswer {
    bool taken = false;                   // the game does not see this key event
    std::optional<ShellCommand> command;  // what a press asks for (a held key repeats only + and -)
};

ShellKeyAnswer takeShellKey(const SDL_KeyboardEvent& key);

}  // namespace kol
