// The keys of play as the game's help file, `--help` and the README name them: each names
// every listed key of the shell's and the game's tables, and the help and the README's table
// no key the tables lack.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <sstream>
#include <string>

#include "platform/files/whole_file.h"
#include "platform/key_table.h"
#include "platform/overlay/help_file.h"
#include "startup/command_line.h"
#include "tools/mediagen/help_text.h"

namespace kol {
namespace {

using Words = std::set<std::string>;

// The listed rows' keys of the tables in the language of a text.
Words tableKeys(KeyLanguage language) {
    Words keys;
    for (const auto& table : {std::span<const KeyBinding>(kShellKeys), std::span<const KeyBinding>(kGameKeys)})
        for (const KeyBinding& row : table)
            if (row.listed) keys.insert(keyName(row, language));
    return keys;
}

// The words that join keys in a list of them.
const Words kJoiners = {"ja", "tai", "and", "or", "held"};

// The words of a text without the punctuation around them: "(held)," is "held".
Words wordsOf(const std::string& text) {
    constexpr const char* kPunctuation = "(),.:;";
    Words words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        const auto first = word.find_first_not_of(kPunctuation);
        const auto last = word.find_last_not_of(kPunctuation);
        if (first != std::string::npos) words.insert(word.substr(first, last - first + 1));
    }
    return words;
}

// In the help file's sections on keys, what stands before each line's dash: the keys.
Words helpKeys() {
    std::string keys;
    bool inKeySection = false;
    for (const HelpLine& line : parseHelpText(mediagen::kHelpText, 10000)) {
        if (line.isHeading) inKeySection = line.text.find("äppäimet") != std::string::npos;
        const auto dash = line.text.find(" – ");
        if (!line.isHeading && inKeySection && dash != std::string::npos) keys += line.text.substr(0, dash) + "\n";
    }
    return wordsOf(keys);
}

// `--help` after "Pelin aikana:", up to where the settings file is named.
Words commandLineKeys() {
    const std::string help = helpText();
    const auto from = help.find("Pelin aikana:");
    if (from == std::string::npos) return {};
    return wordsOf(help.substr(from, help.find("Näppäimillä tehdyt", from) - from));
}

// The first column of the README's table of keys.
Words readmeKeys() {
    const std::string readme = readSmallFile(KOL_SOURCE_DIR "/README.md").value_or("");
    const auto table = readme.find("| Key |");
    if (table == std::string::npos) return {};
    std::istringstream rows(readme.substr(table));
    std::string keys;
    for (std::string row; std::getline(rows, row) && row.starts_with("|");) {
        const std::string first = row.substr(1, row.find('|', 1) - 1);
        if (first.find_first_not_of("- ") != std::string::npos && first != " Key ") keys += first + "\n";
    }
    return wordsOf(keys);
}

TEST(KeyNames, HelpCommandLineAndReadmeNameEveryKey) {
    const struct {
        const char* text;
        Words words;
        KeyLanguage language;
        bool onlyKeys;  // the words are a list of keys, nothing else
    } texts[] = {
        {"the help file", helpKeys(), KeyLanguage::Finnish, true},
        {"--help", commandLineKeys(), KeyLanguage::Finnish, false},
        {"the README", readmeKeys(), KeyLanguage::English, true},
    };
    for (const auto& t : texts) {
        const Words named = tableKeys(t.language);
        for (const std::string& key : named) EXPECT_TRUE(t.words.contains(key)) << t.text << " does not name " << key;
        if (!t.onlyKeys) continue;
        for (const std::string& word : t.words)
            EXPECT_TRUE(named.contains(word) || kJoiners.contains(word))
                << t.text << " names a key the game lacks: " << word;
    }
}

}  // namespace
}  // namespace kol
