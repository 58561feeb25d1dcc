// The game's four music tracks: three upbeat small-town tunes and a gentle ending tune.
#include <stdexcept>
#include <string>

#include "tools/mediagen/media_out.h"
#include "tools/mediagen/modules.h"
#include "tools/mediagen/music_score.h"

namespace mediagen {

namespace {

using music::DrumMode;
using music::Section;
using music::Song;
using synth::Instrument;
using synth::Wave;

// Used both to render every song and to write its WAV header, so the sample rate of the data and
// of the file always agree.
constexpr int kSampleRate = 44100;
// Every track is brought to the same loudness, so the tracks sit evenly side by side.
constexpr double kTrackRmsDb = -18.0;
// Passed to synth::master together with kTrackRmsDb for every track.
constexpr double kTrackCeilingDb = -1.3;

// Main street: a bright pop tune in C major.
Song mainStreet() {
    Song song;
    // s is a reference into song.style, so each assignment below configures the returned song
    // directly.
    auto& s = song.style;
    s.bpm = 124;
    s.lead = Instrument{Wave::Square, {0.01, 0.25, 0.7, 0.08}, 0.22, 0.0, 0.5, 4200, 0, 0, 12, 5.5, 0.2};
    s.bass = Instrument{Wave::Saw, {0.005, 0.2, 0.5, 0.05}, 0.36, 0.0, 0.5, 650, 1400};
    s.comp = Instrument{Wave::Square, {0.004, 0.18, 0.25, 0.06}, 0.12, -0.35, 0.3, 2000, 2200, 9};
    s.arp = Instrument{Wave::Triangle, {0.003, 0.12, 0.2, 0.05}, 0.18, 0.45};
    s.drumGain = 0.34;
    s.leadEcho = 0.18;
    // Eight tokens per bar: R is held for two steps, then the octave on step 2, R on step 3, the
    // fifth held over steps 4–5, R on 6 and the fifth on 7.
    s.bassPattern = "R - 8 R 5 - R 5";
    s.compPattern = "x - . x - . x .";
    // Sixteen characters per bar, one for each sixteenth; the capital X on step 0 accents the
    // downbeat.
    s.kick = "X...x.....x.x...";
    s.snare = "....X.......X...";
    s.hat = "x.x.x.x.x.x.x.x.";
    // Section fields in order are chords, melody, drums, fill, crash and arpeggio, so this intro
    // has no melody, full drums, no fill, a crash on its first bar and the arpeggio voice.
    const Section intro{"C G Am F", {}, DrumMode::Full, false, true, true};
    // Eight chord tokens make eight bars and need exactly eight melody strings of eight steps;
    // "F,G" splits the seventh bar into two half-bar chords.
    const Section verse{"C G Am F C G F,G C",
                        {"E5 - D5 E5 G5 - E5 -", "D5 - B4 D5 G5 - D5 -", "C5 - E5 A5 - G5 E5 -", "F5 - E5 D5 C5 - A4 -",
                         "E5 - D5 E5 G5 - C6 -", "B5 - A5 G5 D5 - G5 -", "A5 - G5 F5 G5 - F5 D5", "C5 - - - . . G4 -"}};
    const Section chorus{"F C G Am F C G7 C",
                         {"A5 - A5 G5 A5 - C6 -", "G5 - E5 - C5 - E5 -", "D5 - D5 E5 G5 - B4 -", "C5 - E5 - A5 - - -",
                          "A5 - A5 G5 A5 - C6 -", "G5 - E5 G5 C6 - E6 -", "D6 - C6 B5 G5 - F5 D5", "C5 - - - - - . ."},
                         DrumMode::Full, true, true};
    // Light drums play only kick and hat at reduced gain, with no snare.
    const Section bridge{"Am Em F G",
                         {"A4 - - C5 E5 - - D5", "B4 - - G4 E4 - - -", "F4 - A4 C5 F5 - E5 D5", "D5 - - - B4 - G4 -"},
                         DrumMode::Light, true, false, true};
    // Same as the chorus, but without the fill, so its last bar keeps the plain snare before the
    // ending chord.
    Section lastChorus = chorus;
    lastChorus.fill = false;
    // 4+8+8+4+8+8 = 40 bars; at 124 bpm a bar lasts 240/124 ≈ 1.935 s, giving 77.4 s plus the 3 s
    // tail ≈ 80.4 s, inside the 60–120 s window.
    song.sections = {intro, verse, chorus, bridge, verse, lastChorus};
    return song;
}

// Back alleys: a sneaky swung tune in A minor.
Song backAlleys() {
    Song song;
    auto& s = song.style;
    s.bpm = 104;
    // Each off-beat eighth is pushed back by a third of an eighth.
    s.swing = 0.33;
    s.lead = Instrument{Wave::Saw, {0.02, 0.3, 0.6, 0.12}, 0.7, 0.1, 0.5, 2400, 600, 7, 15, 5.0, 0.25};
    s.bass = Instrument{Wave::Square, {0.004, 0.25, 0.4, 0.05}, 0.22, 0.0, 0.5, 480, 900};
    s.comp = Instrument{Wave::Organ, {0.005, 0.15, 0.3, 0.05}, 0.27, 0.35, 0.5, 3000};
    s.arp = Instrument{Wave::Sine, {0.003, 0.2, 0.15, 0.1}, 0.18, -0.4};
    s.drumGain = 0.55;
    s.leadEcho = 0.25;
    s.bassPattern = "R - 3 - 5 - 8 -";
    s.compPattern = ". . x . . . x .";
    // Index 3 on a three-note chord wraps to the lowest tone an octave up.
    s.arpPattern = "0 . 1 . 2 . 3 . 2 . 1 . 2 . 1 .";
    s.kick = "x.........x.....";
    // g marks a ghost hit at 0.3 of full velocity.
    s.snare = "....x..g....x..g";
    s.hat = "x.x.x.x.x.x.x.x.";
    // Replaces the snare only in the last bar of full-drum sections that have fill set.
    s.fillSnare = "....x..g..x.xXxX";
    const Section intro{"Am Dm Am E7", {}, DrumMode::Light, false, false, false};
    const Section verse{"Am Am Dm Dm Am E7 Am E7",
                        {"A4 - C5 A4 E5 - D5 C5", "B4 - A4 - . . A4 B4", "C5 - D5 F5 A5 - G5 F5", "E5 - D5 - . . D5 E5",
                         "F5 - E5 D5 C5 - A4 C5", "B4 - G#4 B4 E5 - D5 B4", "C5 - B4 A4 E4 - A4 C5", "B4 - - - G#4 - . ."},
                        DrumMode::Full, false, true};
    const Section chorus{"F G Em Am F G E7 E7",
                         {"C6 - A5 - F5 - A5 C6", "B5 - G5 - D5 - G5 B5", "E5 - G5 B5 - - A5 G5", "A5 - - - E5 - A5 -",
                          "C6 - A5 - F5 - A5 C6", "D6 - B5 - G5 - B5 D6", "E6 - D6 B5 G#5 - B5 D6", "E6 - - - . . . ."},
                         DrumMode::Full, true, true};
    const Section bridge{"Dm Dm Am Am Dm Dm E7 E7", {}, DrumMode::Light, true, false, true};
    // 4+8+8+8+8 = 36 bars at 240/104 ≈ 2.308 s each ≈ 83.1 s, plus the 3 s tail ≈ 86.1 s.
    song.sections = {intro, verse, chorus, bridge, verse};
    return song;
}

// Off to the airport: a cheerful polka march in F major.
Song airportMarch() {
    Song song;
    auto& s = song.style;
    s.bpm = 144;
    s.lead = Instrument{Wave::Square, {0.006, 0.14, 0.5, 0.05}, 0.22, 0.0, 0.25, 5000, 0, 0, 8, 6.0, 0.15};
    s.bass = Instrument{Wave::Saw, {0.005, 0.15, 0.4, 0.05}, 0.38, 0.0, 0.5, 600, 700};
    s.comp = Instrument{Wave::Square, {0.003, 0.09, 0.2, 0.04}, 0.13, 0.3, 0.4, 2600, 1500};
    s.arp = Instrument{Wave::Triangle, {0.003, 0.1, 0.2, 0.04}, 0.14, -0.45};
    s.drumGain = 0.27;
    s.leadEcho = 0.12;
    // L is the fifth below the root, so the bass alternates root and lower fifth on beats one and
    // three.
    s.bassPattern = "R - . . L - . .";
    s.compPattern = ". . x . . . x .";
    s.arpPattern = "0 1 2 3 2 1 0 1 2 3 2 1 0 1 2 1";
    s.kick = "X.......x.......";
    s.snare = "..x...x...x...xg";
    s.hat = "x...x...x...x...";
    s.fillSnare = "..x...x.xxxxXXXX";
    const Section intro{"F C7 C7 F", {}, DrumMode::Full, true, true};
    const Section verse{"F C7 C7 F F Bb C7 F",
                        {"A4 - C5 - F5 - A5 -", "G5 - E5 - C5 - - -", "Bb4 - C5 - E5 - G5 -", "A5 - F5 - C5 - . .",
                         "A4 - C5 - F5 - A5 -", "Bb5 - A5 - G5 - F5 -", "E5 - G5 - Bb5 - G5 E5", "F5 - F5 - F5 - . ."}};
    const Section chorus{"Bb F C7 F Bb F G7,C7 F",
                         {"D5 D5 D5 - F5 - Bb5 -", "A5 - F5 - C5 - - -", "E5 E5 E5 - G5 - C6 -", "A5 - - - F5 - . .",
                          "D6 - Bb5 - F5 - D5 -", "C5 - F5 - A5 - C6 -", "B5 - G5 - Bb5 - E5 -", "F5 - - - . . . ."},
                         DrumMode::Full, true, true};
    // The verse repeated with the arpeggio voice added.
    Section verseWithBells = verse;
    verseWithBells.arpeggio = true;
    const Section outro{"Bb C7 F F",
                        {"D5 - F5 - Bb5 - - -", "C6 - Bb5 - G5 - E5 -", "F5 - - - - - - -", ". . . . . . . ."},
                        DrumMode::Full, false, true};
    // 4+8+8+8+8+4 = 40 bars at 240/144 ≈ 1.667 s each ≈ 66.7 s, plus the tail ≈ 69.7 s.
    song.sections = {intro, verse, chorus, verseWithBells, chorus, outro};
    return song;
}

// The ending: a slow, warm tune in G major with a soft pad and brushed drums.
Song homeward() {
    Song song;
    auto& s = song.style;
    s.bpm = 80;
    s.lead = Instrument{Wave::Triangle, {0.04, 0.5, 0.7, 0.3}, 0.3, 0.0, 0.5, 2600, 0, 0, 10, 5.0, 0.3};
    s.bass = Instrument{Wave::Sine, {0.01, 0.6, 0.6, 0.2}, 0.18};
    s.comp = Instrument{Wave::Saw, {0.3, 1.0, 0.8, 0.6}, 0.095, 0.0, 0.5, 1200, 0, 10};
    s.arp = Instrument{Wave::Sine, {0.003, 0.25, 0.0, 0.2}, 0.19, 0.4};
    s.leadEcho = 0.3;
    s.bassPattern = "R - - - 5 - - -";
    s.compPattern = "x - - - - - - -";
    s.arpPattern = "0 . 1 . 2 . 3 . 2 . 1 . 0 . 1 .";
    s.kick = "x.........x.....";
    s.snare = "....x.......x...";
    s.hat = "x.x.x.x.x.x.x.x.";
    // These replace the closed hat and snare for every drum line of this song.
    s.hatDrum = synth::Drum::Shaker;
    s.snareDrum = synth::Drum::Rim;
    s.drumGain = 0.33;
    // Both main sections play these same eight melody bars.
    const std::vector<std::string> tune = {"B4 - - D5 G5 - - -",  "F#5 - E5 - D5 - - -", "E5 - - G5 B5 - A5 G5",
                                           "G5 - - - E5 - - -",    "D5 - - B4 D5 - G5 -",  "E5 - - G5 C6 - B5 A5",
                                           "A5 - - - F#5 - A5 -",  "G5 - - - - - - -"};
    // No drums and no melody, only chords, bass and the arpeggio.
    const Section intro{"G C", {}, DrumMode::None, false, false, true};
    const Section first{"G D Em C G C D G", tune, DrumMode::Light};
    const Section second{"G D Em C G C D G", tune, DrumMode::Full, false, true, true};
    // 2+8+8 = 18 bars at 3 s each (80 bpm) = 54 s, plus the tail = 57 s, inside the 20–600 s
    // window.
    song.sections = {intro, first, second};
    return song;
}

// Pairs an output file name with the function composing its song and the length window, in
// seconds, that the song must fall in.
struct Track {
    const char* file;
    Song (*compose)();
    double minSeconds, maxSeconds;
};

constexpr Track kTracks[] = {
    {kol::media::kTracks[0], mainStreet, 60, 120},
    {kol::media::kTracks[1], backAlleys, 60, 120},
    {kol::media::kTracks[2], airportMarch, 60, 120},
    {kol::media::kEndingTrack, homeward, 20, 600},
};

}  // namespace

void generateMusic(const Out& out) {
    for (const Track& track : kTracks) {
        const Song song = track.compose();
        // The length comes from the score alone, so a badly sized song fails before any audio is
        // synthesised.
        const double seconds = music::songSeconds(song);
        // Throwing here ends the loop, so no track after the failing one is written.
        if (seconds < track.minSeconds || seconds > track.maxSeconds)
            throw std::runtime_error(std::string(track.file) + " would last " + std::to_string(seconds) + " s");
        // Rendered at kSampleRate, mastered and written as two-channel WAV bytes.
        const synth::StereoBuffer mix = music::renderSong(song, kSampleRate);
        writeBytes(out, track.file, synth::wavBytes(synth::master(mix, kTrackRmsDb, kTrackCeilingDb), kSampleRate, 2));
    }
}

}  // namespace mediagen
