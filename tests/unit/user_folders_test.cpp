// Where the saved game and the screenshots go: the program's folder when it can be written,
// else the user's folders as the environment names them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/user_folders.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

struct SaveCase {
    const char* what;
    bool programWritable;
    UserEnvironment env;
    std::filesystem::path expected;
};

TEST(SaveFolder, FollowsTheRule) {
    const std::filesystem::path program = "/opt/kolmurska";
    const std::vector<SaveCase> cases = {
        {"writable program folder", true, {"/home/v", "", "/xdg/data", ""}, program},
        {"writable, no environment at all", true, {"", "", "", ""}, program},
        {"read-only, XDG_DATA_HOME set", false, {"/home/v", "", "/xdg/data", ""}, "/xdg/data/kolmurska"},
        {"read-only, XDG_DATA_HOME unset", false, {"/home/v", "", "", ""}, "/home/v/.local/share/kolmurska"},
        {"read-only, XDG_DATA_HOME relative", false, {"/home/v", "", "data", ""}, "/home/v/.local/share/kolmurska"},
        {"read-only, no HOME but XDG_DATA_HOME", false, {"", "", "/xdg/data", ""}, "/xdg/data/kolmurska"},
        {"read-only, nothing known", false, {"", "", "", ""}, program},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(saveFolderFor(program, c.programWritable, c.env), c.expected);
    }
}

TEST(SaveFolder, WritableMeansAFileCanBeMade) {
    test::TempFolder folder;
    EXPECT_TRUE(folderIsWritable(folder.path()));
    EXPECT_FALSE(folderIsWritable(folder.path() / "missing"));
    EXPECT_FALSE(folderIsWritable(folder.write("file", "x")));
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) left.push_back(entry.path());
    EXPECT_EQ(left.size(), 1u) << "the probe leaves nothing behind";
}

TEST(SaveFolder, AReadOnlyFolderIsNotWritable) {
    EXPECT_FALSE(folderIsWritable("/proc")) << "a file system where no one makes files";
    if (geteuid() == 0) return;  // root writes into a folder of mode 0555 all the same
    test::TempFolder folder;
    const auto locked = folder.path() / "locked";
    std::filesystem::create_directory(locked);
    chmod(locked.c_str(), 0555);
    EXPECT_FALSE(folderIsWritable(locked));
    chmod(locked.c_str(), 0755);
}

TEST(ScreenshotFolder, PicturesThenTheUsualPlaceThenTheDataFolder) {
    test::TempFolder home;
    const std::string h = home.path().string();
    EXPECT_EQ(screenshotFolderFor({h, "", "/xdg/data", "/xdg/kuvat"}), "/xdg/kuvat");
    EXPECT_EQ(screenshotFolderFor({h, "", "/xdg/data", ""}), "/xdg/data/kolmurska") << "no ~/Pictures yet";
    EXPECT_EQ(screenshotFolderFor({h, "", "", "kuvat"}), home.path() / ".local/share/kolmurska");
    std::filesystem::create_directory(home.path() / "Pictures");
    EXPECT_EQ(screenshotFolderFor({h, "", "/xdg/data", ""}), home.path() / "Pictures");
    EXPECT_EQ(screenshotFolderFor({"", "", "", ""}), "");
}

}  // namespace
}  // namespace kol
