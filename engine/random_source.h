#pragma once
// The random draws of the game (the refusal line, the next music track). The game seeds
// from the time of day at every draw; tests inject their own sequence.
#include <cstddef>
#include <vector>

namespace kol {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number r with 0 <= r < 1.
    virtual double draw() = 0;
    // 1 + the whole part of k * r: 1..k.
    int pick(int k);
};

// Seeds a generator from the time of day anew at every draw.
class ClockSeededRandom : public RandomSource {
public:
    double draw() override;
};

// A fixed sequence for tests, repeated from the start when it runs out.
class SequenceRandom : public RandomSource {
public:
    explicit SequenceRandom(std::vector<double> values) : values_(std::move(values)) {}
    double draw() override;

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace kol
