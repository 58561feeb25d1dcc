// The keys of play as the game's help file, `--help` and the README name them: each names
// every key the game answers, and the help and the README's table no key it does not.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "platform/overlay/help_file.h"
#include "platform/files/whole_file.h"
#include "startup/command_line.h"
#include "tools/mediagen/help_text.h"

namespace kol {
namespace {

using Words = std::set<std::string>;

// Each key in the words each text uses for it.
struct KeyName {
    const char* help;
    const char* commandLine;
    const char* readme;
};

constexpr KeyName kKeys[] = {
    {"Välilyönti", "Välilyönti", "Space"},  // held: every hotspot and exit outlined and named
    {"M", "M", "M"},                        // mute and unmute
    {"+", "+", "+"},                        // louder
    {"-", "-", "-"},                        // quieter
    {"F11", "F11", "F11"},                  // fullscreen
    {"Alt+Enter", "Alt+Enter", "Alt+Enter"},
    {"F12", "F12", "F12"},  // screenshot
    {"F2", "F2", "F2"},     // save
    {"F3", "F3", "F3"},     // load
    {"Esc", "Esc", "Esc"},  // quit
};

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
        const char* KeyName::*spelling;
        bool onlyKeys;  // the words are a list of keys, nothing else
    } texts[] = {
        {"the help file", helpKeys(), &KeyName::help, true},
        {"--help", commandLineKeys(), &KeyName::commandLine, false},
        {"the README", readmeKeys(), &KeyName::readme, true},
    };
    for (const auto& t : texts) {
        Words named;
        for (const KeyName& key : kKeys) {
            named.insert(key.*t.spelling);
            EXPECT_TRUE(t.words.contains(key.*t.spelling)) << t.text << " does not name " << key.*t.spelling;
        }
        if (!t.onlyKeys) continue;
        for (const std::string& word : t.words)
            EXPECT_TRUE(named.contains(word) || kJoiners.contains(word))
                << t.text << " names a key the game lacks: " << word;
    }
}

}  // namespace
}  // namespace kol
