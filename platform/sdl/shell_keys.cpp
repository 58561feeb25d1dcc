/*
 * Releases of bound keys are taken without a command; a press with Ctrl, Alt or system held, on a
 * row that forbids them, passes to the game.
 */
#include "platform/sdl/shell_keys.h"

#include "platform/sdl/sdl_key_table.h"

namespace kol {

ShellKeyAnswer takeShellKey(const SDL_KeyboardEvent& key) {
    const KeyBinding* row = shellRowFor(key.keysym.sym, false);
    if (!row) return {};
    if (key.type != SDL_KEYDOWN) return {true, std::nullopt};
    if (row->held == Held::NoCtrlAltOrSystem && (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) return {};
    if (key.repeat && !row->repeats) return {true, std::nullopt};
    return {true, row->command};
}

}  // namespace kol
