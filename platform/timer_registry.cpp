/*
 * Keeps non-owning Timer pointers in registration order without duplicates. due() and nextWakeUp()
 * scan the whole list on each call. fireIfDue checks the timer again before firing, because a
 * pointer taken from due() may point to a timer removed since.
 */
#include "platform/timer_registry.h"

#include <algorithm>

namespace kol {

void TimerRegistry::add(Timer& timer) {
    if (!contains(&timer)) timers_.push_back(&timer);
}

void TimerRegistry::remove(Timer& timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

bool TimerRegistry::contains(const Timer* timer) const {
    return std::find(timers_.begin(), timers_.end(), timer) != timers_.end();
}

std::vector<Timer*> TimerRegistry::due(std::int64_t now) const {
    std::vector<Timer*> result;
    for (Timer* t : timers_) {
        if (t->ticking() && t->deadline() <= now) result.push_back(t);
    }
    // The stable sort keeps registration order among timers with equal deadlines.
    std::stable_sort(result.begin(), result.end(),
                     [](const Timer* a, const Timer* b) { return a->deadline() < b->deadline(); });
    return result;
}

std::optional<std::int64_t> TimerRegistry::nextWakeUp() const {
    std::optional<std::int64_t> next;
    for (Timer* t : timers_) {
        // Unwanted timers are skipped only here; due() still returns them once their deadline
        // passes.
        if (!t->ticking() || (t->wanted && !t->wanted())) continue;
        if (!next || t->deadline() < *next) next = t->deadline();
    }
    return next;
}

bool TimerRegistry::fireIfDue(Timer* timer, std::int64_t now) {
    if (!contains(timer) || !timer->ticking() || timer->deadline() > now) return false;
    timer->fire();
    return true;
}

}  // namespace kol
