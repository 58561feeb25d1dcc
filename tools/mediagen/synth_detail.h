#pragma once
// Helpers shared by the synthesizer's source files.
#include <cstdint>

namespace mediagen::synth {

struct PanGains {
    float left, right;
};

// Constant-power panning: -1 left, 0 centre, 1 right.
PanGains panGains(double pan);

// Coefficient a of the one-pole low-pass y += a * (x - y).
double onePoleCoefficient(double cutoffHz, int rate);

// White noise in -1..1 from a seed (xorshift64*), cheap enough for every sample.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 2654435761u + 0x9E3779B97F4A7C15ULL) {}
    double next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t v = state_ * 0x2545F4914F6CDD1DULL;
        return static_cast<double>(v >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    std::uint64_t state_;
};

}  // namespace mediagen::synth
