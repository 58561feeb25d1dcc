#pragma once
// Pictures by media path: resolves the path, decodes the BMP (through a cache keyed by the
// real file, its modification time and size, so a changed file is read again) and reports
// every failure with the file's path.
//
// The cache is bounded: the least recently used pictures leave it first. Only pictures that
// nobody else holds count against the bound (one still held costs nothing to keep), so shared
// pictures in use, the panel's icons, never push out a room's figure frames. A picture that
// left the cache but is still held elsewhere is handed out again rather than decoded twice.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/files/media_index.h"
#include "platform/media_reporter.h"
#include "platform/screen/surface.h"

namespace kol {

class PictureStore {
public:
    // Decoded pixels kept by default beside those held elsewhere. What the screen shows now
    // (the room, the hero's and each figure's frame, the panel) the game holds itself; the
    // cache keeps the frames that come next (the rest of a figure's loop, the hero's steps).
    // Reading a picture again costs little: the headless walkthrough takes the same processor
    // time with 4 MB as with 24.
    static constexpr std::size_t kCacheBytes = std::size_t(6) << 20;

    PictureStore(MediaIndex& index, MediaReporter report, std::size_t cacheBytes = kCacheBytes);

    // On failure the target is emptied and false returned.
    bool load(Surface& target, const std::string& relativePath);
    // The decoded picture itself, without a copy; null on failure (reported as by load).
    std::shared_ptr<const Surface> share(const std::string& relativePath);

    // Decoded pixels that only the cache holds now: within its bound after each load, and
    // after each share while the picture shared is held.
    std::size_t cachedBytes() const;

private:
    struct Entry {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        bool read = false;                    // decoded (or found broken) at this time and size
        std::string reason;                   // why the file is broken; empty when it decoded
        std::shared_ptr<const Surface> kept;  // held by the cache
        std::weak_ptr<const Surface> seen;    // the decoded picture, while anyone holds it
        std::uint64_t lastUse = 0;
    };
    std::shared_ptr<const Surface> find(const std::string& relativePath);
    std::shared_ptr<const Surface> picture(const std::filesystem::path& file, std::string& reason);
    void keep(Entry& entry, std::shared_ptr<const Surface> picture);
    void releaseLeastRecentlyUsedUntilWithinBound();
    void fail(const std::string& relativePath, const std::string& reason);

    MediaIndex& index_;
    MediaReporter report_;
    std::size_t cacheBytes_;
    std::map<std::filesystem::path, Entry> entries_;
    std::uint64_t uses_ = 0;
};

}  // namespace kol
