/*
 * Maps each Key to the toolkit code the game's handlers receive and to its printed names. It also
 * matches binding rows against an incoming code and shift state. kKeyFacts is indexed directly by
 * Key, and the compile-time check keeps that indexing right.
 */
#include "platform/key_table.h"

#include "platform/toolkit.h"

namespace kol {
namespace {

struct KeyFacts {
    Key key;
    int gameCode;
    const char* english;
    const char* finnish = nullptr;  // where the game's Finnish texts name it otherwise
};

// In the order of Key, one row for each.
constexpr KeyFacts kKeyFacts[] = {
    {Key::Space, kKeySpace, "Space", "Välilyönti"},
    {Key::Escape, kKeyEscape, "Esc"},
    {Key::F2, kKeyF2, "F2"},
    {Key::F3, kKeyF3, "F3"},
    {Key::F11, kKeyF11, "F11"},
    {Key::F12, kKeyF12, "F12"},
    {Key::M, 'M', "M"},
    {Key::Plus, kKeyPlus, "+"},
    {Key::Equals, kKeyPlus, "="},
    {Key::KeypadPlus, kKeyKeypadPlus, "keypad +"},
    {Key::Minus, kKeyMinus, "-"},
    {Key::KeypadMinus, kKeyKeypadMinus, "keypad -"},
    {Key::Enter, kKeyReturn, "Enter"},
    {Key::KeypadEnter, kKeyReturn, "keypad Enter"},
    {Key::Up, kKeyUp, "Up"},
    {Key::Down, kKeyDown, "Down"},
    {Key::PageUp, kKeyPageUp, "PageUp"},
    {Key::PageDown, kKeyPageDown, "PageDown"},
    {Key::Home, kKeyHome, "Home"},
    {Key::End, kKeyEnd, "End"},
};

// factsOf indexes the table by the enum's value, so a row out of order would give a key another
// key's code and name.
static_assert(everyKeyInOrder(kKeyFacts, &KeyFacts::key), "kKeyFacts needs one row for each Key, in its order");

const KeyFacts& factsOf(Key key) { return kKeyFacts[std::size_t(key)]; }

// Shift is 1, Ctrl 2 and Alt 4, and only Ctrl or Alt silences a NoCtrlAltOrSystem row. With shift
// 5 (Shift+Alt), that row stays silent and an Alt row answers.
constexpr int kCtrlOrAlt = 2 | 4;
constexpr int kAlt = 4;

bool answers(Held held, int shift) {
    switch (held) {
        case Held::NoCtrlAltOrSystem: return (shift & kCtrlOrAlt) == 0;
        case Held::Anything: return true;
        case Held::Alt: return (shift & kAlt) != 0;
    }
    // Reached only by a value outside the three listed.
    return false;
}

}  // namespace

int gameCodeOf(Key key) { return factsOf(key).gameCode; }

std::optional<KeyCommand> commandForCode(std::span<const KeyBinding> table, int keyCode, int shift) {
    // The first row whose code and held keys match wins. Rows are compared by game code, so Plus
    // and Equals, or Enter and KeypadEnter, count as the same key here.
    for (const KeyBinding& row : table)
        if (gameCodeOf(row.key) == keyCode && answers(row.held, shift)) return row.command;
    return std::nullopt;
}

std::string keyName(const KeyBinding& row, KeyLanguage language) {
    const KeyFacts& facts = factsOf(row.key);
    // The Finnish name is used only where a row gives one; otherwise the English name serves both
    // languages, so Escape reads "Esc" in either.
    const std::string name = language == KeyLanguage::Finnish && facts.finnish ? facts.finnish : facts.english;
    // Only Alt rows name a modifier; an Anything row is named by its key alone.
    return row.held == Held::Alt ? "Alt+" + name : name;
}

}  // namespace kol
