// The settings file: its text both ways, broken and missing files, a folder that cannot be
// written, and which choices of a run are kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "startup/settings_file.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

bool same(const ShellSettings& a, const ShellSettings& b) {
    return a.fullscreen == b.fullscreen && a.scale == b.scale && a.filter == b.filter && a.renderer == b.renderer && a.muted == b.muted &&
           a.volume == b.volume && a.pauseWhenInactive == b.pauseWhenInactive;
}

ShellSettings everythingChanged() {
    ShellSettings s;
    s.fullscreen = true;
    s.scale = ScaleMode::Stretch;
    s.filter = ScaleFilter::Linear;
    s.renderer = RendererChoice::Software;
    s.muted = true;
    s.volume = 30;
    s.pauseWhenInactive = false;
    return s;
}

// Collects what a SettingsFile reports.
struct Reports {
    std::vector<std::string> lines;
    SettingsFile::Report sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

TEST(SettingsText, RoundTripsEveryValue) {
    ShellSettings integer;
    integer.scale = ScaleMode::Integer;
    integer.volume = 0;
    for (const ShellSettings& s : {ShellSettings{}, everythingChanged(), integer}) {
        const ParsedSettings parsed = parseSettings(formatSettings(s));
        EXPECT_EQ(parsed.error, "");
        EXPECT_TRUE(same(parsed.settings, s)) << formatSettings(s);
    }
}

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
        "scale = integer");
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.settings.volume, 55);
    EXPECT_TRUE(parsed.settings.muted);
    EXPECT_TRUE(parsed.settings.fullscreen);
    EXPECT_EQ(parsed.settings.scale, ScaleMode::Integer);
    EXPECT_EQ(parsed.settings.filter, ScaleFilter::Nearest) << "a value not written keeps its default";
}

TEST(SettingsText, NamesTheFirstBrokenLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"volume = 50\n", "rivi 1: asetus ennen osiota"},
        {"[sound]\nvolume = 150\n", "rivi 2: asetus volume = 150 ei kelpaa osiossa [sound]"},
        {"[sound]\nvolume = puolet\n", "rivi 2: asetus volume = puolet ei kelpaa osiossa [sound]"},
        {"[window]\nvolume = 50\n", "rivi 2: asetus volume = 50 ei kelpaa osiossa [window]"},
        {"[window]\nscale = zoom\n", "rivi 2: asetus scale = zoom ei kelpaa osiossa [window]"},
        {"[window]\nfullscreen = kyllä\n", "rivi 2: asetus fullscreen = kyllä ei kelpaa osiossa [window]"},
        {"[window]\n\nfullscreen\n", "rivi 3: rivillä ei ole muotoa avain = arvo"},
        {"[graphics]\n", "rivi 1: tuntematon osio [graphics]"},
        {"[window\n", "rivi 1: puuttuva ]"},
        {"\x01\x02\xff\xfe binary", "rivi 1: rivillä ei ole muotoa avain = arvo"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        const ParsedSettings parsed = parseSettings(text);
        EXPECT_EQ(parsed.error, error);
        EXPECT_TRUE(same(parsed.settings, ShellSettings{})) << "a broken file gives the defaults";
    }
}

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

TEST(SettingsFile, BrokenFileIsReportedOnceAndTheDefaultsUsed) {
    test::TempFolder folder;
    const auto path = folder.write("kolmurska/settings.ini", "[sound]\nmuted = yes\nvolume = kovaa\n");
    Reports reports;
    SettingsFile file(path, reports.sink());
    EXPECT_TRUE(same(file.load(), ShellSettings{}));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "asetustiedosto " + path.string() +
                                    " on rikki (rivi 3: asetus volume = kovaa ei kelpaa osiossa [sound]); "
                                    "käytetään oletusasetuksia.");
}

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
    readOnly.open = [](const char*, int, mode_t) {
        errno = EROFS;
        return -1;
    };
    Reports reports;
    SettingsFile file(path, reports.sink(), readOnly);
    EXPECT_FALSE(file.save(ShellSettings{}));
    EXPECT_FALSE(file.save(ShellSettings{}));
    ASSERT_EQ(reports.lines.size(), 1u) << "the second failure is not reported again";
    EXPECT_EQ(reports.lines[0],
              "asetuksia ei voitu tallentaa tiedostoon " + path.string() + " (Read-only file system).");
    EXPECT_EQ(readSmallFile(path), old);
    EXPECT_TRUE(same(file.load(), everythingChanged()));
}

TEST(SettingsFile, AFolderThatCannotBeMadeIsReported) {
    test::TempFolder folder;
    const auto blocker = folder.write("config", "a file where the folder should be");
    Reports reports;
    SettingsFile file(blocker / "kolmurska" / "settings.ini", reports.sink());
    EXPECT_FALSE(file.save(ShellSettings{}));
    EXPECT_EQ(reports.lines.size(), 1u);
}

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

    after.fullscreen = false;  // then left full screen with F11: that is a choice too
    EXPECT_FALSE(keptChoices(stored, before, after).fullscreen);
    stored.fullscreen = true;
    EXPECT_FALSE(keptChoices(stored, before, after).fullscreen);
}

}  // namespace
}  // namespace kol
