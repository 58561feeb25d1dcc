/*
 * Turns media paths into decoded pictures. share resolves the path through the MediaIndex, decode
 * returns a cached Entry or reads the BMP anew, and fail hands each failure to the reporter. load
 * copies the shared picture into the caller's surface. Failed decodes are cached too, together
 * with their reason, so an unchanged broken file is not read again and its reason is still
 * reported.
 */
#include "platform/picture_store.h"

#include "platform/bmp_decoder.h"
#include "platform/utf8.h"

namespace kol {

namespace fs = std::filesystem;

PictureStore::PictureStore(MediaIndex& index, MediaReporter report) : index_(index), report_(std::move(report)) {}

bool PictureStore::load(Surface& target, const std::string& relativePath) {
    const std::shared_ptr<const Surface> picture = share(relativePath);
    // The target is cleared, not left holding an older picture.
    if (!picture) {
        target.clear();
        return false;
    }
    target = *picture;
    return true;
}

std::shared_ptr<const Surface> PictureStore::share(const std::string& relativePath) {
    const fs::path file = index_.resolve(relativePath);
    if (file.empty()) {
        // A path that MediaIndex::split accepts but that names no file is reported as missing; one
        // it cannot split gets its own reason.
        fail(relativePath, MediaIndex::split(relativePath) ? kMediaFileMissing : "kelvoton polku");
        return nullptr;
    }
    std::string reason;
    const Entry& entry = decode(file, reason);
    if (!entry.picture) fail(relativePath, reason);
    return entry.picture;
}

const PictureStore::Entry& PictureStore::decode(const fs::path& file, std::string& reason) {
    std::error_code timeError, sizeError;
    const auto modified = fs::last_write_time(file, timeError);
    const auto size = fs::file_size(file, sizeError);
    // When the time or size cannot be read, a cached entry is never reused, so the file is decoded
    // on every call.
    const bool known = !timeError && !sizeError;
    if (auto it = cache_.find(file); known && it != cache_.end() && it->second.modified == modified &&
                                     it->second.size == size) {
        reason = it->second.reason;
        return it->second;
    }

    Entry fresh{modified, size, nullptr, {}};
    auto picture = std::make_shared<Surface>();
    if (loadBmpFile(file, *picture, fresh.reason)) fresh.picture = std::move(picture);
    reason = fresh.reason;
    const std::size_t bytes = fresh.picture ? fresh.picture->pixels.size() * sizeof(Pixel) : 0;
    // The whole cache is dropped, not just its oldest entries; pictures already handed out through
    // share stay alive through their own shared pointers.
    if (cachedBytes_ + bytes > kCacheBytes) {
        cache_.clear();
        cachedBytes_ = 0;
    }
    // A stale entry for the same file gives back its bytes first, so each file is counted once in
    // cachedBytes_.
    if (auto old = cache_.find(file); old != cache_.end() && old->second.picture)
        cachedBytes_ -= old->second.picture->pixels.size() * sizeof(Pixel);
    cachedBytes_ += bytes;
    // std::map keeps its nodes in place when others are inserted, and share copies the pointer out
    // before any later decode can clear the map.
    return cache_[file] = std::move(fresh);
}

void PictureStore::fail(const std::string& relativePath, const std::string& reason) {
    if (report_) report_(relativePath, mediaProblemLine("kuvaa ei voi lukea", relativePath, reason));
}

}  // namespace kol
