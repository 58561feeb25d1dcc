/*
 * Tests how the program finds its media folder. installedDataFolder maps the program's folder to
 * the install's data folder using the build's KOL_BIN_DIR and KOL_DATA_DIR. chooseDataFolder picks
 * among candidates using a check passed in by the caller, which these tests fake and record.
 * missingMediaFolders and holdsMedia inspect real folders built in a temporary tree.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/files/data_folder.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

namespace fs = std::filesystem;

// Under any prefix, the installed program finds the media where the install put them.
TEST(DataFolder, InstalledWhereTheInstallPutsThem) {
    // The empty prefix covers a relative layout. Each expected folder is normalised lexically
    // before comparing.
    for (const fs::path prefix : {"/usr", "/opt/peli/", "/home/v/.local", ""}) {
        EXPECT_EQ(installedDataFolder(prefix / KOL_BIN_DIR), (prefix / KOL_DATA_DIR).lexically_normal()) << prefix;
        // A trailing separator on the program's folder must not change the answer.
        EXPECT_EQ(installedDataFolder(prefix / KOL_BIN_DIR / ""), (prefix / KOL_DATA_DIR).lexically_normal()) << prefix;
    }
}

// Cases name the folders that hold media. The program's own folder wins whenever it holds them;
// otherwise the installed data folder is used; with media nowhere, the program's folder is still
// returned.
TEST(DataFolder, PrefersTheProgramsOwnFolder) {
    const fs::path game = "/home/v/kolmurska/build/game";
    const fs::path bin = fs::path("/usr") / KOL_BIN_DIR;
    const fs::path share = (fs::path("/usr") / KOL_DATA_DIR).lexically_normal();
    const fs::path local = "/home/v/.local";
    const struct {
        fs::path program;
        std::set<fs::path> withMedia;
        fs::path expected;
    } cases[] = {
        {game, {game}, game},                     // the build's game folder
        {bin, {share}, share},                    // an installed game
        {bin, {bin, share}, bin},                 // a game folder copied into bin wins
        {bin, {}, bin},                           // nothing anywhere: reported where the program is
        {local / KOL_BIN_DIR, {local / KOL_DATA_DIR}, local / KOL_DATA_DIR},  // installed into the home
    };
    for (const auto& c : cases) {
        std::vector<fs::path> asked;
        // Fake check: answers from the case's set and records every folder asked about, in order.
        const auto holds = [&](const fs::path& folder) {
            asked.push_back(folder);
            return c.withMedia.count(folder) > 0;
        };
        EXPECT_EQ(chooseDataFolder(c.program, holds), c.expected) << c.program;
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), c.program) << "the program's own folder is looked at first";
    }
}

// Every media folder, in any letter case, or the folder is not the game's.
TEST(DataFolder, MediaAreEveryMediaFolderInAnyCase) {
    // Each subfolder of the temporary folder is one candidate data folder with its own set of
    // media folders.
    test::TempFolder dir;
    const auto makeFolders = [&](const std::string& base, std::initializer_list<const char*> names) {
        for (const char* name : names) fs::create_directories(dir.path() / base / name);
    };
    makeFolders("lower", {"anim", "animation", "background", "musics", "objects", "valikuvat"});
    makeFolders("upper", {"ANIM", "Animation", "BACKGROUND", "Musics", "OBJECTS", "ValiKuvat"});
    makeFolders("partial", {"anim", "animation", "objects", "valikuvat"});
    makeFolders("other", {"backgrounds", "music", "Documents"});
    makeFolders("empty", {});
    makeFolders("file", {"anim", "animation", "background", "objects", "valikuvat"});
    // A plain file named like a media folder does not count as that folder.
    dir.write("file/musics", "not a folder");
    makeFolders("linked", {"anim", "animation", "musics", "objects", "valikuvat"});
    // A symbolic link to a folder, with its name in a different letter case, does count.
    fs::create_directory_symlink(dir.path() / "lower/background", dir.path() / "linked/Background");

    // Missing names are expected in the order mediaFolderNames gives them, as the partial case's
    // two names show. The "missing" folder is never created, so all names are missing there.
    const std::vector<std::string> all = mediaFolderNames();
    const struct {
        const char* folder;
        std::vector<std::string> missing;
    } cases[] = {
        {"lower", {}},
        {"upper", {}},
        {"linked", {}},
        {"partial", {"background", "musics"}},
        {"file", {"musics"}},
        {"other", all},
        {"empty", all},
        {"missing", all},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(missingMediaFolders(dir.path() / c.folder), c.missing) << c.folder;
        EXPECT_EQ(holdsMedia(dir.path() / c.folder), c.missing.empty()) << c.folder;
    }
}

}  // namespace
}  // namespace kol
