/*
 * Builds the clips' sound tracks by summing effects into one stereo buffer: a caller gets a silent
 * buffer from soundBed, adds noise bands, tones, footsteps, crowd sounds and the band riff at
 * chosen start times, and finally passes the buffer to finishSound for 16-bit samples. Noise bands
 * are white noise through two one-pole filters whose corners glide over time. Tones look up a
 * fixed instrument per Tone. The crowd effects build on addNoise and addTone with seeded
 * generators, so a given seed gives the same sound on every run.
 */
#include "tools/mediagen/clip_sound.h"

#include <algorithm>
#include <cmath>

#include "tools/mediagen/clip_encoder.h"
#include "tools/mediagen/draw.h"
#include "tools/mediagen/music_score.h"
#include "tools/mediagen/synth_detail.h"

namespace mediagen::clip {

using synth::Instrument;
using synth::Wave;

// Using kAudioRate here keeps every later effect at the rate the encoder is given.
synth::StereoBuffer soundBed(double seconds) { return synth::StereoBuffer(seconds, kAudioRate); }

// Covers samples from start*rate up to (start+length)*rate, cut at the buffer's end; at 22050 Hz,
// start 1.6 and length 0.8 cover samples 35280 to 52920, and a band starting past the end adds
// nothing.
void addNoise(synth::StereoBuffer& bed, const NoiseBand& band) {
    const int rate = bed.rate;
    const auto first = static_cast<std::size_t>(band.start * rate);
    const auto last = std::min(bed.frames(), static_cast<std::size_t>((band.start + band.length) * rate));
    const synth::PanGains pan = synth::panGains(band.pan);
    synth::Noise noise(band.seed);
    double low = 0, bandpassed = 0, highCoefficient = 0, lowCoefficient = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        const double u = t / band.length;
        // The filter corners are recomputed only every 16 samples. The first pass has i == first,
        // so the zeroed coefficients are set before use. The centre glides exponentially: from 700
        // to 2200 Hz it reaches about 1241 Hz halfway.
        if (((i - first) & 15) == 0) {
            const double centre = band.fromHz * std::pow(band.toHz / band.fromHz, u);
            highCoefficient = synth::onePoleCoefficient(centre * 0.7, rate);
            lowCoefficient = synth::onePoleCoefficient(centre * 1.4, rate);
        }
        const double white = noise.next();
        // `low` follows the noise with a corner at 0.7 x centre, so white - low keeps what lies
        // above it. The next line smooths that with a corner at 1.4 x centre, leaving a band
        // between the two.
        low += highCoefficient * (white - low);
        bandpassed += lowCoefficient * ((white - low) - bandpassed);
        // Rises linearly over `attack` seconds, e.g. half level at 0.005 s with attack 0.01. The
        // (1 - u)^1.2 factor then falls to zero at the band's end.
        const double envelope = std::min(1.0, t / band.attack) * std::pow(1.0 - u, 1.2);
        const auto v = static_cast<float>(bandpassed * envelope * band.gain);
        bed.left[i] += v * pan.left;
        bed.right[i] += v * pan.right;
    }
}

namespace {

struct ToneRecipe {
    Tone tone;
    Instrument instrument;
};

// Every Tone needs exactly one row here, because addTone dereferences the search result without
// checking for the end.
const ToneRecipe kTones[] = {
    {Tone::Bell, Instrument{Wave::Sine, {0.002, 0.6, 0.0, 0.4}, 0.3}},
    {Tone::Beep, Instrument{Wave::Square, {0.002, 0.05, 0.9, 0.02}, 0.15, 0.0, 0.5, 3000}},
    {Tone::Boing, Instrument{Wave::Sine, {0.002, 0.3, 0.4, 0.1}, 0.35, 0.0, 0.5, 12000, 0, 0, 60, 12, 0}},
    {Tone::Buzz, Instrument{Wave::Saw, {0.01, 0.1, 0.8, 0.05}, 0.2, 0.0, 0.5, 900}},
    {Tone::Pluck, Instrument{Wave::Triangle, {0.002, 0.15, 0.1, 0.1}, 0.3}},
    {Tone::Whistle, Instrument{Wave::Sine, {0.05, 0.3, 0.8, 0.1}, 0.2, 0.0, 0.5, 12000, 0, 0, 20, 6, 0.1}},
};

}  // namespace

void addTone(synth::StereoBuffer& bed, Tone tone, double start, double midi, double length, double gain, double bend) {
    const ToneRecipe& recipe =
        *std::find_if(std::begin(kTones), std::end(kTones), [&](const ToneRecipe& r) { return r.tone == tone; });
    synth::renderNote(bed, recipe.instrument, {start, length, midi, gain, bend});
}

void addFootsteps(synth::StereoBuffer& bed, double start, int count, double interval, std::uint64_t seed) {
    for (int i = 0; i < count; ++i) {
        const double at = start + i * interval;
        addNoise(bed, {at, 0.09, 320, 160, 0.9, 0.004, seed + static_cast<std::uint64_t>(i), i % 2 ? 0.2 : -0.2});
        synth::renderDrum(bed, synth::Drum::Kick, at, 0.12, seed + 100 + static_cast<std::uint64_t>(i));
    }
}

void addBoo(synth::StereoBuffer& bed, double start, double length) {
    // Voices of a crowd, each a little off the others in pitch, place and wobble.
    constexpr double kPitches[] = {48, 50, 52, 53, 55, 57};
    for (std::size_t i = 0; i < std::size(kPitches); ++i) {
        // Pans spread from -0.8 in steps of 0.32 (-0.8, -0.48, -0.16, 0.16, 0.48, 0.8). Onsets are
        // staggered by 0.05 s and vibrato rates run from 4.0 to 6.0 Hz.
        Instrument voice{Wave::Saw, {0.15, 0.5, 0.8, 0.3}, 0.12, -0.8 + 0.32 * static_cast<double>(i), 0.5, 700};
        voice.vibratoCents = 30;
        voice.vibratoHz = 4.0 + 0.4 * static_cast<double>(i);
        voice.vibratoDelay = 0;
        synth::renderNote(bed, voice, {start + 0.05 * static_cast<double>(i), length, kPitches[i], 1.0, -3});
    }
    addNoise(bed, {start, length, 500, 300, 0.3, 0.2, 77});
}

// Noise bursts start at random gaps of 0.05 to 0.15 s until `length` is reached. A burst started
// near the end can run up to 0.8 s past it. The arguments are drawn in written order, so the
// whistle times that follow depend on how many bursts were drawn.
void addCheer(synth::StereoBuffer& bed, double start, double length, std::uint64_t seed) {
    Rng rng(seed);
    for (double at = start; at < start + length; at += rng.uniform(0.05, 0.15))
        addNoise(bed, {at, rng.uniform(0.3, 0.8), rng.uniform(1200, 2400), rng.uniform(1500, 3000),
                       rng.uniform(0.2, 0.45), 0.05, rng.next(), rng.uniform(-0.8, 0.8)});
    // Three whistles start somewhere in the first 70% of the span, each with bend 4.
    for (int i = 0; i < 3; ++i)
        addTone(bed, Tone::Whistle, start + rng.uniform(0, length * 0.7), rng.uniform(82, 88), 0.5, 0.6, 4);
}

// Splits `bars` into sections of up to four bars. Each section takes that many lick lines and the
// chord string of matching length: 2 bars give one section with chords "E5 E5", and 6 bars give a
// section of 4 and then one of 2. The last two section fields are true for the final and the first
// section.
void addBandRiff(synth::StereoBuffer& bed, double start, int bars, double gain) {
    music::Song riff;
    auto& s = riff.style;
    s.bpm = 132;
    s.lead = Instrument{Wave::Saw, {0.005, 0.2, 0.6, 0.06}, 0.3, 0.2, 0.5, 1800, 2500, 12};
    s.comp = Instrument{Wave::Saw, {0.005, 0.3, 0.7, 0.08}, 0.12, -0.3, 0.5, 1500, 1500, 15};
    s.bass = Instrument{Wave::Square, {0.004, 0.2, 0.6, 0.05}, 0.3, 0.0, 0.5, 500, 600};
    s.bassPattern = "R R R R R R 8 R";
    s.compPattern = "x - - x - - x -";
    s.kick = "X.....x.X.......";
    s.snare = "....X.......X...";
    s.hat = "x.x.x.x.x.x.x.x.";
    s.drumGain = 0.6;
    riff.tailSeconds = 1.5;
    const std::vector<std::string> lick = {"E4 . E4 G4 . E4 A4 G4", "E4 . E4 G4 . A4 B4 -", "C5 . C5 B4 . A4 G4 -",
                                           "D5 . D5 C5 . B4 A4 -"};
    for (int bar = 0; bar < bars; bar += 4) {
        const std::vector<std::string> melody(lick.begin(), lick.begin() + std::min(4, bars - bar));
        const char* chords[] = {"E5", "E5 E5", "E5 E5 C5", "E5 E5 C5 D5"};
        riff.sections.push_back({chords[melody.size() - 1], melody, music::DrumMode::Full, bar + 4 >= bars, bar == 0});
    }
    bed.mixIn(music::renderSong(riff, bed.rate), static_cast<float>(gain), start);
}

std::vector<std::int16_t> finishSound(const synth::StereoBuffer& bed) { return synth::master(bed, -20.0, -1.5); }

}  // namespace mediagen::clip
