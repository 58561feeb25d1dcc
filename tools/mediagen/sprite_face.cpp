/*
 * Draws cartoon eyes and mouths with Cairo in the caller's current transform. Each is drawn as a
 * stroked line when its open value is zero or less, and as layered filled ellipses otherwise.
 */
#include "tools/mediagen/sprite_face.h"

#include <algorithm>
#include <cmath>

namespace mediagen {

void drawEye(cairo_t* cr, const Eye& e) {
    if (e.open <= 0) {
        cairo_move_to(cr, e.x - e.rx, e.y);
        cairo_curve_to(cr, e.x - e.rx / 2, e.y + e.ry * 0.45, e.x + e.rx / 2, e.y + e.ry * 0.45, e.x + e.rx, e.y);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    // Opening scales only the height; the pupil's offset is limited so that lookX of 1 puts the
    // pupil's edge at the eye's edge.
    const double ry = e.ry * e.open;
    ellipse(cr, e.x, e.y, e.rx, ry);
    fillInked(cr, hex(0xFFFFFF), 2.0);
    const double pr = e.rx * 0.55;
    const double px = e.x + e.lookX * (e.rx - pr), py = e.y + e.lookY * std::max(0.0, ry - pr);
    ellipse(cr, px, py, pr, std::min(pr * 1.3, ry));
    setColour(cr, hex(0x2A1E18));
    cairo_fill(cr);
    // A small white highlight up and to the right of the pupil.
    ellipse(cr, px + pr * 0.35, py - pr * 0.45, pr * 0.35, pr * 0.35);
    setColour(cr, hex(0xFFFFFF));
    cairo_fill(cr);
}

void drawMouth(cairo_t* cr, const Mouth& m) {
    const double half = m.width / 2;
    if (m.open <= 0) {
        cairo_move_to(cr, m.x - half, m.y);
        cairo_curve_to(cr, m.x - half / 2, m.y + 4, m.x + half / 2, m.y + 4, m.x + half, m.y - 1);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        return;
    }
    // The mouth's top stays near m.y and it grows downward as open increases; the tongue sits at
    // its bottom.
    ellipse(cr, m.x, m.y + m.open / 2 - 1, half, m.open / 2 + 1);
    fillInked(cr, hex(0x5A1A1E), 2.0);
    ellipse(cr, m.x, m.y + m.open - 1.5, half * 0.55, std::max(1.0, m.open / 4));
    setColour(cr, hex(0xE0707A));
    cairo_fill(cr);
}

}  // namespace mediagen
