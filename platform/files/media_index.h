#pragma once
// Resolves the game's relative backslash media paths ("ANIM\0.BMP", "background\yökartta.bmp")
// against the program folder, each component matched without regard to case. Directory
// listings are cached; a directory is listed again when a name is not found in it.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kol {

class MediaIndex {
public:
    explicit MediaIndex(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The real file or folder, or an empty path when it does not exist or the path tries to
    // leave the root (absolute paths, drive letters, ".." components).
    std::filesystem::path resolve(const std::string& relativePath);

    // The path's components, or nothing when the path is not an allowed relative path.
    static std::optional<std::vector<std::string>> split(const std::string& relativePath);

private:
    struct Listing {
        std::set<std::string> exact;
        std::map<std::string, std::string> folded;  // folded name -> first real name
    };
    const Listing* listing(const std::filesystem::path& dir, bool refresh);
    std::optional<std::string> findEntry(const std::filesystem::path& dir, const std::string& name);

    std::filesystem::path root_;
    std::map<std::filesystem::path, Listing> listings_;
};

}  // namespace kol
