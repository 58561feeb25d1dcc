#pragma once
// Every key binding of the game in one place: the shell's keys (taken before the game sees
// them), the game's keys, the help's and a question's keys, each row a key, what must be held with it and
// the command it gives. The README's table of keys, `--help` and the game's help name the
// listed rows (tests/unit/key_names_test.cpp holds them to that). A backend finds its own code
// for each Key; the game's handlers receive the toolkit's codes (gameCodeOf).
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace kol {

enum class KeyCommand {
    // The game's.
    ShowEverySpot,  // while held
    Save,
    Load,
    Quit,
    // The shell's.
    ToggleMute,
    Louder,
    Quieter,
    ToggleFullscreen,
    Screenshot,
    // The help's.
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    ToTop,
    ToBottom,
    CloseHelp,
    // A question's.
    Accept,   // its first button
    Dismiss,  // its last button
};

// The keys the tables bind, each a key of its own even where the game's code is shared
// (= gives the same code as +, but only the main keyboard's = is a + key).
enum class Key {
    Space, Escape, F2, F3, F11, F12, M, Plus, Equals, KeypadPlus, Minus, KeypadMinus,
    Enter, KeypadEnter, Up, Down, PageUp, PageDown, Home, End,
    Count,  // how many there are; not a key
};

// True when a table of keys has one row for each Key, in the order of Key: the lists that say
// what each key is check themselves with it when they compile.
template <typename Row, std::size_t N>
constexpr bool everyKeyInOrder(const Row (&rows)[N], Key Row::*key) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].*key != Key(i)) return false;
    return N == std::size_t(Key::Count);
}

// What must be held with a key for the row to answer it.
enum class Held {
    NoCtrlAltOrSystem,  // Shift may be
    Anything,
    Alt,
};

struct KeyBinding {
    Key key;
    Held held;
    KeyCommand command;
    bool repeats;  // a held key gives the command again with each repeat
    bool listed;   // named in the lists of keys (README, --help, the game's help)
};

// The shell's keys: the window and the sound, whatever the game is doing.
inline constexpr KeyBinding kShellKeys[] = {
    {Key::M, Held::NoCtrlAltOrSystem, KeyCommand::ToggleMute, false, true},
    {Key::Plus, Held::NoCtrlAltOrSystem, KeyCommand::Louder, true, true},
    // The + of keyboards that need Shift for it.
    {Key::Equals, Held::NoCtrlAltOrSystem, KeyCommand::Louder, true, false},
    {Key::KeypadPlus, Held::NoCtrlAltOrSystem, KeyCommand::Louder, true, false},
    {Key::Minus, Held::NoCtrlAltOrSystem, KeyCommand::Quieter, true, true},
    {Key::KeypadMinus, Held::NoCtrlAltOrSystem, KeyCommand::Quieter, true, false},
    {Key::F11, Held::Anything, KeyCommand::ToggleFullscreen, false, true},
    {Key::Enter, Held::Alt, KeyCommand::ToggleFullscreen, false, true},
    {Key::KeypadEnter, Held::Alt, KeyCommand::ToggleFullscreen, false, false},
    {Key::F12, Held::NoCtrlAltOrSystem, KeyCommand::Screenshot, false, true},
};

// The game's keys in play; save, load and quit ask first.
inline constexpr KeyBinding kGameKeys[] = {
    {Key::Space, Held::Anything, KeyCommand::ShowEverySpot, false, true},
    {Key::F2, Held::Anything, KeyCommand::Save, false, true},
    {Key::F3, Held::Anything, KeyCommand::Load, false, true},
    {Key::Escape, Held::Anything, KeyCommand::Quit, false, true},
};

// The help's keys while it is open.
inline constexpr KeyBinding kHelpKeys[] = {
    {Key::Up, Held::Anything, KeyCommand::LineUp, true, false},
    {Key::Down, Held::Anything, KeyCommand::LineDown, true, false},
    {Key::PageUp, Held::Anything, KeyCommand::PageUp, true, false},
    {Key::PageDown, Held::Anything, KeyCommand::PageDown, true, false},
    {Key::Home, Held::Anything, KeyCommand::ToTop, false, false},
    {Key::End, Held::Anything, KeyCommand::ToBottom, false, false},
    {Key::Escape, Held::Anything, KeyCommand::CloseHelp, false, false},
};

// A question's keys: Enter answers with its first button (Kyllä, OK), Esc with its last (Ei, OK).
inline constexpr KeyBinding kQuestionKeys[] = {
    {Key::Enter, Held::Anything, KeyCommand::Accept, false, false},
    {Key::Escape, Held::Anything, KeyCommand::Dismiss, false, false},
};

// The toolkit's code of the key as the game's handlers receive it (platform/toolkit.h).
int gameCodeOf(Key key);

// The command a table gives for a key code and shift state (shift 1, ctrl 2, alt 4) as the
// game's handlers receive them; none when no row answers.
std::optional<KeyCommand> commandForCode(std::span<const KeyBinding> table, int keyCode, int shift);

enum class KeyLanguage { English, Finnish };
// A row's keys as a player reads them: "F11", "Alt+Enter", "Välilyönti".
std::string keyName(const KeyBinding& row, KeyLanguage language);

}  // namespace kol
