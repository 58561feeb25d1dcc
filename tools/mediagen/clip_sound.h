#pragma once
// Sound effects and jingles for the cut-scene clips, made with the game's synthesizer.
#include <cstdint>
#include <vector>

#include "tools/mediagen/synth.h"

namespace mediagen::clip {

// A silent stereo track at the clips' sample rate.
synth::StereoBuffer soundBed(double seconds);

// A band of noise whose centre glides from `fromHz` to `toHz` and dies away: page turns,
// whooshes, sliding doors, a record scratch, a flash's pop.
struct NoiseBand {
    double start, length, fromHz, toHz, gain;
    double attack = 0.01;
    std::uint64_t seed = 1;
    double pan = 0;
};
void addNoise(synth::StereoBuffer& bed, const NoiseBand& band);

// Single notes with a ready-made timbre.
enum class Tone { Bell, Beep, Boing, Buzz, Pluck, Whistle };
void addTone(synth::StereoBuffer& bed, Tone tone, double start, double midi, double length, double gain = 1.0,
             double bend = 0);

void addFootsteps(synth::StereoBuffer& bed, double start, int count, double interval, std::uint64_t seed);
void addBoo(synth::StereoBuffer& bed, double start, double length);
void addCheer(synth::StereoBuffer& bed, double start, double length, std::uint64_t seed);

// The band's rock riff (power chords, bass and drums), `bars` long from `start`.
void addBandRiff(synth::StereoBuffer& bed, double start, int bars, double gain);

// The finished track: every clip at the same loudness, peaks kept below full scale.
std::vector<std::int16_t> finishSound(const synth::StereoBuffer& bed);

}  // namespace mediagen::clip
