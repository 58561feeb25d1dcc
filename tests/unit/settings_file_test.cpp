// The settings file: its text both ways, broken lines kept and never written over, missing and
// unreadable files, a folder that cannot be written, the write through a new file, and which
// choices of a run are kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "startup/settings_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/watched_file_ops.h"

namespace kol {
namespace {

// Field-by-field equality over the eight settings, used in place of comparing whole ShellSettings.
bool same(const ShellSettings& a, const ShellSettings& b) {
    return a.fullscreen == b.fullscreen && a.scale == b.scale && a.filter == b.filter && a.renderer == b.renderer && a.muted == b.muted &&
           a.volume == b.volume && a.pauseWhenInactive == b.pauseWhenInactive && a.subtitles == b.subtitles;
}

// Every field is moved off the values a default ShellSettings holds, so a round trip that drops
// any one field shows up in same().
ShellSettings everythingChanged() {
    ShellSettings s;
    s.fullscreen = true;
    s.scale = ScaleMode::Stretch;
    s.filter = ScaleFilter::Linear;
    s.renderer = RendererChoice::Software;
    s.muted = true;
    s.volume = 30;
    s.pauseWhenInactive = false;
    s.subtitles = Subtitles::Bar;
    return s;
}

// Collects what a SettingsFile reports.
struct Reports {
    std::vector<std::string> lines;
    // The sink captures this, so a Reports must outlive any SettingsFile it is given to.
    SettingsFile::Report sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// Round-trips the defaults, the all-changed settings and integer scaling with volume 0, the bottom
// of the volume range. No problems may be reported.
TEST(SettingsText, RoundTripsEveryValue) {
    ShellSettings integer;
    integer.scale = ScaleMode::Integer;
    integer.volume = 0;
    for (const ShellSettings& s : {ShellSettings{}, everythingChanged(), integer}) {
        const ParsedSettings parsed = parseSettings(formatSettings(s));
        EXPECT_TRUE(parsed.problems.empty());
        EXPECT_TRUE(same(parsed.settings, s)) << formatSettings(s);
    }
}

// Accepts a UTF-8 byte order mark, ';' and '#' comment lines, blank lines and spaces around keys,
// values and section names. It also takes mixed CR LF and LF line ends, a last line with no line
// end, and both "true" and "1" for a boolean.
TEST(SettingsText, ReadsWhatAPersonMightWrite) {
    const ParsedSettings parsed = parseSettings(
        "\xEF\xBB\xBF; kirjoitettu käsin\r\n"
        "\r\n"
        "[sound]\r\n"
        "  volume   =  55  \r\n"
        "muted=true\n"
        "[ window ]\n"
        "# koko näyttö\n"
        "fullscreen = 1\n"
        "scale = integer\n"
        "[game]\n"
        "subtitles = bar");
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.settings.volume, 55);
    EXPECT_TRUE(parsed.settings.muted);
    EXPECT_TRUE(parsed.settings.fullscreen);
    EXPECT_EQ(parsed.settings.scale, ScaleMode::Integer);
    EXPECT_EQ(parsed.settings.subtitles, Subtitles::Bar);
    EXPECT_EQ(parsed.settings.filter, ScaleFilter::Nearest) << "a value not written keeps its default";
}

// A broken line is named and passed over; the lines around it still count.
TEST(SettingsText, NamesEachBrokenLineAndKeepsTheGoodOnes) {
    ShellSettings integer;
    integer.scale = ScaleMode::Integer;
    ShellSettings quiet;
    quiet.volume = 20;
    const struct {
        std::string text;
        std::vector<std::string> problems;
        ShellSettings settings;
    } cases[] = {
        {"[window]\nscale = integer\n[sound]\nvolume = 200\n",
         {"rivi 4: asetus volume = 200 ei kelpaa osiossa [sound]"}, integer},
        {"volume = 50\n[window]\nscale = integer\n", {"rivi 1: asetus ennen osiota"}, integer},
        {"[sound]\nvolume = puolet\nvolume = 20\n", {"rivi 2: asetus volume = puolet ei kelpaa osiossa [sound]"},
         quiet},
        {"[sound]\nvolume = 20\nvolume = 150\n", {"rivi 3: asetus volume = 150 ei kelpaa osiossa [sound]"}, quiet},
        {"[window]\nvolume = 50\nscale = integer\n", {"rivi 2: asetus volume = 50 ei kelpaa osiossa [window]"},
         integer},
        {"[window]\nscale = zoom\nfullscreen = kyllä\n",
         {"rivi 2: asetus scale = zoom ei kelpaa osiossa [window]",
          "rivi 3: asetus fullscreen = kyllä ei kelpaa osiossa [window]"},
         ShellSettings{}},
        {"[window]\n\nfullscreen\nscale = integer\n", {"rivi 3: rivillä ei ole muotoa avain = arvo"}, integer},
        {"[graphics]\nvolume = 20\nscale = integer\n[window]\nscale = integer\n",
         {"rivi 1: tuntematon osio [graphics]"}, integer},
        {"[window\nscale = stretch\n[window]\nscale = integer\n", {"rivi 1: puuttuva ]"}, integer},
        {"\x01\x02\xff\xfe binary", {"rivi 1: rivillä ei ole muotoa avain = arvo"}, ShellSettings{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedSettings parsed = parseSettings(c.text);
        EXPECT_EQ(parsed.problems, c.problems);
        EXPECT_TRUE(same(parsed.settings, c.settings));
    }
}

// A change rewrites its own line only: comments, unknown and broken lines stay as they were.
TEST(SettingsText, AChangeWritesOnlyItsOwnLine) {
    ShellSettings muted;
    muted.muted = true;
    ShellSettings loud;
    loud.volume = 80;
    ShellSettings integer;
    integer.scale = ScaleMode::Integer;
    const std::string player =
        "# oma tiedosto\n"
        "[window]\n"
        "scale = integer\n"
        "vsync = yes\n"
        "\n"
        "[sound]\n"
        "volume = 200   ; liian kova\n"
        "\n"
        "[tulevaisuus]\n"
        "muted = ehkä\n";
    const struct {
        const char* what;
        std::string text;
        ShellSettings from, to;
        std::string expected;
    } cases[] = {
        {"nothing changed", player, integer, integer, player},
        {"a key added to its section", player, integer, [&] { auto s = integer; s.muted = true; return s; }(),
         "# oma tiedosto\n[window]\nscale = integer\nvsync = yes\n\n[sound]\nvolume = 200   ; liian kova\n"
         "muted = yes\n\n[tulevaisuus]\nmuted = ehkä\n"},
        {"the broken line replaced by the player's choice", player, integer,
         [&] { auto s = integer; s.volume = 80; return s; }(),
         "# oma tiedosto\n[window]\nscale = integer\nvsync = yes\n\n[sound]\nvolume = 80\n\n"
         "[tulevaisuus]\nmuted = ehkä\n"},
        {"a section added at the end", "[window]\nscale = integer", integer,
         [&] { auto s = integer; s.muted = true; return s; }(), "[window]\nscale = integer\n[sound]\nmuted = yes\n"},
        {"the last of two lines", "[sound]\nmuted = yes\n[window]\n[sound]\nmuted = yes\n", muted, ShellSettings{},
         "[sound]\nmuted = yes\n[window]\n[sound]\nmuted = no\n"},
        {"line ends kept", "[sound]\r\nvolume = 80\r\n", loud, muted,
         "[sound]\r\nvolume = 100\r\nmuted = yes\r\n"},
        {"a new file", "", ShellSettings{}, muted,
         "# Kolmurskan asetukset; peli muuttaa tästä vain rivit, jotka pelaaja muuttaa.\n[sound]\nmuted = yes\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withChangedSettings(c.text, c.from, c.to), c.expected);
    }
}

// The second field wins when it is an absolute path. A relative one is ignored in favour of
// home/.config, and with no home and no config folder the result is an empty path.
TEST(SettingsFile, LivesInTheUsersConfigurationFolder) {
    EXPECT_EQ(settingsFileFor({"/home/vempu", "/xdg/config", "", ""}), "/xdg/config/kolmurska/settings.ini");
    EXPECT_EQ(settingsFileFor({"/home/vempu", "", "", ""}), "/home/vempu/.config/kolmurska/settings.ini");
    EXPECT_EQ(settingsFileFor({"/home/vempu", "relative/config", "", ""}), "/home/vempu/.config/kolmurska/settings.ini");
    EXPECT_EQ(settingsFileFor({"", "", "", ""}), "");
}

TEST(SettingsFile, MissingFileGivesTheDefaultsQuietly) {
    test::TempFolder folder;
    Reports reports;
    SettingsFile file(folder.path() / "kolmurska" / "settings.ini", reports.sink());
    EXPECT_TRUE(same(file.load(), ShellSettings{}));
    EXPECT_TRUE(reports.lines.empty());
}

// The reported case: one bad line gave the defaults, and the next key press wrote them over
// the player's file.
TEST(SettingsFile, ABadLineIsReportedOnceAndNeverWrittenOver) {
    test::TempFolder folder;
    const std::string text = "[window]\nscale = integer\n[sound]\nvolume = 200\n";
    const auto path = folder.write("kolmurska/settings.ini", text);
    Reports reports;
    SettingsFile file(path, reports.sink());
    ShellSettings stored = file.load();
    // The good scale line counts, and the broken volume line leaves volume at its default of 100.
    EXPECT_EQ(stored.scale, ScaleMode::Integer) << "the good line counts";
    EXPECT_EQ(stored.volume, 100);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "asetustiedostosta " + path.string() +
                                    " ohitetaan rivit, joita ei ymmärretä (rivi 4: asetus volume = 200 ei kelpaa "
                                    "osiossa [sound]); muut asetukset ovat voimassa.");
    stored.muted = true;  // M
    ASSERT_TRUE(file.save(stored));
    // Only muted changed since the load, so the save appends muted = yes to [sound]. The
    // unreadable volume = 200 line is kept, because the in-game volume equals what was loaded.
    EXPECT_EQ(readSmallFile(path), text + "muted = yes\n");
    EXPECT_EQ(reports.lines.size(), 1u) << "reported once, when read";
    const ParsedSettings again = parseSettings(readSmallFile(path).value_or(""));
    EXPECT_EQ(again.settings.scale, ScaleMode::Integer);
    EXPECT_TRUE(again.settings.muted);
}

TEST(SettingsFile, ManyBadLinesAreNamedInOneReport) {
    test::TempFolder folder;
    std::string text = "[sound]\n";
    for (int i = 0; i < 8; ++i) text += "volume = kovaa\n";
    const auto path = folder.write("settings.ini", text);
    Reports reports;
    SettingsFile(path, reports.sink()).load();
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("rivi 6: asetus volume = kovaa ei kelpaa osiossa [sound]; ja 3 muuta)"),
              std::string::npos)
        << reports.lines[0];
}

// What the player writes into the file while the game runs stays: a save writes only what
// the player changed in the game into the file as it is then.
TEST(SettingsFile, ASaveWritesItsChangeIntoTheFileAsItIsNow) {
    test::TempFolder folder;
    const auto path = folder.write("settings.ini", "[sound]\nvolume = 60\n");
    Reports reports;
    SettingsFile file(path, reports.sink());
    ShellSettings stored = file.load();
    // The file is edited on disk after the load. The save reads it again and adds only muted,
    // keeping the new volume 30 and the comment, because the game's volume did not change.
    folder.write("settings.ini", "[sound]\nvolume = 30\n# muokattu\n");
    stored.muted = true;
    ASSERT_TRUE(file.save(stored));
    EXPECT_EQ(readSmallFile(path), "[sound]\nvolume = 30\nmuted = yes\n# muokattu\n");
    // With nothing changed since the last save, save still succeeds.
    ASSERT_TRUE(file.save(stored)) << "nothing more to write";
    stored.muted = false;
    ASSERT_TRUE(file.save(stored));
    EXPECT_EQ(readSmallFile(path), "[sound]\nvolume = 30\nmuted = no\n# muokattu\n");
}

// A 100 KiB file gives the defaults on load, and both saves refuse rather than overwrite it. The
// first refusal is reported and the second is not, giving two reports in all, and the file keeps
// its size.
TEST(SettingsFile, AFileThatCannotBeReadIsNeverReplaced) {
    test::TempFolder folder;
    const std::string huge(100 * 1024, '#');
    const auto path = folder.write("settings.ini", huge);
    Reports reports;
    SettingsFile file(path, reports.sink());
    EXPECT_TRUE(same(file.load(), ShellSettings{}));
    EXPECT_FALSE(file.save(everythingChanged()));
    EXPECT_FALSE(file.save(everythingChanged()));
    EXPECT_EQ(reports.lines.size(), 2u) << "once when read, once when not saved";
    std::error_code error;
    EXPECT_EQ(std::filesystem::file_size(path, error), huge.size());
}

// A folder at the settings path gives the defaults with a single report.
TEST(SettingsFile, AFolderInThePlaceOfTheFileIsReported) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "settings.ini");
    Reports reports;
    SettingsFile file(folder.path() / "settings.ini", reports.sink());
    EXPECT_TRUE(same(file.load(), ShellSettings{}));
    EXPECT_EQ(reports.lines.size(), 1u);
}

TEST(SettingsFile, SavesAndLoadsBackMakingTheFolder) {
    test::TempFolder folder;
    const auto path = folder.path() / "config" / "kolmurska" / "settings.ini";
    Reports reports;
    SettingsFile file(path, reports.sink());
    // Saving creates the missing config/kolmurska folders. The folder listing afterwards holds
    // only the settings file.
    ASSERT_TRUE(file.save(everythingChanged()));
    EXPECT_TRUE(same(SettingsFile(path, reports.sink()).load(), everythingChanged()));
    EXPECT_TRUE(reports.lines.empty());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.ini"}) << "no temporary file is left";
}

TEST(SettingsFile, AFolderThatCannotBeWrittenIsReportedOnceAndTheOldFileKept) {
    test::TempFolder folder;
    const std::string old = formatSettings(everythingChanged());
    const auto path = folder.write("kolmurska/settings.ini", old);
    FileOps readOnly = posixFileOps();
    // Every open fails with EROFS, so the save cannot create its new file. The report includes the
    // system's text for that error.
    readOnly.open = [](const char*, int, mode_t) {
        errno = EROFS;
        return -1;
    };
    Reports reports;
    SettingsFile file(path, reports.sink(), readOnly);
    ASSERT_TRUE(same(file.load(), everythingChanged()));
    EXPECT_FALSE(file.save(ShellSettings{}));
    EXPECT_FALSE(file.save(ShellSettings{}));
    ASSERT_EQ(reports.lines.size(), 1u) << "the second failure is not reported again";
    EXPECT_EQ(reports.lines[0],
              "asetuksia ei voitu tallentaa tiedostoon " + path.string() + " (Read-only file system).");
    EXPECT_EQ(readSmallFile(path), old);
    EXPECT_TRUE(same(SettingsFile(path, reports.sink()).load(), everythingChanged()));
}

TEST(SettingsFile, AFolderThatCannotBeMadeIsReported) {
    test::TempFolder folder;
    const auto blocker = folder.write("config", "a file where the folder should be");
    Reports reports;
    SettingsFile file(blocker / "kolmurska" / "settings.ini", reports.sink());
    EXPECT_FALSE(file.save(everythingChanged()));
    EXPECT_EQ(reports.lines.size(), 1u);
}

// The new text goes into a new file that then takes the old one's name: a reader that has the
// old file open reads it whole, and a write that fails half way leaves it as it was.
TEST(SettingsFile, IsReplacedThroughANewFileNeverWrittenInPlace) {
    test::TempFolder folder;
    const std::string old = "[sound]\nvolume = 60\n";
    const auto path = folder.write("settings.ini", old);
    const std::string tmp = "settings.ini.tmp-XXXXXX";
    const struct {
        const char* failing;
        std::vector<std::string> calls;
        bool saved;
    } cases[] = {
        {"", {"open " + tmp, "write", "fsync", "close", "rename " + tmp + " settings.ini"}, true},
        {"write", {"open " + tmp, "write", "close", "unlink " + tmp}, false},
        {"fsync", {"open " + tmp, "write", "fsync", "close", "unlink " + tmp}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        folder.write("settings.ini", old);
        // Opened before the save, this stream keeps reading the old bytes even after the rename
        // puts a new file in its place.
        std::ifstream reader(path, std::ios::binary);
        test::WatchedCalls watched;
        watched.failing = c.failing;
        watched.error = ENOSPC;
        Reports reports;
        SettingsFile file(path, reports.sink(), watched.ops());
        ShellSettings stored = file.load();
        stored.muted = true;
        EXPECT_EQ(file.save(stored), c.saved);
        EXPECT_EQ(watched.calls, c.calls);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), old) << "the old file is untouched";
        EXPECT_EQ(readSmallFile(path), c.saved ? old + "muted = yes\n" : old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file left";
    }
}

// A link planted where the old game put its temporary file is not written through.
TEST(SettingsFile, ALinkAtTheOldTemporaryNameIsNotFollowed) {
    test::TempFolder folder;
    const auto path = folder.write("settings.ini", "[sound]\nvolume = 60\n");
    const auto other = folder.write("muu", "pelaajan oma");
    // The symlink sits at settings.ini.tmp. The save must use a fresh name from the template, so
    // the link's target keeps its text and settings.ini ends up a regular file.
    std::filesystem::create_symlink(other, folder.path() / "settings.ini.tmp");
    Reports reports;
    SettingsFile file(path, reports.sink());
    ShellSettings stored = file.load();
    stored.muted = true;
    ASSERT_TRUE(file.save(stored));
    EXPECT_EQ(readSmallFile(other), "pelaajan oma");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(readSmallFile(path), "[sound]\nvolume = 60\nmuted = yes\n");
}

// keptChoices keeps after's value for each field that differs between before and after. Every
// other field takes the stored value, so fullscreen and filter, set only by the command line,
// revert to the file's values.
TEST(SettingsFile, KeepsWhatThePlayerChangedButNotTheCommandLinesChoices) {
    ShellSettings stored;  // the file: defaults, volume 60
    stored.volume = 60;
    ShellSettings before = stored;  // the run: --fullscreen --filter=linear
    before.fullscreen = true;
    before.filter = ScaleFilter::Linear;
    ShellSettings after = before;  // the player pressed M and changed the scale
    after.muted = true;
    after.scale = ScaleMode::Integer;

    const ShellSettings kept = keptChoices(stored, before, after);
    EXPECT_TRUE(kept.muted);
    EXPECT_EQ(kept.scale, ScaleMode::Integer);
    EXPECT_FALSE(kept.fullscreen) << "the command line's choice was for that run only";
    EXPECT_EQ(kept.filter, ScaleFilter::Nearest);
    EXPECT_EQ(kept.volume, 60);

    // Fullscreen now changed from true to false during the run, so false is kept even when the
    // file itself held true.
    after.fullscreen = false;  // then left full screen with F11: that is a choice too
    EXPECT_FALSE(keptChoices(stored, before, after).fullscreen);
    stored.fullscreen = true;
    EXPECT_FALSE(keptChoices(stored, before, after).fullscreen);
}

}  // namespace
}  // namespace kol
