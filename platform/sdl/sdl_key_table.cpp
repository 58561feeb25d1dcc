/*
 * Maps each game Key to its SDL keycode through a table indexed by the key's value, and finds the
 * shell's key bindings by SDL key.
 */
#include "platform/sdl/sdl_key_table.h"

#include <cstddef>
#include <utility>

namespace kol {
namespace {

// In the order of Key, one row for each.
constexpr std::pair<Key, SDL_Keycode> kSdlKeys[] = {
    {Key::Space, SDLK_SPACE},     {Key::Escape, SDLK_ESCAPE},         {Key::F2, SDLK_F2},
    {Key::F3, SDLK_F3},           {Key::F11, SDLK_F11},               {Key::F12, SDLK_F12},
    {Key::M, SDLK_m},             {Key::Plus, SDLK_PLUS},             {Key::Equals, SDLK_EQUALS},
    {Key::KeypadPlus, SDLK_KP_PLUS}, {Key::Minus, SDLK_MINUS},        {Key::KeypadMinus, SDLK_KP_MINUS},
    {Key::Enter, SDLK_RETURN},    {Key::KeypadEnter, SDLK_KP_ENTER},  {Key::Up, SDLK_UP},
    {Key::Down, SDLK_DOWN},       {Key::PageUp, SDLK_PAGEUP},         {Key::PageDown, SDLK_PAGEDOWN},
    {Key::Home, SDLK_HOME},       {Key::End, SDLK_END},
};

using SdlKey = std::pair<Key, SDL_Keycode>;
// The build fails unless the table has a row for each Key in order, which lets sdlKeycodeOf index
// it directly.
static_assert(everyKeyInOrder(kSdlKeys, &SdlKey::first), "kSdlKeys needs one row for each Key, in its order");

}  // namespace

SDL_Keycode sdlKeycodeOf(Key key) { return kSdlKeys[std::size_t(key)].second; }

const KeyBinding* shellRowFor(SDL_Keycode sym, bool heldWithAlt) {
    // The first matching row wins; an Alt row matches only when heldWithAlt is true, and any other
    // row only when it is false.
    for (const KeyBinding& row : kShellKeys)
        if (sdlKeycodeOf(row.key) == sym && (row.held == Held::Alt) == heldWithAlt) return &row;
    return nullptr;
}

}  // namespace kol
