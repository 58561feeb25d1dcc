// Pitched voices: oscillators, envelope, vibrato and filter.
#include <algorithm>
#include <cmath>

#include "tools/mediagen/synth.h"
#include "tools/mediagen/synth_detail.h"

namespace mediagen::synth {

// Twelve semitones per octave above or below A4. For example, 60 gives about 261.63 Hz, and
// fractional values give pitches between semitones.
double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Smooths the jump of a naive wave at its discontinuity (t: phase 0..1, dt: phase step).
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Phase runs from 0 to 1. The triangle goes from -1 at phase 0 up to 1 at phase 0.5. The saw's
// single edge is at the wrap. The square has a rising edge at 0 and a falling edge at pulseWidth;
// shifting the phase by 1 - pulseWidth moves the falling edge onto 0 so the same correction
// applies. The organ's harmonic weights 1, 0.5 and 0.25 sum to 1.75, so dividing by 1.75 keeps the
// peak within ±1.
double oscillator(Wave wave, double phase, double dt, double pulseWidth) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Triangle:
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Saw:
        return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    case Wave::Square: {
        double v = phase < pulseWidth ? 1.0 : -1.0;
        v += polyBlep(phase, dt);
        v -= polyBlep(std::fmod(phase + 1.0 - pulseWidth, 1.0), dt);
        return v;
    }
    case Wave::Organ:
        return (std::sin(kTwoPi * phase) + 0.5 * std::sin(2 * kTwoPi * phase) +
                0.25 * std::sin(3 * kTwoPi * phase)) / 1.75;
    }
    return 0.0;
}

// Level while the key is down: attack, then an exponential fall to the sustain level.
double heldLevel(const Envelope& env, double t) {
    // The attack is linear. After it, the part above sustain decays with time constant decay/4, so
    // after `decay` seconds only e^-4 ≈ 1.8% of it remains. With the defaults, the level is about
    // 0.607 by then.
    if (t < env.attack) return t / env.attack;
    return env.sustain + (1.0 - env.sustain) * std::exp(-(t - env.attack) * 4.0 / env.decay);
}

// The release falls linearly to zero over `release` seconds, starting from the level the note had
// at key-up. A note released mid-attack therefore fades from wherever it was, with no jump.
double envelopeLevel(const Envelope& env, double t, double held) {
    if (t <= held) return heldLevel(env, t);
    const double u = (t - held) / env.release;
    return u >= 1.0 ? 0.0 : heldLevel(env, held) * (1.0 - u);
}

}  // namespace

double onePoleCoefficient(double cutoffHz, int rate) {
    // The cutoff is capped at 45% of the rate (19845 Hz at 44100). For example, 12000 Hz at 44100
    // gives a = 1 - exp(-1.7097) ≈ 0.819.
    const double limited = std::min(cutoffHz, rate * 0.45);
    return 1.0 - std::exp(-kTwoPi * limited / rate);
}

PanGains panGains(double pan) {
    // Pan maps to an angle from 0 to π/2. At pan 0 the angle is π/4, so both gains are about
    // 0.707, and cos² + sin² = 1 keeps the power constant across positions. Pan -1 gives gains (1,
    // 0).
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kTwoPi / 8.0;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void renderNote(StereoBuffer& into, const Instrument& ins, const Note& note) {
    const int rate = into.rate;
    const auto first = static_cast<std::size_t>(std::max(0.0, note.start * rate));
    // The rendered span includes the release tail plus one extra frame, and stops at the buffer's
    // end.
    const auto last = std::min(into.frames(),
                               static_cast<std::size_t>((note.start + note.length + ins.env.release) * rate) + 1);
    const double baseHz = midiToHz(note.midi);
    const double detuneRatio = std::pow(2.0, ins.detuneCents / 1200.0);
    const PanGains pan = panGains(ins.pan);
    const double gain = ins.gain * note.velocity;
    // The second oscillator starts a quarter cycle ahead so the detuned pair does not begin in
    // phase.
    double phaseA = 0, phaseB = 0.25, filtered = 0, coefficient = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i) / rate - note.start;
        // The filter coefficient is recomputed only every 16 frames to save exp calls. Because i -
        // first is 0 on the first frame, the coefficient is always set before its first use.
        if (((i - first) & 15) == 0) {
            const double sweep = ins.cutoffSweepHz * std::exp(-t * 3.0 / ins.env.decay);
            coefficient = onePoleCoefficient(ins.cutoffHz + sweep, rate);
        }
        double hz = baseHz;
        // The bend ramps linearly in semitones over the held length, then holds. For example, a
        // bend of 2 at half the length raises the pitch by 2^(1/12).
        if (note.bend != 0) hz *= std::pow(2.0, note.bend * std::min(1.0, t / note.length) / 12.0);
        if (ins.vibratoCents > 0 && t > ins.vibratoDelay) {
            // The vibrato depth grows from zero to full over 0.25 s after the delay.
            const double depth = std::min(1.0, (t - ins.vibratoDelay) * 4.0) * ins.vibratoCents;
            hz *= std::pow(2.0, depth * std::sin(kTwoPi * ins.vibratoHz * t) / 1200.0);
        }
        const double dtA = hz / rate;
        double sample = oscillator(ins.wave, phaseA, dtA, ins.pulseWidth);
        if (ins.detuneCents != 0) {
            const double dtB = dtA * detuneRatio;
            // Averaging the two oscillators keeps the detuned sound at the same level as a single
            // oscillator.
            sample = 0.5 * (sample + oscillator(ins.wave, phaseB, dtB, ins.pulseWidth));
            phaseB = std::fmod(phaseB + dtB, 1.0);
        }
        phaseA = std::fmod(phaseA + dtA, 1.0);
        filtered += coefficient * (sample - filtered);
        const auto v = static_cast<float>(filtered * gain * envelopeLevel(ins.env, t, note.length));
        into.left[i] += v * pan.left;
        into.right[i] += v * pan.right;
    }
}

}  // namespace mediagen::synth
