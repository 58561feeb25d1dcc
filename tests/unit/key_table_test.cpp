// The tables of keys: what a key code gives in each table, that no key answers two rows of one
// table, and the keys' names.
#include <gtest/gtest.h>

#include <optional>
#include <span>

#include "platform/key_table.h"
#include "platform/toolkit.h"

namespace kol {
namespace {

// These are the modifier bits the cases pass as commandForCode's third argument. Each case below
// sets at most one of them.
constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

TEST(KeyTable, KeyCodesGiveTheirTablesCommands) {
    // In each case, std::nullopt means the table gives no command for that code and those
    // modifiers. For example, M with Ctrl in the shell table gives nothing, while M alone or with
    // Shift toggles mute.
    const struct {
        const char* what;
        std::span<const KeyBinding> table;
        int code;
        int shift;
        std::optional<KeyCommand> command;
    } cases[] = {
        {"F2", kGameKeys, kKeyF2, 0, KeyCommand::Save},
        {"Shift+F3", kGameKeys, kKeyF3, kShift, KeyCommand::Load},
        {"Ctrl+Esc", kGameKeys, kKeyEscape, kCtrl, KeyCommand::Quit},
        {"Space", kGameKeys, kKeySpace, 0, KeyCommand::ShowEverySpot},
        {"Enter in play", kGameKeys, kKeyReturn, 0, std::nullopt},
        {"A in play", kGameKeys, 'A', 0, std::nullopt},
        {"PageDown in play", kGameKeys, kKeyPageDown, 0, std::nullopt},
        {"Esc in the help", kHelpKeys, kKeyEscape, 0, KeyCommand::CloseHelp},
        {"End in the help", kHelpKeys, kKeyEnd, 0, KeyCommand::ToBottom},
        {"F2 in the help", kHelpKeys, kKeyF2, 0, std::nullopt},
        {"M", kShellKeys, 'M', 0, KeyCommand::ToggleMute},
        {"Shift+M", kShellKeys, 'M', kShift, KeyCommand::ToggleMute},
        {"Ctrl+M", kShellKeys, 'M', kCtrl, std::nullopt},
        {"Alt+Enter", kShellKeys, kKeyReturn, kAlt, KeyCommand::ToggleFullscreen},
        {"Enter", kShellKeys, kKeyReturn, 0, std::nullopt},
        {"Ctrl+F11", kShellKeys, kKeyF11, kCtrl, KeyCommand::ToggleFullscreen},
        {"keypad -", kShellKeys, kKeyKeypadMinus, 0, KeyCommand::Quieter},
        {"Enter in a question", kQuestionKeys, kKeyReturn, 0, KeyCommand::Accept},
        {"Esc in a question", kQuestionKeys, kKeyEscape, 0, KeyCommand::Dismiss},
        {"F2 in a question", kQuestionKeys, kKeyF2, 0, std::nullopt},
    };
    // The case's description labels a failure, so one broken row does not hide the others.
    for (const auto& c : cases) EXPECT_EQ(commandForCode(c.table, c.code, c.shift), c.command) << c.what;
}

// Two rows of one table on one key with modifiers both answer would leave one of them dead.
TEST(KeyTable, NoKeyAnswersTwoRowsOfATable) {
    // Each of the four tables is checked on its own, since a key may rightly mean different things
    // in different tables.
    const struct {
        const char* name;
        std::span<const KeyBinding> table;
    } tables[] = {{"shell", kShellKeys}, {"game", kGameKeys}, {"help", kHelpKeys}, {"question", kQuestionKeys}};
    for (const auto& t : tables) {
        for (std::size_t i = 0; i < t.table.size(); ++i) {
            for (std::size_t j = i + 1; j < t.table.size(); ++j) {
                const KeyBinding& a = t.table[i];
                const KeyBinding& b = t.table[j];
                // Two rows can both fire on one press when they need the same modifiers, or when
                // either of them takes Held::Anything.
                const bool overlap = a.held == b.held || a.held == Held::Anything || b.held == Held::Anything;
                // Distinct Key values may share a game code. Such a pair only clashes when the two
                // rows give different commands.
                const bool sameCode = gameCodeOf(a.key) == gameCodeOf(b.key);
                // A pair fails when the rows overlap in modifiers and also either name the same
                // Key, or reach one code with different commands. The indices in the message point
                // at the pair.
                EXPECT_FALSE(overlap && (a.key == b.key || (sameCode && a.command != b.command)))
                    << t.name << ": rows " << i << " and " << j;
            }
        }
    }
}

TEST(KeyTable, NamesAsAPlayerReadsThem) {
    // keyName is checked in both languages. A Held::Alt row must be named with an "Alt+" prefix,
    // and a Held::Anything row by its key alone. kGameKeys[0] must read as Space, or Välilyönti in
    // Finnish.
    const struct {
        KeyBinding row;
        KeyLanguage language;
        const char* name;
    } cases[] = {
        {kGameKeys[0], KeyLanguage::English, "Space"},
        {kGameKeys[0], KeyLanguage::Finnish, "Välilyönti"},
        {{Key::Enter, Held::Alt, KeyCommand::ToggleFullscreen, false, true}, KeyLanguage::Finnish, "Alt+Enter"},
        {{Key::Escape, Held::Anything, KeyCommand::Quit, false, true}, KeyLanguage::English, "Esc"},
        {{Key::F11, Held::Anything, KeyCommand::ToggleFullscreen, false, true}, KeyLanguage::Finnish, "F11"},
    };
    // The expected names are compared as strings, so they must also match exactly in letter case.
    for (const auto& c : cases) EXPECT_EQ(keyName(c.row, c.language), c.name);
}

}  // namespace
}  // namespace kol
