#pragma once
// The game's clock over a real one that stands still while the game is paused (its window
// minimised or in the background): walking, speech and clips go on from where they stopped.
#include <cstdint>
#include <optional>

namespace kol {

class PauseClock {
public:
    // The game's time at the real time `realMs`: the real time less every pause so far.
    std::int64_t gameTime(std::int64_t realMs) const;
    // Pausing a paused clock, or going on with a running one, changes nothing.
    void pause(std::int64_t realMs);
    void resume(std::int64_t realMs);
    bool paused() const { return pausedAt_.has_value(); }

private:
    std::int64_t pausedTotal_ = 0;
    std::optional<std::int64_t> pausedAt_;
};

}  // namespace kol
