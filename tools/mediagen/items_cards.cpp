/*
 * Draws the paper and plastic item icons: two backstage passes, the photo-booth strip and the CD.
 * `portrait` fills a framed rectangle with a backdrop, clips to it and scales a head-drawing
 * callback into it. The passes and the strip share `portrait`, with `strangerHead` or `heroHead`
 * as the face. `drawPassCard` builds the common card, and `drawHeroPass` adds a tick over it. The
 * CD switches to the even-odd fill rule so its centre hole stays transparent, and returns to
 * winding before its label.
 */
#include <cmath>

#include "tools/mediagen/draw.h"
#include "tools/mediagen/hero_figure.h"
#include "tools/mediagen/items_parts.h"

namespace mediagen::items {
namespace {

// A portrait in a w x h frame: `face` draws a head centred on (0, 0) at about 70 px wide.
void portrait(cairo_t* cr, double x, double y, double w, double h, Rgb backdrop, void (*face)(cairo_t*)) {
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, backdrop);
    // Keeping the rectangle path lets cairo_clip reuse it, so the face is cut off at the frame's
    // edges.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Worked through for a pass: the frame is 16 x 19 at (9, 20), so the head's origin lands at
    // (17, 31.4). The scale is 16 / 76 ≈ 0.21, so a 70-unit head comes out about 14.7 px wide
    // inside the 16 px frame.
    cairo_translate(cr, x + w / 2, y + h * 0.6);
    const double scale = w / 76;
    cairo_scale(cr, scale, scale);
    face(cr);
}

// The face is filled first, so the hair, beard and glasses drawn after it lie over it.
void strangerHead(cairo_t* cr) {
    ellipse(cr, 0, 0, 28, 31);
    fillInked(cr, hex(0xE2B48E), 4);
    ellipse(cr, 0, -22, 30, 16);  // slicked black hair
    fillInked(cr, hex(0x1E1A1A), 4);
    ellipse(cr, 2, 22, 22, 14);  // beard
    fillInked(cr, hex(0x3A2A22), 4);
    for (double x : {-10.0, 10.0}) {
        roundedRect(cr, x - 9, -8, 18, 10, 3);  // dark glasses
        fillInked(cr, hex(0x101014), 3);
    }
}

void heroHead(cairo_t* cr) {
    // Moves the hero's head 3 units left of the frame centre before it is drawn.
    cairo_translate(cr, -3, 0);
    hero::drawHead(cr);
}

// The card's layout in a 50 x 50 cell: a clip at the top, a 40 x 40 card from (5, 7), a red
// header, the portrait on the left, grey text lines on the right and a barcode along the bottom.
void drawPassCard(cairo_t* cr, void (*face)(cairo_t*), Rgb backdrop) {
    roundedRect(cr, 20, 3, 10, 7, 2);  // lanyard clip
    fillInked(cr, hex(0x9AA0A8), 1.6);
    roundedRect(cr, 5, 7, 40, 40, 4);
    fillInkedVertical(cr, hex(0xFDFDF8), hex(0xDCE6F0), 7, 47, 2.2);
    roundedRect(cr, 6, 7, 38, 10, 3);
    setColour(cr, hex(0xD02A3A));
    cairo_fill(cr);
    text(cr, 25, 15.5, "VIP", {.size = 9.5, .bold = true, .colour = hex(0xFFFFFF), .align = Align::Centre});
    portrait(cr, 9, 20, 16, 19, backdrop, face);
    // The frame is stroked after the portrait so its line covers the portrait's clipped edge.
    cairo_rectangle(cr, 9, 20, 16, 19);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (double y : {23.0, 28.0, 33.0}) inkLine(cr, 28, y, 41, y, 1.6, hex(0x8A94A0));
    // Nine bars, 3.3 apart, run from x = 10 to 36.4; bars 0, 3 and 6 are the thick ones.
    for (int i = 0; i < 9; ++i) inkLine(cr, 10 + i * 3.3, 41, 10 + i * 3.3, 44.5, i % 3 == 0 ? 1.6 : 0.9);
}

}  // namespace

void drawPass(cairo_t* cr) { drawPassCard(cr, strangerHead, hex(0xB8B0A4)); }

void drawHeroPass(cairo_t* cr) {
    drawPassCard(cr, heroHead, hex(0x8FD0F0));
    // a fresh green tick: this one is his
    cairo_move_to(cr, 31, 38);
    cairo_line_to(cr, 35, 43);
    cairo_line_to(cr, 44, 32);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 5);
    // One path is stroked twice: first wide in ink, then narrower in green, which leaves a dark
    // outline round the tick.
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0x3CC04A));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
}

void drawPhotoStrip(cairo_t* cr) {  // 40 x 96 of a 50 x 100 cell
    Saved saved(cr);
    // Translate, rotate, translate back: this turns the strip 3 degrees about the cell's centre
    // (25, 50) instead of about the corner.
    cairo_translate(cr, 25, 50);
    cairo_rotate(cr, 3 * M_PI / 180);
    cairo_translate(cr, -25, -50);
    roundedRect(cr, 8, 3, 34, 93, 2);
    fillInked(cr, hex(0xFBFAF4), 2);
    const Rgb backdrops[3] = {hex(0x7CC4EA), hex(0xB89AE0), hex(0x8EDCC0)};
    for (int i = 0; i < 3; ++i) {
        // The frames start at y = 7, 36.5 and 66; the last one ends at 92, inside the strip's
        // bottom edge at 96.
        const double y = 7 + i * 29.5;
        portrait(cr, 12, y, 26, 26, backdrops[i], heroHead);
        cairo_rectangle(cr, 12, y, 26, 26);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void drawCd(cairo_t* cr) {  // a 44 px disc of a 50 x 50 cell, its hole see-through
    constexpr double cx = 25, cy = 25;
    // Two sub-paths, the outer edge at radius 22 and the hole at radius 4; under the even-odd rule
    // the hole is left unfilled.
    auto disc = [&] {
        cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    disc();
    setColour(cr, hex(0xD8DCE2));
    cairo_fill(cr);
    const Rgb sheen[6] = {hex(0xFF7A7A), hex(0xFFE07A), hex(0x8AF08A), hex(0x7AD8FF), hex(0xA88AFF), hex(0xFF8AE0)};
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, cx, cy);
        // Each wedge spans 30 degrees and a new one starts every 60, so coloured and plain sectors
        // alternate: i = 0 covers 0 to 30 degrees, i = 1 covers 60 to 90.
        cairo_arc(cr, cx, cy, 21, i * M_PI / 3, i * M_PI / 3 + M_PI / 6);
        cairo_close_path(cr);
        setColour(cr, sheen[i], 0.55);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
    fillInked(cr, hex(0xEEF0F4), 1.2);
    // The disc path is traced again so that both the rim and the hole's edge get an ink outline.
    disc();
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Puts back cairo's default winding rule so that later fills on this context do not use
    // even-odd.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    text(cr, cx, cy - 11, "KÅRN", {.size = 9.5, .bold = true, .colour = hex(0x1A1A2A), .outline = 1.2,
                                    .outlineColour = hex(0xFFFFFF), .align = Align::Centre});
}

}  // namespace mediagen::items
