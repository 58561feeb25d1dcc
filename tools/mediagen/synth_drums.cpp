// Drum hits: a pitch-swept tone and a band of filtered noise, each with its own decay.
#include <algorithm>
#include <cmath>

#include "tools/mediagen/synth.h"
#include "tools/mediagen/synth_detail.h"

namespace mediagen::synth {

namespace {

// One row per drum. The tone is a sine whose frequency falls exponentially from toneStartHz
// towards toneEndHz (time constant pitchDecay) and whose level decays with toneDecay. The noise is
// band-limited between the two cutoffs and has its own envelope. `length` is how many seconds are
// rendered.
struct DrumRecipe {
    Drum drum;
    double toneStartHz, toneEndHz, pitchDecay, toneDecay, toneGain;
    double noiseAttack, noiseDecay, noiseHighpassHz, noiseLowpassHz, noiseGain;
    int bursts;  // a clap is a few quick noise bursts
    double length, pan;
};

// Rows with toneGain 0 skip the tone branch entirely, so their tone fields are never read. Each of
// the eight Drum values has exactly one row.
constexpr DrumRecipe kRecipes[] = {
    {Drum::Kick, 160, 46, 0.035, 0.30, 1.00, 0, 0.006, 1500, 8000, 0.35, 1, 0.55, 0.0},
    {Drum::Snare, 230, 180, 0.020, 0.09, 0.45, 0, 0.140, 1200, 9000, 0.80, 1, 0.40, 0.05},
    {Drum::ClosedHat, 0, 0, 1, 1, 0, 0, 0.035, 7000, 16000, 0.50, 1, 0.12, 0.25},
    {Drum::OpenHat, 0, 0, 1, 1, 0, 0, 0.220, 6500, 16000, 0.45, 1, 0.60, 0.25},
    {Drum::Crash, 0, 0, 1, 1, 0, 0, 1.100, 4000, 14000, 0.50, 1, 2.50, -0.30},
    {Drum::Shaker, 0, 0, 1, 1, 0, 0.012, 0.045, 5000, 11000, 0.35, 1, 0.14, 0.35},
    {Drum::Rim, 1700, 1600, 0.010, 0.020, 0.45, 0, 0.010, 3000, 12000, 0.30, 1, 0.10, -0.10},
    {Drum::Clap, 0, 0, 1, 1, 0, 0, 0.110, 1100, 5500, 0.90, 3, 0.40, -0.05},
};

// A linear search on the drum field, so the rows can be in any order.
const DrumRecipe& recipeFor(Drum drum) {
    return *std::find_if(std::begin(kRecipes), std::end(kRecipes), [&](const DrumRecipe& r) { return r.drum == drum; });
}

// Restarts the envelope every 11 ms, up to `bursts` times, then lets the last burst decay freely.
// For the clap's 3 bursts: t = 0.025 gives burst 2 with since = 0.003, and t = 0.05 still gives
// burst 2 with since = 0.028. With one burst, `since` is simply t.
double noiseEnvelope(const DrumRecipe& r, double t) {
    constexpr double kBurstGap = 0.011;
    const int burst = std::min(r.bursts - 1, static_cast<int>(t / kBurstGap));
    const double since = t - burst * kBurstGap;
    // Only the shaker has a nonzero attack (12 ms linear). The others start at full level.
    const double attack = r.noiseAttack > 0 ? std::min(1.0, since / r.noiseAttack) : 1.0;
    return attack * std::exp(-since / r.noiseDecay);
}

}  // namespace

void renderDrum(StereoBuffer& into, Drum drum, double start, double velocity, std::uint64_t seed) {
    const DrumRecipe& r = recipeFor(drum);
    const int rate = into.rate;
    // The hit covers `length` seconds from its start frame, cut off at the buffer's end. A
    // negative start is clamped to frame 0.
    const auto first = static_cast<std::size_t>(std::max(0.0, start * rate));
    const auto last = std::min(into.frames(), first + static_cast<std::size_t>(r.length * rate));
    const double highpass = onePoleCoefficient(r.noiseHighpassHz, rate);
    const double lowpass = onePoleCoefficient(r.noiseLowpassHz, rate);
    const PanGains pan = panGains(r.pan);
    Noise noise(seed);
    double phase = 0, low = 0, band = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        double v = 0;
        if (r.toneGain > 0) {
            const double hz = r.toneEndHz + (r.toneStartHz - r.toneEndHz) * std::exp(-t / r.pitchDecay);
            // Phase is accumulated in cycles (0..1) rather than computed from t, so the falling
            // pitch never makes the waveform jump.
            phase = std::fmod(phase + hz / rate, 1.0);
            v += r.toneGain * std::sin(6.283185307179586 * phase) * std::exp(-t / r.toneDecay);
        }
        const double white = noise.next();
        // `low` follows the noise through a low-pass at the high-pass cutoff. `white - low` is
        // therefore the high-passed noise, and `band` low-passes that again at the upper cutoff.
        // For the kick, this keeps roughly 1500..8000 Hz.
        low += highpass * (white - low);
        band += lowpass * ((white - low) - band);
        v += r.noiseGain * band * noiseEnvelope(r, t);
        // A short fade at the end keeps long tails from clicking when they are cut.
        const double fade = std::min(1.0, static_cast<double>(last - i) / (0.005 * rate));
        const auto out = static_cast<float>(v * velocity * fade);
        into.left[i] += out * pan.left;
        into.right[i] += out * pan.right;
    }
}

}  // namespace mediagen::synth
