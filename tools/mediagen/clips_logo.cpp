// The makers' logo: a frog leaps onto a lily pad, the studio's name drops in letter by
// letter, and the frog snaps up a fly.
#include <cmath>
#include <string>

#include "tools/mediagen/clip_art.h"
#include "tools/mediagen/clip_scripts.h"
#include "tools/mediagen/clip_sound.h"

namespace mediagen::clip {

namespace {

constexpr double kLength = 7.0;
// kLetters must equal this string's 13 characters and the size of kScale; drawLetters indexes the
// word with it.
constexpr const char* kStudio = "SAMMAKKOPELIT";
constexpr int kLetters = 13;
// Letter i starts falling at 1.8+0.12i and lands 0.35 later, so the last letter (i=12) lands at
// about 3.59.
constexpr double kLettersFrom = 1.8, kLetterGap = 0.12, kLetterFall = 0.35;
constexpr double kJumpFrom = 0.4, kJumpTo = 1.4;
// The frog's resting spot is 14 above kPadY.
constexpr double kPadX = 160, kPadY = 158;
constexpr double kSnap = 3.7;

struct Spot {
    double x, y;
};

// Two sines at different rates make a looping hover of x 152–200 and y 90–110.
Spot flyAt(double t) { return {176 + 24 * std::sin(t * 5.1), 100 + 10 * std::sin(t * 7.3)}; }

const Rgb kFrog = hex(0x5DBB3F);
const Rgb kBelly = hex(0xC4E88A);

// The logo is drawn in a 320×200 space.
void drawPond(cairo_t* cr, double t) {
    cairo_rectangle(cr, 0, 0, 320, 200);
    fillVertical(cr, hex(0x10183A), hex(0x1F5A6E), 0, 200);
    for (int i = 0; i < 18; ++i) {  // stars
        // Star positions are fixed multiples wrapped by fmod; for example, i=1 sits at (83, 41).
        // Adding i to the phase keeps the stars from twinkling in step.
        const double x = std::fmod(i * 83.0, 320), y = std::fmod(i * 37.0, 90) + 4;
        const double twinkle = 0.5 + 0.5 * std::sin(t * 3 + i);
        setColour(cr, hex(0xFFF6D0), 0.35 + 0.5 * twinkle);
        cairo_arc(cr, x, y, 1.1, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 138, 320, 62);
    fillVertical(cr, hex(0x1C4F63), hex(0x0E2A3A), 138, 200);
    setColour(cr, hex(0x8FD0D8), 0.35);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 7; ++i) {  // gentle ripples drifting on the water
        // Each ripple drifts right 12 per time unit and wraps every 360. The -30 shift makes it
        // leave and re-enter beyond the 0–320 edges, where it can't be seen.
        const double y = 146 + i * 8, x = std::fmod(i * 71.0 + t * 12, 360) - 30;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 26, y);
        cairo_stroke(cr);
    }
}

void drawLandingRings(cairo_t* cr, double t) {
    // Age counts from the landing; rings show for 1.5.
    const double age = t - kJumpTo;
    if (age < 0 || age > 1.5) return;
    for (int i = 0; i < 3; ++i) {
        // There are three rings 0.25 apart. Each grows 60 wide and 14 tall per unit, and its alpha
        // falls to 0 at age 1.5.
        const double a = age - i * 0.25;
        if (a < 0) continue;
        setColour(cr, hex(0xBFEFF2), 0.6 * (1 - a / 1.5));
        cairo_set_line_width(cr, 1.2);
        ellipse(cr, kPadX, kPadY + 2, 56 + a * 60, 13 + a * 14);
        cairo_stroke(cr);
    }
}

void drawLilyPad(cairo_t* cr) {
    {
        Saved saved(cr);
        // Only path building happens inside this block, so the 52×12 scale shapes the pad. The
        // fill and outline after the block use the unscaled transform, so the ink width is not
        // stretched.
        cairo_translate(cr, kPadX, kPadY);
        cairo_scale(cr, 52, 12);
        cairo_move_to(cr, 0, 0);
        // The arc starts from the centre and stops 0.45 radians short of a full turn, leaving the
        // notch of a lily pad.
        cairo_arc(cr, 0, 0, 1, -1.25, -1.25 + 2 * M_PI - 0.45);
        cairo_close_path(cr);
    }
    fillInked(cr, hex(0x3E8F3A), 1.5);
    ellipse(cr, kPadX + 38, kPadY - 4, 7, 5);
    fillInked(cr, hex(0xF4A6C8), 1.2);
    ellipse(cr, kPadX + 38, kPadY - 6, 3, 2.5);
    fillInked(cr, hex(0xFFE27A), 1);
}

// The frog sits with its belly at (x, y); `stretch` > 0 while leaping, squash < 0 on landing.
void drawFrog(cairo_t* cr, double x, double y, double stretch, bool blinking) {
    Saved saved(cr);
    cairo_translate(cr, x, y);
    // A stretch of 0.6 makes the frog 0.85 wide and 1.21 tall; a squash of -0.3 makes it 1.075
    // wide and 0.895 tall.
    cairo_scale(cr, 1 - 0.25 * stretch, 1 + 0.35 * stretch);
    if (stretch > 0.2) {  // legs trailing behind the leap
        for (double side : {-1.0, 1.0}) {
            ellipse(cr, side * 12, 16, 5, 13);
            fillInked(cr, shade(kFrog, 0.85), 1.5);
        }
    } else {
        for (double side : {-1.0, 1.0}) {
            ellipse(cr, side * 19, 4, 10, 7);
            fillInked(cr, shade(kFrog, 0.85), 1.5);
        }
    }
    ellipse(cr, 0, 0, 23, 17);
    fillInked(cr, kFrog, 1.8);
    ellipse(cr, 0, 5, 14, 9);
    setColour(cr, kBelly);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, side * 10, -14, 8, 0, 2 * M_PI);
        fillInked(cr, kFrog, 1.8);
        if (blinking) {
            inkLine(cr, side * 10 - 4, -14, side * 10 + 4, -14, 1.5);
        } else {
            cairo_arc(cr, side * 10, -14, 5, 0, 2 * M_PI);
            fillInked(cr, hex(0xFFFFFF), 1);
            cairo_arc(cr, side * 10 + 1, -13.5, 2.3, 0, 2 * M_PI);
            setColour(cr, kInk);
            cairo_fill(cr);
        }
    }
    // In cairo, y points down, so an arc from 0.35 to π-0.35 bends below its centre: a smile under
    // the eyes.
    cairo_arc(cr, 0, -4, 11, 0.35, M_PI - 0.35);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void drawTongue(cairo_t* cr, double frogX, double frogY, double t) {
    // sin(π·progress) rises from 0 to 1 and back over 3.6–3.85, so the tongue shoots out and pulls
    // back.
    const double reach = std::sin(M_PI * progress(t, kSnap - 0.1, kSnap + 0.15));
    if (reach <= 0) return;
    // The tongue aims at where the fly is at kSnap, the spot where drawFly freezes it.
    const Spot fly = flyAt(kSnap);
    const double mouthY = frogY + 3;
    inkLine(cr, frogX, mouthY, lerp(frogX, fly.x, reach), lerp(mouthY, fly.y, reach), 3.5, hex(0xE8506A));
}

void drawFly(cairo_t* cr, double t) {
    // The fly shows from 2.0 until 0.05 after the snap; min(t, kSnap) holds it still for that last
    // moment so the tongue meets it.
    if (t < 2.0 || t > kSnap + 0.05) return;
    const Spot fly = flyAt(std::min(t, kSnap));
    // The sign of sin(60t) switches the wings between full and half height.
    const double flap = std::sin(t * 60) > 0 ? 1.0 : 0.5;
    setColour(cr, hex(0xDDEEFF), 0.85);
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, fly.x + side * 3.5, fly.y - 4, 4, 3 * flap);
        cairo_fill(cr);
    }
    ellipse(cr, fly.x, fly.y, 3.5, 2.8);
    setColour(cr, kInk);
    cairo_fill(cr);
}

void drawLetters(cairo_t* cr, double t) {
    const TextStyle style{.size = 30, .bold = true, .colour = hex(0xFFD34A), .outline = 2, .align = Align::Left};
    const std::string word = kStudio;
    // Centres the whole word on x=160.
    const double left = 160 - textWidth(cr, word, style) / 2;
    for (int i = 0; i < kLetters; ++i) {
        const double from = kLettersFrom + kLetterGap * i;
        if (t < from) continue;
        const double u = progress(t, from, from + kLetterFall);
        // Falls, overshoots a little and settles.
        const double y = lerp(-10, 60, u) + (u >= 1 ? 4 * std::exp(-(t - from - kLetterFall) * 9) *
                                                          std::sin((t - from - kLetterFall) * 30)
                                                    : 0);
        // Each letter's x is the width of the letters before it, so spacing matches the word set
        // in one piece.
        const double x = left + textWidth(cr, word.substr(0, static_cast<std::size_t>(i)), style);
        TextStyle letter = style;
        if (i >= 8) letter.colour = hex(0x9BE36A);  // "PELIT" in the frog's green
        text(cr, x, y, word.substr(static_cast<std::size_t>(i), 1), letter);
    }
    const double presents = progress(t, 4.1, 4.6);
    if (presents > 0) {
        Saved saved(cr);
        // The caption is drawn into a group and painted with one alpha, so fill and outline fade
        // together and the outline does not show through the fill.
        cairo_push_group(cr);
        text(cr, 160, 86, "esittää", {.size = 15, .colour = hex(0xFFFFFF), .outline = 1.2, .align = Align::Centre});
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, presents);
    }
}

void drawLogo(cairo_t* cr, double t) {
    drawPond(cr, t);
    drawLandingRings(cr, t);
    drawLilyPad(cr);
    // These defaults are the sitting pose on the pad, used after the jump.
    double x = kPadX, y = kPadY - 14, stretch = 0;
    if (t < kJumpTo) {
        const double u = progress(t, kJumpFrom, kJumpTo);
        x = lerp(-30, kPadX, u);
        // The hop arcs up to 80 above the pad at mid-jump.
        y = kPadY - 14 - 80 * std::sin(M_PI * u);
        stretch = t < kJumpFrom ? 0 : 0.6 * std::sin(M_PI * u);
    } else if (t < kJumpTo + 0.25) {
        // For 0.25 after landing, a negative stretch squashes the frog, peaking at -0.3.
        stretch = -0.3 * std::sin(M_PI * progress(t, kJumpTo, kJumpTo + 0.25));
    }
    // The frog blinks in the last 0.15 of each 2.2 cycle.
    const bool blinking = std::fmod(t, 2.2) > 2.05;
    drawFrog(cr, x, y, stretch, blinking);
    drawFly(cr, t);
    // The tongue is drawn after the fly so it covers it, and the letters go on top of everything.
    drawTongue(cr, x, y, t);
    drawLetters(cr, t);
    fadeInOut(cr, t, kLength, 0.5);
}

synth::StereoBuffer logoSound() {
    synth::StereoBuffer bed = soundBed(kLength);
    addTone(bed, Tone::Boing, kJumpFrom, 62, 0.45, 1.0, 9);
    addNoise(bed, {kJumpTo, 0.4, 900, 300, 0.8, 0.005, 3});
    addTone(bed, Tone::Pluck, kJumpTo, 43, 0.2);
    constexpr double kScale[kLetters] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 81, 84};
    // One pluck per letter, timed at the moment that letter lands (from + kLetterFall).
    for (int i = 0; i < kLetters; ++i) addTone(bed, Tone::Pluck, kLettersFrom + kLetterGap * i + kLetterFall, kScale[i], 0.15, 0.7);
    // The buzz runs from 2.0 to 3.6, while the fly is on screen.
    addTone(bed, Tone::Buzz, 2.0, 88, 1.6, 0.12);
    addNoise(bed, {kSnap, 0.08, 3000, 1500, 0.7, 0.002, 4});
    addTone(bed, Tone::Buzz, kSnap + 0.35, 43, 0.08, 0.9);
    addTone(bed, Tone::Buzz, kSnap + 0.5, 45, 0.12, 0.9);
    constexpr double kChord[] = {72, 76, 79, 84};
    // Four bells 0.08 apart start at 4.1, the time "esittää" begins fading in.
    for (int i = 0; i < 4; ++i) addTone(bed, Tone::Bell, 4.1 + 0.08 * i, kChord[i], 1.8, 0.8);
    return bed;
}

}  // namespace

Script studioLogoClip() { return {kol::media::kStudioLogoClip, kLength, drawLogo, logoSound}; }

}  // namespace mediagen::clip
