/*
 * Draws Vempu's head in its own space, centred on the face with +x ahead. The parts go back to
 * front, ear, face then hair, so each covers the edge of the one before. Hair spikes and strands
 * are placed with rim(), an angle-and-radius helper. headSpace moves the origin to the solved head
 * centre and rotates by lean plus head tilt. Both the head and the sunglasses go through
 * headSpace, so the lenses land over the eyes in any pose.
 */
#include <cmath>

#include "tools/mediagen/hero_figure.h"
#include "tools/mediagen/sprite_face.h"

namespace mediagen::hero {
namespace {

constexpr double kFaceRx = 29, kFaceRy = 31;

// A point on the head's outline at `degrees` (0 = straight ahead, 90 = the crown).
Point rim(double degrees, double radius) {
    const double a = radians(degrees);
    // The sine is negated because Cairo's y axis points down. rim(90, 29) is therefore (0, -29),
    // the top of the head.
    return {radius * std::cos(a), -radius * std::sin(a)};
}

void hairPath(cairo_t* cr) {
    // Spikes from the nape over the crown to the forehead, swept backwards.
    constexpr int kSpikes = 7;
    // Angles run downward from 212 to 22 degrees, about 27.1 degrees per spike. For spike 0 the
    // base is from 212 to about 184.9, with its tip at about 220.4 degrees and 44 px out.
    constexpr double kFrom = 212, kTo = 22;
    const Point start = rim(kFrom, 29);
    cairo_move_to(cr, start.x, start.y);
    for (int i = 0; i < kSpikes; ++i) {
        const double t0 = kFrom + (kTo - kFrom) * i / kSpikes;
        const double t1 = kFrom + (kTo - kFrom) * (i + 1) / kSpikes;
        const double mid = (t0 + t1) / 2;
        const double length = (i == 0 || i == kSpikes - 1) ? 44 : 50;
        // Adding 22 degrees moves each tip towards the nape, which sweeps the spikes backwards.
        const Point tip = rim(mid + 22, length);
        const Point valley = rim(t1, 31);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, valley.x, valley.y);
    }
    // The hairline back across the forehead to the nape.
    cairo_curve_to(cr, 24, -10, 14, -15, 8, -14);
    cairo_curve_to(cr, 2, -8, -6, -14, -12, -10);
    cairo_curve_to(cr, -18, -4, -22, 4, -26, 14);
    cairo_close_path(cr);
}

void drawHair(cairo_t* cr) {
    hairPath(cr);
    fillInkedVertical(cr, kHairLight, kHair, -50, 10);
    // A few strands for shading.
    cairo_set_line_width(cr, 1.6);
    setColour(cr, shade(kHair, 0.78));
    for (double t : {150.0, 120.0, 90.0, 62.0}) {
        const Point a = rim(t, 20), b = rim(t + 14, 38);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    cairo_stroke(cr);
}

void drawEar(cairo_t* cr) {
    ellipse(cr, -9, 5, 6.5, 8.5);
    fillInked(cr, kSkin);
    cairo_arc(cr, -9, 5, 3.5, -1.2, 1.6);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawEyeAndBrow(cairo_t* cr, double x, double scale) {
    // The eye at x = 3 is narrowed to 0.85 of the width of the one at x = 18.
    drawEye(cr, {.x = x, .y = -1, .rx = 5.5 * scale, .ry = 7.5, .lookX = 0.8, .lookY = 0.15});
    // brow
    cairo_move_to(cr, x - 5 * scale, -12);
    cairo_curve_to(cr, x - 2, -15, x + 3, -15, x + 6 * scale, -12.5);
    setColour(cr, shade(kHair, 0.7));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

void drawFace(cairo_t* cr) {
    ellipse(cr, 0, 0, kFaceRx, kFaceRy);
    fillInked(cr, kSkin);
    // cheek blush and freckles
    glow(cr, 17, 11, 8, hex(0xF08A78), 0.45);
    setColour(cr, hex(0xC27A4E));
    for (auto [fx, fy] : {std::pair{12.0, 8.0}, {16.0, 10.0}, {20.0, 7.5}, {23.0, 10.5}}) {
        cairo_arc(cr, fx, fy, 0.9, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    drawEyeAndBrow(cr, 3, 0.85);
    drawEyeAndBrow(cr, 18, 1.0);
    // nose pokes out of the face's front edge
    cairo_move_to(cr, 26, -2);
    cairo_curve_to(cr, 34, 2, 35, 8, 27, 10);
    setColour(cr, kSkin);
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    drawMouth(cr, {.x = 16, .y = 17, .width = 16});
}

}  // namespace

void drawHead(cairo_t* cr) {
    drawEar(cr);
    drawFace(cr);
    drawHair(cr);
}

namespace {
void headSpace(cairo_t* cr, const Pose& pose) {
    const Point centre = solve(pose).headCentre;
    cairo_translate(cr, centre.x, centre.y);
    // Lean and head tilt add together, so the head turns with the body and then by its own tilt on
    // top.
    cairo_rotate(cr, radians(pose.lean + pose.headTilt));
}

void lensPath(cairo_t* cr, double x, double w) { roundedRect(cr, x, -8.5, w, 12, 4); }
}  // namespace

void drawSunglasses(cairo_t* cr, const Pose& pose) {
    Saved saved(cr);
    headSpace(cr, pose);
    // the temple runs back to the ear
    inkLine(cr, -10, -3, 0, -4, 3.2);
    // The lenses span x -3 to 10 and 12 to 27, with the bridge drawn at 9.5 to 12.5 between them.
    lensPath(cr, -3, 13);
    fillInkedVertical(cr, hex(0x2B3242), hex(0x0E1016), -8, 4, 2.2);
    lensPath(cr, 12, 15);
    fillInkedVertical(cr, hex(0x2B3242), hex(0x0E1016), -8, 4, 2.2);
    inkLine(cr, 9.5, -5, 12.5, -5, 2.6);
    // glints
    inkLine(cr, 15, -6, 19, -6, 1.6, hex(0xDDE8FF));
    inkLine(cr, 0, -6, 3, -6, 1.4, hex(0xDDE8FF));
}

void drawHeadAt(cairo_t* cr, const Pose& pose) {
    // Saved undoes the head's translation and rotation, so the near arm drawn next is back in
    // block coordinates.
    Saved saved(cr);
    headSpace(cr, pose);
    drawHead(cr);
}

}  // namespace mediagen::hero
