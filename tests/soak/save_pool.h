#pragma once
// Saved games the game itself wrote at random moments (F2), kept aside in a few files so that
// a later load (F3) can bring back a room and a moment other than the present one.
#include <cstddef>
#include <filesystem>
#include <random>

namespace kol::soak {

class SavePool {
public:
    SavePool(std::filesystem::path folder, std::size_t slots);

    // Copies the game's save into a slot, the oldest one once all are full.
    void keep(const std::filesystem::path& savedGame);
    std::size_t kept() const { return kept_; }
    // Copies a kept save, chosen by `rng`, over the game's save; false when none is kept.
    bool putInPlace(const std::filesystem::path& savedGame, std::mt19937_64& rng) const;

private:
    std::filesystem::path slot(std::size_t n) const;

    std::filesystem::path folder_;
    std::size_t slots_;
    std::size_t kept_ = 0;  // saves kept so far; the next goes to slot kept_ % slots_
};

}  // namespace kol::soak
