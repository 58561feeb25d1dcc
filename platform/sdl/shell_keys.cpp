#include "platform/sdl/shell_keys.h"

namespace kol {
namespace {

std::optional<ShellCommand> commandOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_m: return ShellCommand::ToggleMute;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return ShellCommand::Louder;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return ShellCommand::Quieter;
        case SDLK_F12: return ShellCommand::Screenshot;
        default: return std::nullopt;
    }
}

bool repeats(ShellCommand command) { return command == ShellCommand::Louder || command == ShellCommand::Quieter; }

}  // namespace

ShellKeyAnswer takeShellKey(const SDL_KeyboardEvent& key) {
    const std::optional<ShellCommand> command = commandOf(key.keysym.sym);
    if (!command) return {};
    if (key.type != SDL_KEYDOWN) return {true, std::nullopt};
    if (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return {};
    if (key.repeat && !repeats(*command)) return {true, std::nullopt};
    return {true, command};
}

}  // namespace kol
