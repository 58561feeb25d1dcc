// The photo booth: a coin goes in, a countdown, the flash, and the photo strip comes out.
#include <cmath>
#include <string>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/clip_art.h"
#include "tools/mediagen/clip_scripts.h"
#include "tools/mediagen/clip_sound.h"

namespace mediagen::clip {

namespace {

using room::Rect;

constexpr double kLength = 7.0;
// The coin reaches the slot at 1.2, and the scene cuts inside at 2.0.
constexpr double kCoinIn = 1.2, kInside = 2.0;
// Each number shows for 0.5 from its start; they count down 3, 2, 1.
constexpr double kCountdown[] = {2.5, 3.1, 3.7};
constexpr double kFlash = 4.2, kOutside = 4.6, kStripFrom = 4.8, kStripOut = 5.8;

const Rect kBooth{170, 30, 470, 360};
// The outlet is shared by drawBooth, which draws the slot, and drawPhotoStrip, which clips the
// strip to emerge below it.
const Rect kOutlet{380, 250, 440, 258};

void drawBooth(cairo_t* cr) {
    room::wall(cr, {0, 0, 640, 360}, hex(0xD8D4C8), hex(0xB8B2A4));
    cairo_rectangle(cr, 0, 360, 640, 40);
    fillVertical(cr, hex(0x8A8478), hex(0x6A6458), 360, 400);
    room::rect(cr, kBooth);
    fillInkedVertical(cr, hex(0x3A6AB8), hex(0x2A4A88), kBooth.t, kBooth.b);
    room::sign(cr, {190, 44, 450, 82}, "VALOKUVAT", hex(0xFFE27A), hex(0xC03030), 26);
    // The curtain, in soft folds.
    const Rect curtain{186, 96, 330, 344};
    // Six strips 24 wide cover the curtain's 144 width. Each strip's horizontal gradient makes one
    // fold.
    for (int i = 0; i < 6; ++i) {
        const double x = curtain.l + i * 24;
        cairo_rectangle(cr, x, curtain.t, 24, curtain.h());
        fillHorizontal(cr, hex(0xC83A3A), hex(0x8A2020), x, x + 24);
    }
    room::rect(cr, curtain);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The coin slot, the sample photos and the outlet.
    roundedRect(cr, 370, 110, 60, 44, 6);
    fillInked(cr, hex(0xB8B8C0), 2);
    cairo_rectangle(cr, 396, 120, 8, 24);
    fillInked(cr, hex(0x202024), 1.5);
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, 358 + i * 44, 170, 36, 50);
        fillInked(cr, hex(0xF4F0E4), 1.5);
        drawVempuHead(cr, 376 + i * 44, 197, 10, i == 1);
    }
    room::rect(cr, kOutlet);
    fillInked(cr, hex(0x202024), 1.5);
}

void drawCoin(cairo_t* cr, double t) {
    const double u = progress(t, 0.4, kCoinIn);
    if (u >= 1) return;
    Saved saved(cr);
    // The coin flies from (560, 330) to (400, 132), the centre of the slot drawn at 396–404 ×
    // 120–144.
    const double x = lerp(560, 400, ease(u)), y = lerp(330, 132, ease(u));
    cairo_translate(cr, x, y);
    // Over the last fifth of the path, the width narrows from 1 to 0.25.
    cairo_scale(cr, lerp(1.0, 0.25, progress(u, 0.8, 1.0)), 1.0);  // turns edge-on into the slot
    cairo_arc(cr, 0, 0, 16, 0, 2 * M_PI);
    fillInkedVertical(cr, hex(0xFFE58A), hex(0xD8A030), -16, 16, 2);
    text(cr, 0, 7, "1", {.size = 20, .bold = true, .colour = hex(0x8A6010), .align = Align::Centre});
}

void drawPhotoStrip(cairo_t* cr, double t) {
    const double out = ease(progress(t, kStripFrom, kStripOut));
    if (out <= 0) return;
    Saved saved(cr);
    cairo_rectangle(cr, kOutlet.l - 10, kOutlet.b, 80, 200);
    // The clip starts at the outlet's bottom edge, so the strip is hidden until it passes the
    // slot.
    cairo_clip(cr);
    // The strip starts 90 above the outlet bottom, fully hidden, and slides down 90. At out=1 it
    // spans 258–348.
    const double top = kOutlet.b - 90 + 90 * out;
    cairo_rectangle(cr, kOutlet.l + 4, top, 52, 90);
    fillInked(cr, hex(0xFFFFFF), 1.5);
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, kOutlet.l + 9, top + 6 + i * 42, 42, 38);
        fillInked(cr, hex(0x9AC0E0), 1);
        drawVempuHead(cr, kOutlet.l + 30, top + 28 + i * 42, 11, false);
    }
}

void drawOutside(cairo_t* cr, double t) {
    SceneSpace space(cr);
    drawBooth(cr);
    drawCoin(cr, t);
    drawPhotoStrip(cr, t);
}

void drawInside(cairo_t* cr, double t) {
    SceneSpace space(cr);
    cairo_rectangle(cr, 0, 0, 640, 400);
    fillVertical(cr, hex(0x7AA8D8), hex(0x4A78B0), 0, 400);
    drawVempuHead(cr, 320, 230, 110, false);
    for (int i = 0; i < 3; ++i) {
        // Number i shows only during [start, start+0.5).
        if (t < kCountdown[i] || t >= kCountdown[i] + 0.5) continue;
        cairo_arc(cr, 560, 70, 44, 0, 2 * M_PI);
        fillInked(cr, hex(0xE83A3A), 3);
        text(cr, 560, 92, std::to_string(3 - i), {.size = 60, .bold = true, .colour = hex(0xFFFFFF), .align = Align::Centre});
    }
    // The camera's lens looking at him from the top left.
    cairo_arc(cr, 80, 70, 38, 0, 2 * M_PI);
    fillInked(cr, hex(0x2A2A30), 3);
    cairo_arc(cr, 80, 70, 20, 0, 2 * M_PI);
    fillInkedVertical(cr, hex(0x5A6A9A), hex(0x1A1A2A), 50, 90, 2);
}

void drawPhotoClip(cairo_t* cr, double t) {
    // The flash hides the cut back outside.
    playStoryboard(cr, t, kLength, {{kInside, drawOutside, 0.15}, {kOutside, drawInside, 0}, {kLength, drawOutside}},
                   {{0.3, 1.9, "Kolikko automaattiin..."}, {2.2, 4.1, "Hymyile!"}, {5.0, 6.8, "Valokuva on valmis!"}},
                   0.4);
    // Drawn after the storyboard so it covers whichever scene is up; the cut outside at 4.6 falls
    // inside the flash.
    flash(cr, t, kFlash, 0.5);
}

synth::StereoBuffer photoSound() {
    synth::StereoBuffer bed = soundBed(kLength);
    addTone(bed, Tone::Bell, kCoinIn, 98, 0.3, 0.8);
    addTone(bed, Tone::Pluck, kCoinIn + 0.1, 91, 0.2, 0.6);
    // One beep per countdown number.
    for (double at : kCountdown) addTone(bed, Tone::Beep, at, 81, 0.12, 0.9);
    addTone(bed, Tone::Whistle, kFlash - 0.6, 84, 0.6, 0.6, 12);
    addNoise(bed, {kFlash, 0.35, 4000, 500, 1.0, 0.002, 91});
    // The motor buzz lasts the whole slide of the strip.
    addTone(bed, Tone::Buzz, kStripFrom, 40, kStripOut - kStripFrom, 0.6);
    addTone(bed, Tone::Bell, kStripOut, 84, 0.8, 0.8);
    return bed;
}

}  // namespace

Script photoBoothClip() { return {kol::media::kPhotoBoothClip, kLength, drawPhotoClip, photoSound}; }

}  // namespace mediagen::clip
