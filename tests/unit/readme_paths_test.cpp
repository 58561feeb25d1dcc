// The README leads a newcomer to files by their paths (the layout, the frame's way to the
// screen, where a change goes): every path it names must still be there after a move.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "platform/files/whole_file.h"

namespace kol {
namespace {

// The paths under the repository's own folders that the text names; patterns such as
// `world/layout/<room>.h` or `backgrounds_*.cpp` stand for many files and are left out.
std::set<std::string> namedPaths(const std::string& text) {
    static const std::regex kPath(
        R"(\b(?:platform|engine|world|startup|tests|tools|bench|fuzz|dist|cmake|docs|scripts)/[^\s`'),;:]*)");
    std::set<std::string> paths;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPath); it != std::sregex_iterator(); ++it) {
        std::string path = it->str();
        while (!path.empty() && path.back() == '.') path.pop_back();
        if (path.find_first_of("<*[") == std::string::npos) paths.insert(path);
    }
    return paths;
}

TEST(ReadmePaths, NamesOnlyFilesAndFoldersThatExist) {
    const std::string readme = readSmallFile(KOL_SOURCE_DIR "/README.md").value_or("");
    ASSERT_FALSE(readme.empty()) << "README.md unreadable";
    const std::set<std::string> paths = namedPaths(readme);
    EXPECT_TRUE(paths.contains("platform/screen/frame_scaler.cpp")) << "the frame's way to the screen is described";
    for (const std::string& path : paths)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KOL_SOURCE_DIR) / path)) << path;
}

}  // namespace
}  // namespace kol
