/*
 * Keeps a ring of saved games in one folder: keep copies the game's save into slot kept_ % slots_,
 * overwriting the oldest once every slot is filled, and putInPlace copies one filled slot, drawn
 * by the caller's rng, back over the game's save.
 */
#include "tests/soak/save_pool.h"

#include <algorithm>

namespace kol::soak {

namespace fs = std::filesystem;

SavePool::SavePool(fs::path folder, std::size_t slots) : folder_(std::move(folder)), slots_(slots) {
    fs::create_directories(folder_);
}

fs::path SavePool::slot(std::size_t n) const { return folder_ / ("save" + std::to_string(n) + ".sav"); }

void SavePool::keep(const fs::path& savedGame) {
    // With 6 slots, the seventh save kept (kept_ 6) overwrites save0.sav.
    fs::copy_file(savedGame, slot(kept_ % slots_), fs::copy_options::overwrite_existing);
    ++kept_;
}

bool SavePool::putInPlace(const fs::path& savedGame, std::mt19937_64& rng) const {
    // Before the ring fills, only slots 0..kept_-1 exist, so the draw stays among them.
    const std::size_t filled = std::min(kept_, slots_);
    if (filled == 0) return false;
    const std::size_t n = std::uniform_int_distribution<std::size_t>(0, filled - 1)(rng);
    fs::copy_file(slot(n), savedGame, fs::copy_options::overwrite_existing);
    return true;
}

}  // namespace kol::soak
