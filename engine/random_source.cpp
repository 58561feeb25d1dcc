/*
 * Turns a draw in [0, 1) into a whole number 1..k; draws come from a generator seeded anew from
 * the time of day, or from a fixed sequence that wraps.
 */
#include "engine/random_source.h"

#include <chrono>
#include <random>

namespace kol {

int RandomSource::pick(int k) {
    int n = 1 + static_cast<int>(k * draw());
    // A sequence value of 1.0 or more would give k + 1 or above; this keeps the result at k.
    return n > k ? k : n;
}

double ClockSeededRandom::draw() {
    using namespace std::chrono;
    auto sinceMidnight = system_clock::now().time_since_epoch() % hours(24);
    std::mt19937 generator(static_cast<std::uint32_t>(duration_cast<microseconds>(sinceMidnight).count()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

double SequenceRandom::draw() {
    if (values_.empty()) return 0.0;
    double value = values_[next_ % values_.size()];
    ++next_;
    return value;
}

}  // namespace kol
