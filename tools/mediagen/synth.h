#pragma once
// A small deterministic synthesizer: band-limited oscillators with envelopes and a low-pass
// filter, noise drums, a stereo echo and a mastering stage that evens out loudness.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mediagen::synth {

// Float stereo mix, samples roughly in -1..1 before mastering.
struct StereoBuffer {
    StereoBuffer(double seconds, int sampleRate);
    std::vector<float> left, right;
    int rate;

    std::size_t frames() const { return left.size(); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
    // Adds `other` scaled by `gain`, its first frame at `startSeconds`.
    void mixIn(const StereoBuffer& other, float gain, double startSeconds = 0);
};

enum class Wave { Sine, Triangle, Square, Saw, Organ };

struct Envelope {
    double attack = 0.005, decay = 0.15, sustain = 0.6, release = 0.08;  // seconds / level
};

struct Instrument {
    Wave wave = Wave::Square;
    Envelope env;
    double gain = 0.2;
    double pan = 0.0;             // -1 left .. 1 right
    double pulseWidth = 0.5;      // Square only
    double cutoffHz = 12000;      // one-pole low-pass
    double cutoffSweepHz = 0;     // extra cutoff at the note's start, fading with the decay
    double detuneCents = 0;       // a second oscillator this far above, for a fuller tone
    double vibratoCents = 0;
    double vibratoHz = 5.5;
    double vibratoDelay = 0.25;   // seconds before the vibrato sets in
};

struct Note {
    double start;   // seconds
    double length;  // seconds the key is held; the release follows
    double midi;    // 69 = A4 = 440 Hz
    double velocity = 1.0;
    double bend = 0;  // semitones the pitch slides by over the held length
};

double midiToHz(double midi);

void renderNote(StereoBuffer& into, const Instrument& instrument, const Note& note);

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Crash, Shaker, Rim, Clap };

// `seed` makes each hit's noise its own but repeatable.
void renderDrum(StereoBuffer& into, Drum drum, double start, double velocity, std::uint64_t seed);

// Ping-pong echo: the delayed signal alternates between the two channels.
void addEcho(StereoBuffer& buffer, double delaySeconds, double feedback, double wet);

// Scales the mix to the given RMS level (dBFS over both channels), rounds off peaks above a
// soft knee so nothing exceeds `ceilingDb`, and returns interleaved 16-bit stereo samples.
std::vector<std::int16_t> master(const StereoBuffer& mix, double targetRmsDb, double ceilingDb);

// A canonical 44-byte-header PCM WAV file of interleaved 16-bit samples.
std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& interleaved, int sampleRate, int channels);

}  // namespace mediagen::synth
