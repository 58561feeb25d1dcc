// The SDL backend's pure helpers: key codes and the logical DPI.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/key_codes.h"
#include "platform/sdl/sdl_key_table.h"
#include "platform/sdl/logical_dpi.h"

namespace kol {
namespace {

// Each SDL key is looked up and compared with the game's code, and SDL's name for the key goes
// with any failure. Return and keypad Enter give the same code. Keys with no code of their own
// still give 255, so the press is not lost.
TEST(SdlKeys, SdlKeysBecomeTheGamesCodes) {
    const struct {
        SDL_Keycode key;
        int code;
    } cases[] = {
        {SDLK_ESCAPE, 27}, {SDLK_F2, 113},  {SDLK_F3, 114},    {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
        {SDLK_SPACE, 32},  {SDLK_a, 65},    {SDLK_z, 90},      {SDLK_0, 48},      {SDLK_9, 57},
        {SDLK_F1, 112},    {SDLK_F12, 123}, {SDLK_LEFT, 37},   {SDLK_UP, 38},     {SDLK_RIGHT, 39},
        {SDLK_DOWN, 40},   {SDLK_KP_0, 96}, {SDLK_KP_9, 105},  {SDLK_LSHIFT, 16}, {SDLK_PAGEDOWN, 34},
        {0xE4, 222},       {0xF6, 192},     {0xE5, 221},       {SDLK_COMMA, 188}, {SDLK_LESS, 226},
        {SDLK_QUOTE, 191}, {0xA7, 220},     {SDLK_RIGHTBRACKET, 221}, {SDLK_KP_EQUALS, 187},
        // Keys without a code of their own still count as a press: a dead key, media keys, F13.
        {SDLK_UNKNOWN, 255}, {SDLK_AUDIOPLAY, 255}, {SDLK_F13, 255}, {SDLK_KP_LEFTPAREN, 255},
    };
    for (const auto& c : cases) EXPECT_EQ(gameKeyCode(c.key), c.code) << SDL_GetKeyName(c.key);
}

// Each key of the tables reaches the game's handlers with the code the tables give it.
TEST(SdlKeys, TheTablesKeysGiveTheirGameCodes) {
    // This walks every Key below Key::Count, so a key added to the tables is checked here without
    // writing a new case.
    for (int i = 0; i < int(Key::Count); ++i) {
        const Key key = Key(i);
        EXPECT_EQ(gameKeyCode(sdlKeycodeOf(key)), gameCodeOf(key)) << SDL_GetKeyName(sdlKeycodeOf(key));
    }
}

// Shift, Ctrl and Alt give bits 1, 2 and 4 whichever side is held, so all three together give 7.
// Num Lock and Caps Lock add nothing.
TEST(SdlKeys, ModifiersBecomeShiftCtrlAltBits) {
    const struct {
        Uint16 mod;
        int state;
    } cases[] = {
        {KMOD_NONE, 0}, {KMOD_LSHIFT, 1}, {KMOD_RSHIFT, 1}, {KMOD_LCTRL, 2},
        {KMOD_RALT, 4}, {KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT, 7}, {KMOD_NUM | KMOD_CAPS, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(gameShiftState(c.mod), c.state) << c.mod;
}

// Only a usable Xft.dpi entry counts. An entry that is missing, not a number, zero, negative or
// far too large gives no DPI. Other entries, extra spaces, a trailing carriage return, leading
// blanks and a missing final newline do not spoil the reading.
TEST(LogicalDpi, ReadsXftDpiFromTheResourceString) {
    const struct {
        const char* resources;
        std::optional<double> dpi;
    } cases[] = {
        {"Xft.dpi:\t96\n", 96.0},
        {"Xft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n", 120.0},
        {"Xft.dpi:  144.5  \r\n", 144.5},
        {"Xft.dpi:\t192", 192.0},
        {"", std::nullopt},
        {"Xcursor.size:\t24\n", std::nullopt},
        {"Xft.dpi:\tlots\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"Xft.dpi:\t-96\n", std::nullopt},
        {"Xft.dpi:\t1e9\n", std::nullopt},
        {"  Xft.dpi:\t100\n", 100.0},
    };
    for (const auto& c : cases) EXPECT_EQ(parseXftDpi(c.resources), c.dpi) << c.resources;
}

// The variable takes priority over other sources. Twips per pixel is 1440 divided by the DPI, so
// 120 gives 12 and 96 gives 15. The variable is unset at the end so later tests are not affected.
TEST(LogicalDpi, TheEnvironmentOverridesAndSetsTwipsPerPixel) {
    ::setenv("KOLMURSKA_DPI", "120", 1);
    EXPECT_EQ(logicalDpi(), 120.0);
    EXPECT_EQ(twipsPerPixel(logicalDpi()), 12.0);
    ::setenv("KOLMURSKA_DPI", "96", 1);
    EXPECT_EQ(twipsPerPixel(logicalDpi()), 15.0);
    ::unsetenv("KOLMURSKA_DPI");
}

}  // namespace
}  // namespace kol
