#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/data_folder.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, InstalledBesideTheProgramsBinFolder) {
    const struct {
        fs::path program;
        fs::path expected;
    } cases[] = {
        {"/usr/bin", "/usr/share/kolmurska"},
        {"/opt/peli/bin/", "/opt/peli/share/kolmurska"},
        {"/home/v/.local/bin", "/home/v/.local/share/kolmurska"},
        {"bin", "share/kolmurska"},
    };
    for (const auto& c : cases) EXPECT_EQ(installedDataFolder(c.program), c.expected) << c.program;
}

TEST(DataFolder, PrefersTheProgramsOwnFolder) {
    const fs::path game = "/home/v/kolmurska/build/game";
    const fs::path bin = "/usr/bin";
    const fs::path share = "/usr/share/kolmurska";
    const struct {
        fs::path program;
        std::set<fs::path> withMedia;
        fs::path expected;
    } cases[] = {
        {game, {game}, game},                     // the build's game folder
        {bin, {share}, share},                    // an installed game
        {bin, {bin, share}, bin},                 // a game folder copied into bin wins
        {bin, {}, bin},                           // nothing anywhere: reported where the program is
        {game, {"/home/v/kolmurska/build/share/kolmurska"}, "/home/v/kolmurska/build/share/kolmurska"},
    };
    for (const auto& c : cases) {
        std::vector<fs::path> asked;
        const auto holds = [&](const fs::path& folder) {
            asked.push_back(folder);
            return c.withMedia.count(folder) > 0;
        };
        EXPECT_EQ(chooseDataFolder(c.program, holds), c.expected) << c.program;
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), c.program) << "the program's own folder is looked at first";
    }
}

TEST(DataFolder, MediaAreTheBackgroundsFolderInAnyCase) {
    test::TempFolder dir;
    dir.write("lower/background/kartta.bmp", "x");
    dir.write("upper/BACKGROUND/KARTTA.BMP", "x");
    dir.write("file/background", "not a folder");
    dir.write("other/backgrounds/kartta.bmp", "x");
    dir.write("empty/.keep", "");
    fs::create_directories(dir.path() / "linked");
    fs::create_directory_symlink(dir.path() / "lower/background", dir.path() / "linked/Background");
    const struct {
        const char* folder;
        bool holds;
    } cases[] = {
        {"lower", true}, {"upper", true},  {"linked", true},  {"file", false},
        {"other", false}, {"empty", false}, {"missing", false},
    };
    for (const auto& c : cases) EXPECT_EQ(holdsMedia(dir.path() / c.folder), c.holds) << c.folder;
}

}  // namespace
}  // namespace kol
