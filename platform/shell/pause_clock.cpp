/*
 * Game time is real time, frozen at the pause's start while paused, less the summed lengths of all
 * finished pauses.
 */
#include "platform/shell/pause_clock.h"

#include <algorithm>

namespace kol {

std::int64_t PauseClock::gameTime(std::int64_t realMs) const {
    return (pausedAt_ ? std::min(realMs, *pausedAt_) : realMs) - pausedTotal_;
}

void PauseClock::pause(std::int64_t realMs) {
    if (!pausedAt_) pausedAt_ = realMs;
}

void PauseClock::resume(std::int64_t realMs) {
    if (!pausedAt_) return;
    // A resume time earlier than the pause adds nothing.
    pausedTotal_ += std::max<std::int64_t>(realMs - *pausedAt_, 0);
    pausedAt_.reset();
}

}  // namespace kol
