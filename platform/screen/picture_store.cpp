/*
 * Serves decoded BMPs by media path. find resolves the path and reports failures. picture checks
 * the file's Entry and decodes only when the file's time or size changed or nobody holds the
 * picture any longer; keep then gives it a cache reference and a new use stamp. After a picture is
 * handed out, the cache drops its references oldest first, counting only pictures that the cache
 * alone holds. An Entry also remembers a decode failure, so an unchanged broken file is not read
 * again.
 */
#include "platform/screen/picture_store.h"

#include <algorithm>
#include <vector>

#include "platform/screen/bmp_decoder.h"
#include "platform/utf8.h"

namespace kol {

namespace fs = std::filesystem;

namespace {

std::size_t bytesOf(const Surface& picture) { return picture.pixels.size() * sizeof(Pixel); }

// use_count 1 means the cache's own shared_ptr is the only holder.
bool onlyCached(const std::shared_ptr<const Surface>& kept) { return kept && kept.use_count() == 1; }

}  // namespace

PictureStore::PictureStore(MediaIndex& index, MediaReporter report, std::size_t cacheBytes)
    : index_(index), report_(std::move(report)), cacheBytes_(cacheBytes) {}

bool PictureStore::load(Surface& target, const std::string& relativePath) {
    std::shared_ptr<const Surface> picture = find(relativePath);
    if (!picture) {
        target.clear();
        return false;
    }
    target = *picture;
    picture.reset();  // a copy was taken: only the cache holds the picture now
    // The picture just loaded now counts against the bound, but it has the newest use stamp, so it
    // is released last.
    releaseLeastRecentlyUsedUntilWithinBound();
    return true;
}

std::shared_ptr<const Surface> PictureStore::share(const std::string& relativePath) {
    std::shared_ptr<const Surface> picture = find(relativePath);
    if (picture) releaseLeastRecentlyUsedUntilWithinBound();  // the caller's hold counts
    return picture;
}

std::shared_ptr<const Surface> PictureStore::find(const std::string& relativePath) {
    const fs::path file = index_.resolve(relativePath);
    if (file.empty()) {
        // An unresolved path is reported as missing when it splits as a media path, and as an
        // invalid path otherwise.
        fail(relativePath, MediaIndex::split(relativePath) ? kMediaFileMissing : "kelvoton polku");
        return nullptr;
    }
    std::string reason;
    std::shared_ptr<const Surface> found = picture(file, reason);
    if (!found) fail(relativePath, reason);
    return found;
}

std::shared_ptr<const Surface> PictureStore::picture(const fs::path& file, std::string& reason) {
    std::error_code timeError, sizeError;
    const auto modified = fs::last_write_time(file, timeError);
    const auto size = fs::file_size(file, sizeError);
    Entry& entry = entries_[file];
    const bool unchanged =
        !timeError && !sizeError && entry.read && entry.modified == modified && entry.size == size;
    // lock yields the picture while the cache or any caller still holds it, even after it left the
    // cache.
    std::shared_ptr<const Surface> found = unchanged ? entry.seen.lock() : nullptr;
    // Decodes unless the picture is still alive or the file is known to be broken at this time and
    // size. After decoding, entry.reason stays empty on success and holds the decoder's message on
    // failure.
    if (!found && !(unchanged && !entry.reason.empty())) {
        entry.kept.reset();
        entry.modified = modified;
        entry.size = size;
        entry.read = true;
        entry.reason.clear();
        auto decoded = std::make_shared<Surface>();
        if (loadBmpFile(file, *decoded, entry.reason)) found = std::move(decoded);
        entry.seen = found;
    }
    reason = entry.reason;
    if (found) keep(entry, found);
    return found;
}

void PictureStore::keep(Entry& entry, std::shared_ptr<const Surface> picture) {
    entry.lastUse = ++uses_;
    // A picture larger than the whole bound is handed out but never kept. One already kept is not
    // replaced.
    if (entry.kept || bytesOf(*picture) > cacheBytes_) return;
    entry.kept = std::move(picture);
}

std::size_t PictureStore::cachedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [file, entry] : entries_) {
        if (onlyCached(entry.kept)) bytes += bytesOf(*entry.kept);
    }
    return bytes;
}

void PictureStore::releaseLeastRecentlyUsedUntilWithinBound() {
    std::vector<Entry*> kept;
    std::size_t bytes = 0;
    for (auto& [file, entry] : entries_) {
        if (!onlyCached(entry.kept)) continue;
        kept.push_back(&entry);
        bytes += bytesOf(*entry.kept);
    }
    if (bytes <= cacheBytes_) return;
    // Sorted by use stamp, oldest first, so the least recently used are released until the total
    // fits.
    std::sort(kept.begin(), kept.end(), [](const Entry* a, const Entry* b) { return a->lastUse < b->lastUse; });
    for (Entry* oldest : kept) {
        if (bytes <= cacheBytes_) break;
        bytes -= bytesOf(*oldest->kept);
        oldest->kept.reset();
    }
}

void PictureStore::fail(const std::string& relativePath, const std::string& reason) {
    if (report_) report_(relativePath, mediaProblemLine("kuvaa ei voi lukea", relativePath, reason));
}

}  // namespace kol
