// The arranger: turns a written song into notes and drum hits and renders them.
#include "tools/mediagen/music_score.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace mediagen::music {

namespace {

// Splits on any run of whitespace; an empty or blank string gives an empty vector.
std::vector<std::string> tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> all;
    for (std::string t; in >> t;) all.push_back(t);
    return all;
}

std::vector<std::string> tokensOfLength(const std::string& text, std::size_t count, const char* what) {
    std::vector<std::string> all = tokens(text);
    if (all.size() != count)
        throw std::invalid_argument(std::string(what) + " \"" + text + "\" needs " + std::to_string(count) + " steps");
    return all;
}

int pitchClass(char letter) {
    // Semitone offsets from C, indexed by letter minus 'A', so 'A' maps to 9 and 'C' to 0.
    static constexpr int kClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (letter < 'A' || letter > 'G') throw std::invalid_argument(std::string("bad note letter ") + letter);
    return kClasses[letter - 'A'];
}

// Reads the letter and accidental at the front of a name; returns the characters used.
std::size_t readRoot(const std::string& name, int& pc) {
    if (name.empty()) throw std::invalid_argument("empty note name");
    pc = pitchClass(name[0]);
    // Accidentals shift without wrapping: "Cb" gives -1 and "B#" gives 12. parseNote lets this
    // carry into the octave, while parseChord wraps it.
    if (name.size() > 1 && name[1] == '#') return ++pc, 2;
    if (name.size() > 1 && name[1] == 'b') return --pc, 2;
    return 1;
}

// index is the starting step, length counts that step plus its following holds, and token is the
// starting step's text.
struct Hit {
    std::size_t index, length;
    std::string token;
};

// Steps that start something, each with the number of steps it lasts (itself and its holds).
std::vector<Hit> hitsOf(const std::vector<std::string>& steps) {
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Holds and rests never start a hit, so a "-" after a rest or at the very start stays
        // silent. For example, "C5 - . D5" yields {0, 2, C5} and {3, 1, D5}.
        if (steps[i] == "-" || steps[i] == ".") continue;
        std::size_t length = 1;
        while (i + length < steps.size() && steps[i + length] == "-") ++length;
        hits.push_back({i, length, steps[i]});
    }
    return hits;
}

class Timeline {
public:
    // A bar is four beats, so it lasts 240/bpm seconds; 124 bpm gives about 1.935 s.
    explicit Timeline(const Style& style) : style_(style), barSeconds_(240.0 / style.bpm) {}
    double barSeconds() const { return barSeconds_; }
    // Time of a step on a grid of `perBar` steps counted from the song's start.
    double at(std::size_t step, int perBar) const {
        const std::size_t bar = step / perBar, inBar = step % perBar;
        // For example, step 11 on an 8-step grid is bar 1, step 3, so it falls 1.375 bars in.
        double t = (static_cast<double>(bar) + static_cast<double>(inBar) / perBar) * barSeconds_;
        // Only positions on an eighth-note line can swing, and only the odd eighths are delayed:
        // on a 16-step grid, step 2 moves by swing × bar/8, while step 1 does not move.
        const bool onEighth = (inBar * 8) % perBar == 0;
        if (style_.swing > 0 && onEighth && ((inBar * 8 / perBar) % 2) == 1) t += style_.swing * barSeconds_ / 8;
        return t;
    }

private:
    // A reference, so the Timeline must not outlive the Style it was built from.
    const Style& style_;
    double barSeconds_;
};

struct ChordSpan {
    double startBar, endBar;
    Chord chord;
};

// Bars count on through all sections, and comma parts split a bar evenly: "G7,C7" at bar 6 gives
// spans 6–6.5 and 6.5–7.
std::vector<ChordSpan> chordSpans(const Song& song) {
    std::vector<ChordSpan> spans;
    double bar = 0;
    for (const Section& section : song.sections) {
        for (const std::string& token : tokens(section.chords)) {
            std::vector<std::string> parts;
            std::stringstream in(token);
            for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
            for (std::size_t i = 0; i < parts.size(); ++i)
                spans.push_back({bar + static_cast<double>(i) / parts.size(), bar + static_cast<double>(i + 1) / parts.size(),
                                 parseChord(parts[i])});
            bar += 1;
        }
    }
    return spans;
}

// Returns the first span ending after bar. The 1e-9 margin makes a position exactly on a boundary
// belong to the next span, and positions past the end fall back to the last chord, which needs at
// least one span.
const Chord& chordAt(const std::vector<ChordSpan>& spans, double bar) {
    for (const ChordSpan& span : spans)
        if (bar < span.endBar - 1e-9) return span.chord;
    return spans.back().chord;
}

// Counts chord tokens, so a split bar still counts as one bar.
std::size_t barsOf(const Section& section) { return tokens(section.chords).size(); }

std::size_t totalBars(const Song& song) {
    std::size_t bars = 0;
    for (const Section& section : song.sections) bars += barsOf(section);
    return bars;
}

// Chord tones placed in the octave starting at `low`, lowest first.
std::vector<int> voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    // Folds each tone into low..low+11; the double modulo keeps negative differences positive. For
    // C major with low 55: 60→60, 64→64, 67→55, sorted to {55, 60, 64}. An interval of 12
    // duplicates the root.
    for (int interval : chord.intervals) notes.push_back(low + (((chord.root + interval - low) % 12) + 12) % 12);
    std::sort(notes.begin(), notes.end());
    return notes;
}

int bassNote(const Chord& chord, const std::string& degree) {
    // Places the root in the octave starting at MIDI 36; parsed chord roots are 60–71, so % 12
    // yields the pitch class.
    const int root = 36 + chord.root % 12;
    const auto& iv = chord.intervals;
    switch (degree[0]) {
    case 'R': return root;
    // '3' and '5' take the second and third intervals, so on sus4 '3' gives the fourth. '7' falls
    // back to a minor seventh (10) on triads, and on add9 it gives the ninth.
    case '3': return root + iv[1];
    case '5': return root + iv[2];
    case '7': return root + (iv.size() > 3 ? iv[3] : 10);
    case '8': return root + 12;
    // For F: 41 + 7 − 12 = 36, the C below.
    case 'L': return root + iv[2] - 12;
    }
    // Only the first character is inspected, so "R" and "Rx" play the same note.
    throw std::invalid_argument("bad bass step " + degree);
}

// Any other character, including '.', gives 0, which drumLine skips.
double velocityOf(char c) {
    switch (c) {
    case 'X': return 1.0;
    case 'x': return 0.75;
    case 'g': return 0.3;
    }
    return 0.0;
}

class Arranger {
public:
    // Both buffers span the whole song plus its tail. The lead is kept apart so that only it
    // receives the echo.
    Arranger(const Song& song, int rate)
        : song_(song), style_(song.style), time_(song.style), spans_(chordSpans(song)), bars_(totalBars(song)),
          mix_(songSeconds(song), rate), lead_(songSeconds(song), rate) {}

    synth::StereoBuffer render() {
        melody();
        std::size_t bar = 0;
        for (const Section& section : song_.sections) {
            const std::size_t count = barsOf(section);
            // bar counts across the whole song for timing, while i restarts in each section to
            // find its first and last bars.
            for (std::size_t i = 0; i < count; ++i, ++bar) {
                barPattern(bar, style_.bassPattern, [&](const std::string& t, const Chord& c) {
                    return std::vector<int>{bassNote(c, t)};
                }, style_.bass);
                barPattern(bar, style_.compPattern, [](const std::string&, const Chord& c) { return voicing(c, 55); },
                           style_.comp);
                if (section.arpeggio) arpeggio(bar);
                drums(bar, section, i == 0, i + 1 == count);
            }
        }
        ending();
        // A delay of 3/8 bar is a dotted quarter, about 0.726 s at 124 bpm.
        if (style_.leadEcho > 0) synth::addEcho(lead_, time_.barSeconds() * 3 / 8, 0.35, style_.leadEcho);
        mix_.mixIn(lead_, 1.0f);
        return std::move(mix_);
    }

private:
    void melody() {
        std::vector<std::string> steps;
        for (const Section& section : song_.sections) {
            const std::size_t count = barsOf(section);
            // A section either rests (empty melody) or gives exactly one melody string per chord
            // bar.
            if (!section.melody.empty() && section.melody.size() != count)
                throw std::invalid_argument("melody bars do not match chords \"" + section.chords + "\"");
            for (std::size_t b = 0; b < count; ++b) {
                std::vector<std::string> bar =
                    section.melody.empty()
                        ? std::vector<std::string>(style_.melodySteps, ".")
                        : tokensOfLength(section.melody[b], static_cast<std::size_t>(style_.melodySteps), "melody bar");
                steps.insert(steps.end(), bar.begin(), bar.end());
            }
        }
        for (const Hit& hit : hitsOf(steps)) {
            const double start = time_.at(hit.index, style_.melodySteps);
            const double end = time_.at(hit.index + hit.length, style_.melodySteps);
            // Sounding for 90% of the span leaves a gap between repeated notes.
            synth::renderNote(lead_, style_.lead, {start, (end - start) * 0.9, static_cast<double>(parseNote(hit.token)), 0.9});
        }
    }

    template <typename Pitches>
    void barPattern(std::size_t bar, const std::string& pattern, Pitches pitches, const synth::Instrument& instrument) {
        // Patterns are split one bar at a time, so their holds stop at the bar line.
        for (const Hit& hit : hitsOf(tokensOfLength(pattern, 8, "pattern"))) {
            const std::size_t step = bar * 8 + hit.index;
            const double start = time_.at(step, 8);
            const double end = time_.at(step + hit.length, 8);
            // The chord is the one sounding at the hit's start, so in a split bar a hit from step
            // 4 on takes the second chord.
            const Chord& chord = chordAt(spans_, static_cast<double>(bar) + hit.index / 8.0);
            // Downbeat hits play at full velocity and all others at 0.8.
            const double velocity = hit.index == 0 ? 1.0 : 0.8;
            for (int midi : pitches(hit.token, chord))
                synth::renderNote(mix_, instrument, {start, (end - start) * 0.85, static_cast<double>(midi), velocity});
        }
    }

    void arpeggio(std::size_t bar) {
        const std::vector<std::string> steps = tokensOfLength(style_.arpPattern, 16, "arpeggio");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == ".") continue;
            const Chord& chord = chordAt(spans_, static_cast<double>(bar) + i / 16.0);
            const std::vector<int> tones = voicing(chord, 67);
            const auto index = static_cast<std::size_t>(std::stoi(steps[i]));
            // Indices past the tone count climb by octaves: a G major voicing from 67 is {67, 71,
            // 74}, so index 3 gives 79.
            const int midi = tones[index % tones.size()] + 12 * static_cast<int>(index / tones.size());
            const double start = time_.at(bar * 16 + i, 16);
            // Every arpeggio note lasts one sixteenth, whatever the pattern.
            synth::renderNote(mix_, style_.arp, {start, time_.barSeconds() / 16, static_cast<double>(midi), 0.8});
        }
    }

    void drumLine(std::size_t bar, const std::string& line, synth::Drum drum, double gain) {
        // Checked by raw characters, so drum lines contain no spaces.
        if (line.size() != 16) throw std::invalid_argument("drum line \"" + line + "\" needs 16 steps");
        for (std::size_t i = 0; i < 16; ++i) {
            const double velocity = velocityOf(line[i]) * gain * style_.drumGain;
            if (velocity <= 0) continue;
            // Built from the absolute step and the drum kind, so the same hit always gets the same
            // seed and different drums at one step get different seeds.
            const std::uint64_t seed = (bar * 16 + i) * 8 + static_cast<std::uint64_t>(drum);
            synth::renderDrum(mix_, drum, time_.at(bar * 16 + i, 16), velocity, seed);
        }
    }

    void drums(std::size_t bar, const Section& section, bool firstBar, bool lastBar) {
        // None silences even the crash. Light keeps the kick at 0.6, the hat at 0.7 and drops the
        // snare.
        if (section.drums == DrumMode::None) return;
        const bool full = section.drums == DrumMode::Full;
        if (section.crash && firstBar)
            synth::renderDrum(mix_, synth::Drum::Crash, time_.at(bar * 16, 16), 0.8 * style_.drumGain, bar);
        drumLine(bar, style_.kick, synth::Drum::Kick, full ? 1.0 : 0.6);
        drumLine(bar, style_.hat, style_.hatDrum, full ? 1.0 : 0.7);
        if (full) drumLine(bar, section.fill && lastBar ? style_.fillSnare : style_.snare, style_.snareDrum, 1.0);
    }

    void ending() {
        // Starts right after the final bar, at the downbeat the tail begins with.
        const double start = static_cast<double>(bars_) * time_.barSeconds();
        // With the default 3 s tail, the last chord rings for 1.8 s.
        const double ring = song_.tailSeconds * 0.6;
        // The closing chord is the song's first chord, not its last.
        const Chord& home = spans_.front().chord;
        for (int midi : voicing(home, 55)) synth::renderNote(mix_, style_.comp, {start, ring, static_cast<double>(midi), 1.0});
        synth::renderNote(mix_, style_.bass, {start, ring, static_cast<double>(bassNote(home, "R")), 1.0});
        synth::renderDrum(mix_, synth::Drum::Kick, start, style_.drumGain, 1);
        synth::renderDrum(mix_, synth::Drum::Crash, start, 0.8 * style_.drumGain, 2);
    }

    const Song& song_;
    const Style& style_;
    Timeline time_;
    std::vector<ChordSpan> spans_;
    std::size_t bars_;
    synth::StereoBuffer mix_, lead_;
};

}  // namespace

// "Bb3" gives pc 10 with two characters used, octave 3, so 12 × 4 + 10 = 58.
int parseNote(const std::string& name) {
    int pc = 0;
    const std::size_t used = readRoot(name, pc);
    if (used >= name.size()) throw std::invalid_argument("note \"" + name + "\" has no octave");
    std::size_t digits = 0;
    const int octave = std::stoi(name.substr(used), &digits);
    // Rejects characters left after the octave digits, as in "C5x".
    if (used + digits != name.size()) throw std::invalid_argument("bad note \"" + name + "\"");
    return 12 * (octave + 1) + pc;
}

Chord parseChord(const std::string& symbol) {
    struct Quality {
        const char* suffix;
        std::vector<int> intervals;
    };
    // The suffix must match an entry exactly; anything else throws below.
    static const Quality kQualities[] = {
        {"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}},     {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
        {"add9", {0, 4, 7, 14}}, {"5", {0, 7, 12}},
    };
    int pc = 0;
    const std::size_t used = readRoot(symbol, pc);
    const std::string suffix = symbol.substr(used);
    for (const Quality& q : kQualities)
        if (suffix == q.suffix) return {60 + (pc + 12) % 12, q.intervals};
    throw std::invalid_argument("unknown chord \"" + symbol + "\"");
}

double songSeconds(const Song& song) {
    // Uses the same bar count and bar length as the Arranger, so this matches the rendered
    // buffer's length.
    return static_cast<double>(totalBars(song)) * 240.0 / song.style.bpm + song.tailSeconds;
}

synth::StereoBuffer renderSong(const Song& song, int sampleRate) {
    // An empty section list is rejected before any buffer is allocated.
    if (song.sections.empty()) throw std::invalid_argument("a song needs sections");
    return Arranger(song, sampleRate).render();
}

}  // namespace mediagen::music
