/*
 * Tests that turn help text into display lines. parseHelpText splits text into lines, treats "# "
 * as the start of a heading, and wraps at a width counted in code points rather than bytes.
 * readHelpFile reads a file from disk and, instead of lines, returns a Finnish error message when
 * the file is missing, not UTF-8, empty, or too large. A HelpText carries either lines or an
 * error, and its ok() must agree with whether the lines are empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/overlay/help_file.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

using Lines = std::vector<HelpLine>;

TEST(HelpText, ParsesHeadingsAndWraps) {
    const struct {
        const char* name;
        const char* text;
        std::size_t width;
        Lines expected;
    } cases[] = {
        {"heading and body", "# Apua\nKlikkaa hiirellä.\n", 40, {{"Apua", true}, {"Klikkaa hiirellä.", false}}},
        {"wraps at spaces, counting letters not bytes", "ää öö åå", 5, {{"ää öö", false}, {"åå", false}}},
        {"cuts a word longer than the line", "abcdefgh ij", 3, {{"abc", false}, {"def", false}, {"gh", false}, {"ij", false}}},
        {"keeps empty lines and drops carriage returns", "a\r\n\r\nb", 10, {{"a", false}, {"", false}, {"b", false}}},
        {"a hash without a space is text", "#1 asia", 10, {{"#1 asia", false}}},
        {"wrapped heading stays a heading", "# Pitkä otsikko", 6, {{"Pitkä", true}, {"otsikk", true}, {"o", true}}},
        {"byte order mark is skipped", "\xEF\xBB\xBF# Ohje", 10, {{"Ohje", true}}},
    };
    // Wrapping breaks at spaces when it can and cuts a word longer than the width at exactly that
    // width; every wrapped piece of a heading is still flagged as a heading.
    for (const auto& c : cases) EXPECT_EQ(parseHelpText(c.text, c.width), c.expected) << c.name;
}

TEST(HelpFile, ReadsGoodFilesAndRefusesBadOnes) {
    test::TempFolder dir;
    dir.write("vempu.HLP", "# Vempu\nOTA ottaa.\n");
    dir.write("latin1.HLP", "K\xE4yt\xE4");
    dir.write("empty.HLP", "");
    // This file is one byte over the limit, which is enough to be refused.
    dir.write("huge.HLP", std::string(kMaxHelpFileBytes + 1, 'a'));
    const struct {
        const char* file;
        const char* error;  // empty: read
    } cases[] = {
        {"vempu.HLP", ""},
        {"missing.HLP", "Ohjetiedostoa missing.HLP ei löydy."},
        {"latin1.HLP", "Ohjetiedostoa latin1.HLP ei voi näyttää, koska se ei ole UTF-8-tekstiä."},
        {"empty.HLP", "Ohjetiedostoa empty.HLP on tyhjä."},
        {"huge.HLP", "Ohjetiedostoa huge.HLP ei voi näyttää, koska se on liian suuri."},
        {".", "Ohjetiedostoa . ei löydy."},
    };
    for (const auto& c : cases) {
        const HelpText help = readHelpFile(dir.path() / c.file, 60);
        EXPECT_EQ(help.error, c.error) << c.file;
        // Every refused file yields no lines, and every read file yields some.
        EXPECT_EQ(help.lines.empty(), !help.ok()) << c.file;
    }
    // The second argument, 60, is the wrap width, which is wide enough that neither line wraps
    // here.
    EXPECT_EQ(readHelpFile(dir.path() / "vempu.HLP", 60).lines, (Lines{{"Vempu", true}, {"OTA ottaa.", false}}));
}

}  // namespace
}  // namespace kol
