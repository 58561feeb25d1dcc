#pragma once
// Songs written as text: melody bars of note names, chord symbols per bar, and bass, comping,
// arpeggio and drum patterns that the arranger plays over the chords.
#include <string>
#include <vector>

#include "tools/mediagen/synth.h"

namespace mediagen::music {

enum class DrumMode { Full, Light, None };

struct Section {
    // Chord symbols, one token per bar; "F,G" splits a bar evenly. The bar count is theirs.
    std::string chords;
    // One string per bar of space-separated steps: a note ("C5", "F#4", "Bb3"), "-" to hold
    // the previous note (also across bars) or "." to rest. Empty: the lead rests.
    std::vector<std::string> melody;
    DrumMode drums = DrumMode::Full;
    bool fill = false;      // a snare fill in the last bar
    bool crash = false;     // a cymbal on the first beat
    bool arpeggio = false;  // the arpeggio voice plays over this section
};

struct Style {
    double bpm = 120;
    int melodySteps = 8;  // steps per bar of the melody strings
    double swing = 0;     // delay of the off-beat eighths, as a fraction of an eighth
    synth::Instrument lead, bass, comp, arp;
    double leadEcho = 0;  // wet level of a dotted-quarter echo on the lead
    // Eight tokens per bar. Bass: R 3 5 7 (chord tones), 8 (root an octave up), L (the fifth
    // below the root), - hold, . rest. Comping: x hit, - hold, . rest.
    std::string bassPattern = "R - - - 5 - - -";
    std::string compPattern = "x - - - x - - -";
    // Sixteen tokens per bar: an index into the chord's tones (0-3), or "." to rest.
    std::string arpPattern = "0 1 2 1 0 1 2 1 0 1 2 1 0 1 2 1";
    // Sixteen characters per bar: X accent, x hit, g ghost, . nothing.
    std::string kick = "x.......x.......";
    std::string snare = "....x.......x...";
    std::string hat = "x.x.x.x.x.x.x.x.";
    std::string fillSnare = "....x...x.xxXxXX";
    synth::Drum hatDrum = synth::Drum::ClosedHat;
    synth::Drum snareDrum = synth::Drum::Snare;
    double drumGain = 1.0;
};

struct Song {
    Style style;
    std::vector<Section> sections;
    // A last chord with kick and cymbal on the downbeat after the final bar, then its ring.
    double tailSeconds = 3.0;
};

double songSeconds(const Song& song);

synth::StereoBuffer renderSong(const Song& song, int sampleRate);

// Note name to MIDI number ("A4" = 69); throws std::invalid_argument on a bad name.
int parseNote(const std::string& name);
// Chord symbol to MIDI root (octave 4) and intervals; throws std::invalid_argument.
struct Chord {
    int root = 60;
    std::vector<int> intervals;
};
Chord parseChord(const std::string& symbol);

}  // namespace mediagen::music
