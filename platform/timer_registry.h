#pragma once
// The timers of a platform in registration order, and which of them are due.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/toolkit.h"

namespace kol {

class TimerRegistry {
public:
    void add(Timer& timer);
    void remove(Timer& timer);
    bool contains(const Timer* timer) const;
    const std::vector<Timer*>& all() const { return timers_; }

    // Ticking timers whose deadline is at or before `now`, by deadline, ties in
    // registration order.
    std::vector<Timer*> due(std::int64_t now) const;
    // The earliest deadline worth waking up for: ticking timers whose `wanted` is not false.
    std::optional<std::int64_t> nextWakeUp() const;
    // Delivers the tick if the timer still exists, ticks and is due (an earlier handler of
    // the same yield may have stopped, restarted or destroyed it). True when it fired.
    bool fireIfDue(Timer* timer, std::int64_t now);

private:
    std::vector<Timer*> timers_;
};

}  // namespace kol
