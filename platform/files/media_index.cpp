/*
 * Maps a game-relative path to a real path under the root, one component at a time. `split`
 * refuses anything that could leave the root. Each component is then looked up in a cached listing
 * of its parent, exact name first, then by folded name. A miss lists the folder again once before
 * giving up, so files that appeared after the first listing are still found.
 */
#include "platform/files/media_index.h"

#include <system_error>

#include "platform/utf8.h"

namespace kol {

namespace fs = std::filesystem;

MediaIndex::MediaIndex(fs::path root) : root_(std::move(root)) {}

std::optional<std::vector<std::string>> MediaIndex::split(const std::string& relativePath) {
    if (relativePath.empty() || relativePath[0] == '\\' || relativePath[0] == '/') return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    // Ends a component: "..." fails the whole path, while empty and "." components are dropped, so
    // a//./b gives a and b.
    const auto flush = [&]() -> bool {
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : relativePath) {
        if (c == ':') return std::nullopt;  // drive letters and stream names
        if (c == '\0') return std::nullopt;
        if (c == '\\' || c == '/') {
            if (!flush()) return std::nullopt;
        } else {
            part += c;
        }
    }
    // The last component needs its own flush. A path of only separators and dots leaves no parts
    // and is refused.
    if (!flush() || parts.empty()) return std::nullopt;
    return parts;
}

const MediaIndex::Listing* MediaIndex::listing(const fs::path& dir, bool refresh) {
    if (auto found = listings_.find(dir); found != listings_.end() && !refresh) return &found->second;
    // A stale entry is removed first, so a listing that fails below leaves nothing cached and the
    // next lookup lists the folder again.
    listings_.erase(dir);
    Listing fresh;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        fresh.exact.insert(name);
        fresh.folded.emplace(foldCase(name), name);
    }
    if (ec) return nullptr;
    return &(listings_[dir] = std::move(fresh));
}

std::optional<std::string> MediaIndex::findEntry(const fs::path& dir, const std::string& name) {
    const std::string key = foldCase(name);
    // Checks the cached listing, then a fresh one. A name missing from both counts as absent.
    for (bool refresh : {false, true}) {
        const Listing* list = listing(dir, refresh);
        if (!list) return std::nullopt;
        if (list->exact.count(name)) return name;
        // When names differ only in case, the exact one wins. Otherwise `emplace` keeps the first
        // real name listed for that folded key.
        if (auto it = list->folded.find(key); it != list->folded.end()) return it->second;
    }
    return std::nullopt;
}

fs::path MediaIndex::resolve(const std::string& relativePath) {
    const auto parts = split(relativePath);
    if (!parts) return {};
    fs::path current = root_;
    for (const std::string& part : *parts) {
        const auto real = findEntry(current, part);
        if (!real) return {};
        // Appending the name as found on disk, not as asked, makes the returned path match the
        // real letter case.
        current /= *real;
    }
    return current;
}

}  // namespace kol
