/*
 * Turns SDL key codes and modifier flags into the numbers the game reads for keys and shift state.
 * Letters, digits, function keys and keypad digits are computed from their place in contiguous SDL
 * ranges. Everything else is looked up in a table, and a key found nowhere gets one shared
 * catch-all code.
 */
#include "platform/sdl/key_codes.h"

#include <utility>

namespace kol {
namespace {

// Keys without a run of neighbours, with the codes a Finnish keyboard gives them.
constexpr std::pair<SDL_Keycode, int> kNamedKeys[] = {
    {SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},          {SDLK_RETURN, 13},        {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},        {SDLK_RSHIFT, 16},      {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},          {SDLK_RALT, 18},        {SDLK_PAUSE, 19},         {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},       {SDLK_PAGEUP, 33},        {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},           {SDLK_HOME, 36},        {SDLK_LEFT, 37},          {SDLK_UP, 38},
    {SDLK_RIGHT, 39},         {SDLK_DOWN, 40},        {SDLK_PRINTSCREEN, 44},   {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},        {SDLK_LGUI, 91},        {SDLK_RGUI, 92},          {SDLK_APPLICATION, 93},
    {SDLK_KP_MULTIPLY, 106},  {SDLK_KP_PLUS, 107},    {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145}, {SDLK_SEMICOLON, 186},
    {SDLK_PLUS, 187},         {SDLK_EQUALS, 187},     {SDLK_COMMA, 188},        {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},       {SDLK_SLASH, 191},      {SDLK_BACKQUOTE, 192},    {0xF6 /* ö */, 192},
    {SDLK_LEFTBRACKET, 219},  {SDLK_BACKSLASH, 220},  {0xE5 /* å */, 221},      {0xE4 /* ä */, 222},
    {SDLK_LESS, 226},         {SDLK_QUOTE, 191},      {0xA7 /* § */, 220},      {SDLK_RIGHTBRACKET, 221},
    {SDLK_KP_EQUALS, 187},    {SDLK_KP_COMMA, 110},
};

// Every other key still counts as a key press (it ends a clip or a picture) but names no
// command.
constexpr int kOtherKey = 255;

}  // namespace

int gameKeyCode(SDL_Keycode key) {
    // SDL's letter codes are lower case and map to upper-case codes: SDLK_c gives 'A' + 2 = 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    // Keypad 1 to 9 give 97 to 105. Keypad 0 is handled apart because SDL places it after keypad
    // 9, not before keypad 1.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
    if (key == SDLK_KP_0) return 96;
    // A linear search where the first match wins; several SDL keys share one game code, such as
    // both Shifts giving 16.
    for (const auto& [sdlKey, code] : kNamedKeys)
        if (sdlKey == key) return code;
    return kOtherKey;
}

int gameShiftState(Uint16 modifiers) {
    // Left and right keys alike set one bit per group: Shift 1, Ctrl 2, Alt 4, so Ctrl+Alt gives
    // 6.
    int state = 0;
    if (modifiers & KMOD_SHIFT) state |= 1;
    if (modifiers & KMOD_CTRL) state |= 2;
    if (modifiers & KMOD_ALT) state |= 4;
    return state;
}

}  // namespace kol
