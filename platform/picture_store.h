#pragma once
// Pictures by media path: resolves the path, decodes the BMP (through a cache keyed by the
// real file, its modification time and size, so a changed file is read again) and reports
// every failure with the file's path.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/media_index.h"
#include "platform/media_reporter.h"
#include "platform/surface.h"

namespace kol {

class PictureStore {
public:
    PictureStore(MediaIndex& index, MediaReporter report);

    // On failure the target is emptied and false returned.
    bool load(Surface& target, const std::string& relativePath);
    // The decoded picture itself, without a copy; null on failure (reported as by load).
    std::shared_ptr<const Surface> share(const std::string& relativePath);

    // Decoded pixels kept at most; past it the cache starts over.
    static constexpr std::size_t kCacheBytes = std::size_t(192) << 20;

private:
    struct Entry {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        std::shared_ptr<const Surface> picture;  // null when the file is broken
        std::string reason;
    };
    const Entry& decode(const std::filesystem::path& file, std::string& reason);
    void fail(const std::string& relativePath, const std::string& reason);

    MediaIndex& index_;
    MediaReporter report_;
    std::map<std::filesystem::path, Entry> cache_;
    std::size_t cachedBytes_ = 0;
};

}  // namespace kol
