// Where the saved game and the screenshots go: the program's folder when it can be written and
// is not an installed one, else the user's folders as the environment and the desktop name them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/user_folders.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

// One save-folder row: a label, whether the program folder can be written, whether it is an
// installed one, the environment, and the folder expected.
struct SaveCase {
    const char* what;
    bool programWritable;
    bool installed;
    // The environment's fields are used positionally: the home folder, the configuration folder,
    // the data folder and the pictures folder, each empty when unknown.
    UserEnvironment env;
    std::filesystem::path expected;
};

TEST(SaveFolder, FollowsTheRule) {
    const std::filesystem::path program = "/opt/kolmurska";
    // A program folder that can be written and is not installed wins outright. Otherwise the save
    // goes to the data folder plus the program's subfolder. That is an absolute XDG_DATA_HOME or
    // else HOME/.local/share; a relative one is ignored. With nothing known, an uninstalled
    // program falls back to its own folder and an installed one gets an empty path.
    const std::vector<SaveCase> cases = {
        {"writable program folder", true, false, {"/home/v", "", "/xdg/data", ""}, program},
        {"writable, no environment at all", true, false, {"", "", "", ""}, program},
        {"read-only, XDG_DATA_HOME set", false, false, {"/home/v", "", "/xdg/data", ""}, "/xdg/data/kolmurska"},
        {"read-only, XDG_DATA_HOME unset", false, false, {"/home/v", "", "", ""}, "/home/v/.local/share/kolmurska"},
        {"read-only, XDG_DATA_HOME relative", false, false, {"/home/v", "", "data", ""},
         "/home/v/.local/share/kolmurska"},
        {"read-only, no HOME but XDG_DATA_HOME", false, false, {"", "", "/xdg/data", ""}, "/xdg/data/kolmurska"},
        {"read-only, nothing known", false, false, {"", "", "", ""}, program},
        {"installed, writable (root)", true, true, {"/root", "", "", ""}, "/root/.local/share/kolmurska"},
        {"installed, read-only", false, true, {"/home/v", "", "/xdg/data", ""}, "/xdg/data/kolmurska"},
        {"installed, nothing known", true, true, {"", "", "", ""}, ""},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The first argument bundles the program folder with its writable and installed flags.
        EXPECT_EQ(saveFolderFor({program, c.programWritable, c.installed}, c.env), c.expected);
    }
}

// A load looks wherever a save may have been written, whatever the folder allows now.
TEST(SaveFolder, ALoadLooksInTheProgramsFolderThenTheDataFolder) {
    const std::filesystem::path program = "/opt/kolmurska";
    const UserEnvironment env{"/home/v", "", "", ""};
    using Folders = std::vector<std::filesystem::path>;
    // A load searches the program folder first unless it is installed, then the data folder if one
    // can be worked out. Writability plays no part. An installed program with no environment has
    // nowhere to look.
    const Folders both{program, "/home/v/.local/share/kolmurska"};
    EXPECT_EQ(saveSearchFoldersFor({program, true, false}, env), both);
    EXPECT_EQ(saveSearchFoldersFor({program, false, false}, env), both) << "read-only since the save";
    EXPECT_EQ(saveSearchFoldersFor({program, true, true}, env), Folders{"/home/v/.local/share/kolmurska"})
        << "an installed folder holds no saves";
    EXPECT_EQ(saveSearchFoldersFor({program, false, false}, {"", "", "", ""}), Folders{program});
    EXPECT_EQ(saveSearchFoldersFor({program, true, true}, {"", "", "", ""}), Folders{});
}

// The newest file by modification time wins. A tie goes to the folder listed earlier. Folders
// without the file are skipped, and a directory of that name does not count. No match gives an
// empty path.
TEST(SaveFolder, TheNewestSaveIsTaken) {
    test::TempFolder root;
    const auto game = root.path() / "game", data = root.path() / "data", empty = root.path() / "empty";
    const auto older = root.write("game/savedgame.sav", "vanha");
    const auto newer = root.write("data/savedgame.sav", "uusi");
    std::filesystem::create_directory(empty);
    // The times are set explicitly because both files are written within moments of each other and
    // could share a timestamp.
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(older, now - std::chrono::hours(1));
    std::filesystem::last_write_time(newer, now);
    EXPECT_EQ(newestFileNamed({game, data}, "savedgame.sav"), newer);
    EXPECT_EQ(newestFileNamed({empty, game}, "savedgame.sav"), older) << "a folder without one is passed over";
    std::filesystem::last_write_time(older, now);
    EXPECT_EQ(newestFileNamed({game, data}, "savedgame.sav"), older) << "a tie goes to the first folder";
    // The older file is now the newest and sits in the second folder, so time wins over list
    // order.
    std::filesystem::last_write_time(older, now + std::chrono::hours(1));
    EXPECT_EQ(newestFileNamed({data, game}, "savedgame.sav"), older);
    EXPECT_EQ(newestFileNamed({empty}, "savedgame.sav"), "");
    std::filesystem::create_directory(empty / "savedgame.sav");
    EXPECT_EQ(newestFileNamed({empty}, "savedgame.sav"), "") << "a folder is no saved game";
}

TEST(SaveFolder, WritableMeansAFileCanBeMade) {
    test::TempFolder folder;
    // Writable means a file can actually be made there: a missing path or a regular file is not
    // writable.
    EXPECT_TRUE(folderIsWritable(folder.path()));
    EXPECT_FALSE(folderIsWritable(folder.path() / "missing"));
    EXPECT_FALSE(folderIsWritable(folder.write("file", "x")));
    std::vector<std::filesystem::path> left;
    // After the probes only "file" may remain; a leftover probe file would make this count 2.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) left.push_back(entry.path());
    EXPECT_EQ(left.size(), 1u) << "the probe leaves nothing behind";
}

TEST(SaveFolder, AReadOnlyFileSystemIsNotWritable) {
    // The test relies on a /proc mount, where making an ordinary file fails even for root.
    EXPECT_FALSE(folderIsWritable("/proc")) << "a file system where no one makes files";
}

TEST(SaveFolder, AReadOnlyFolderIsNotWritable) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a folder of mode 0555 all the same";
    test::TempFolder folder;
    const auto locked = folder.path() / "locked";
    std::filesystem::create_directory(locked);
    chmod(locked.c_str(), 0555);
    EXPECT_FALSE(folderIsWritable(locked));
    // EXPECT_FALSE does not stop the test, so the mode is always restored. That lets the temporary
    // folder's cleanup delete the locked folder.
    chmod(locked.c_str(), 0755);
}

TEST(ScreenshotFolder, PicturesThenTheUsualPlaceThenTheDataFolder) {
    // A temporary home lets the test control whether ~/Pictures exists.
    test::TempFolder home;
    const std::string h = home.path().string();
    // The pictures variable is taken as it stands when absolute. A relative one ("kuvat") is
    // ignored, and then, with no data folder set, the fallback is HOME/.local/share plus the
    // program's subfolder. With nothing known the result is empty.
    EXPECT_EQ(screenshotFolderFor({h, "", "/xdg/data", "/xdg/kuvat"}), "/xdg/kuvat");
    EXPECT_EQ(screenshotFolderFor({h, "", "/xdg/data", ""}), "/xdg/data/kolmurska") << "no ~/Pictures yet";
    EXPECT_EQ(screenshotFolderFor({h, "", "", "kuvat"}), home.path() / ".local/share/kolmurska");
    std::filesystem::create_directory(home.path() / "Pictures");
    // Once ~/Pictures exists it comes before the data folder.
    EXPECT_EQ(screenshotFolderFor({h, "", "/xdg/data", ""}), home.path() / "Pictures");
    EXPECT_EQ(screenshotFolderFor({"", "", "", ""}), "");
}

struct UserDirsCase {
    const char* what;
    std::string text;  // of user-dirs.dirs
    // Nullopt means the text names no pictures folder, so the caller must look elsewhere.
    std::optional<std::filesystem::path> expected;
};

// The file as xdg-user-dirs-update writes it, and as a person might.
TEST(ScreenshotFolder, ReadsThePicturesFolderOfUserDirs) {
    const std::filesystem::path home = "/home/vempu";
    // The rows set the parsing rules. $HOME or ${HOME} at the start expands to home, and a
    // relative value is joined to home. A backslash escapes a quote or dollar, so \$HOME stays a
    // literal name. Leading blanks and a trailing CR are dropped, and the last assignment wins.
    // Comments, empty values, other keys, longer key names and binary junk all yield nothing.
    const std::vector<UserDirsCase> cases = {
        {"a Finnish desktop",
         "# This file is written by xdg-user-dirs-update\n"
         "XDG_DESKTOP_DIR=\"$HOME/Työpöytä\"\nXDG_PICTURES_DIR=\"$HOME/Kuvat\"\nXDG_VIDEOS_DIR=\"$HOME/Videot\"\n",
         home / "Kuvat"},
        {"absolute", "XDG_PICTURES_DIR=\"/srv/kuvat\"\n", "/srv/kuvat"},
        {"relative to home", "XDG_PICTURES_DIR=\"Omat kuvat\"\n", home / "Omat kuvat"},
        {"the home itself", "XDG_PICTURES_DIR=\"$HOME/\"\n", home},
        {"braces", "XDG_PICTURES_DIR=\"${HOME}/Kuvat\"\n", home / "Kuvat"},
        {"unquoted", "XDG_PICTURES_DIR=$HOME/Kuvat\n", home / "Kuvat"},
        {"escaped quote and dollar", "XDG_PICTURES_DIR=\"$HOME/\\\"kuvat\\\" \\$5\"\n", home / "\"kuvat\" $5"},
        {"escaped $HOME is a name", "XDG_PICTURES_DIR=\"\\$HOME\"\n", home / "$HOME"},
        {"CR LF and indented", "  XDG_PICTURES_DIR=\"$HOME/Kuvat\"\r\n", home / "Kuvat"},
        {"the last line wins", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", home / "B"},
        {"commented out", "#XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n", std::nullopt},
        {"empty", "XDG_PICTURES_DIR=\"\"\n", std::nullopt},
        {"only other folders", "XDG_MUSIC_DIR=\"$HOME/Musiikki\"\n", std::nullopt},
        {"a longer name", "XDG_PICTURES_DIR_OLD=\"$HOME/x\"\n", std::nullopt},
        {"not a file of lines", "\x01\x02\xff", std::nullopt},
    };
    for (const UserDirsCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(picturesFolderIn(c.text, home), c.expected);
    }
    // Without a home a $HOME value cannot be resolved, but an absolute one still can.
    EXPECT_EQ(picturesFolderIn("XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n", ""), std::nullopt) << "no home known";
    EXPECT_EQ(picturesFolderIn("XDG_PICTURES_DIR=\"/srv/kuvat\"\n", ""), "/srv/kuvat");
}

// user-dirs.dirs lies in the configuration folder: $XDG_CONFIG_HOME, else ~/.config.
TEST(ScreenshotFolder, FindsUserDirsWhereTheDesktopKeepsIt) {
    test::TempFolder root;
    // Two user-dirs.dirs files with different answers show which configuration folder was read.
    const std::string home = (root.path() / "home").string();
    // Only Pictures is created, so the Kuvat and Bilder answers show that a folder named in
    // user-dirs.dirs is taken without checking that it exists.
    std::filesystem::create_directories(root.path() / "home" / "Pictures");
    root.write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n");
    root.write("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    const std::string config = (root.path() / "config").string();
    EXPECT_EQ(screenshotFolderFor({home, "", "", ""}), root.path() / "home/Kuvat");
    EXPECT_EQ(screenshotFolderFor({home, config, "", ""}), root.path() / "home/Bilder");
    EXPECT_EQ(screenshotFolderFor({home, config, "", "/xdg/kuvat"}), "/xdg/kuvat") << "the variable comes first";
    const std::string elsewhere = (root.path() / "nothing").string();
    // Once the configuration folder is given, ~/.config is not consulted as a second try; the
    // search falls straight to ~/Pictures.
    EXPECT_EQ(screenshotFolderFor({home, elsewhere, "", ""}), root.path() / "home/Pictures") << "no user-dirs.dirs";
    std::filesystem::create_directories(root.path() / "fifo");
    // Opening a FIFO for reading would block until a writer appears. The test passes only if the
    // lookup skips it and returns ~/Pictures.
    ASSERT_EQ(::mkfifo((root.path() / "fifo/user-dirs.dirs").c_str(), 0644), 0);
    EXPECT_EQ(screenshotFolderFor({home, (root.path() / "fifo").string(), "", ""}), root.path() / "home/Pictures")
        << "a pipe in its place is not waited on";
}

}  // namespace
}  // namespace kol
