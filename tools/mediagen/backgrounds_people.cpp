/*
 * Draws the cartoon people of the room pictures from inked parts. `limb` strokes a polyline twice,
 * a wider ink stroke and then the colour over it. `face` draws the head, the eyes turned by
 * `lookX`, optional glasses, the nose and a smile or a straight mouth. `person` places legs, an
 * optional skirt, the body, arms, hair, face and fringe from the figure's height, each part
 * painted over the ones before it.
 */
#include "tools/mediagen/backgrounds_people.h"

#include <cmath>

namespace mediagen::room {

namespace {
// Builds the path but does not stroke it: the first point starts it and each later point adds a
// line. An empty list adds nothing.
void strokePoints(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
}
}  // namespace

void limb(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double width, Rgb colour) {
    Saved saved(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokePoints(cr, points);
    setColour(cr, kInk);
    // The ink stroke is kInkWidth wider on each side, so the colour stroke leaves an outline. The
    // path is built again below because cairo_stroke clears it.
    cairo_set_line_width(cr, width + 2 * kInkWidth);
    cairo_stroke(cr);
    strokePoints(cr, points);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void face(cairo_t* cr, const Face& f) {
    ellipse(cr, f.cx, f.cy, f.r, f.r * 1.08);
    fillInked(cr, f.skin);
    const double eyeY = f.cy - f.r * 0.12, spacing = f.r * 0.38, eyeR = f.r * 0.17;
    for (double side : {-1.0, 1.0}) {
        // lookX moves each eye by 0.1 r and its pupil a further 0.4 eyeR. With r = 20 and lookX =
        // 1, the eye shifts 2 and the pupil 1.36 more.
        const double ex = f.cx + side * spacing + f.lookX * f.r * 0.1;
        ellipse(cr, ex, eyeY, eyeR, eyeR * 1.2);
        fillInked(cr, hex(0xFFFFFF), 1.2);
        ellipse(cr, ex + f.lookX * eyeR * 0.4, eyeY + eyeR * 0.15, eyeR * 0.5, eyeR * 0.6);
        setColour(cr, kInk);
        cairo_fill(cr);
        if (f.glasses) {
            ellipse(cr, ex, eyeY, eyeR * 1.7, eyeR * 1.5);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
    if (f.glasses) inkLine(cr, f.cx - spacing + eyeR * 1.6, eyeY, f.cx + spacing - eyeR * 1.6, eyeY, 1.6);
    // Nose and mouth.
    ellipse(cr, f.cx + f.lookX * f.r * 0.15, f.cy + f.r * 0.18, f.r * 0.12, f.r * 0.1);
    setColour(cr, shade(f.skin, 0.8));
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y pointing down, the arc from 0.2π to 0.8π is the circle's lower part, a smile.
    if (f.smiling) cairo_arc(cr, f.cx, f.cy + f.r * 0.3, f.r * 0.32, 0.2 * M_PI, 0.8 * M_PI);
    else {
        cairo_move_to(cr, f.cx - f.r * 0.25, f.cy + f.r * 0.52);
        cairo_line_to(cr, f.cx + f.r * 0.25, f.cy + f.r * 0.52);
    }
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void person(cairo_t* cr, const Person& p) {
    const double h = p.height;
    const double headR = h * 0.085;
    // Everything scales with the height. With h = 200 and feetY = 500, the shoulders are at 340,
    // the hips at 410 and the head radius is 17.
    const double shoulderY = p.feetY - h * 0.8, hipY = p.feetY - h * 0.45;
    const double halfW = h * 0.12;
    // Legs, then body, arms and head.
    for (double side : {-1.0, 1.0})
        limb(cr, {{p.cx + side * halfW * 0.45, hipY}, {p.cx + side * halfW * 0.5, p.feetY - h * 0.03}}, h * 0.075,
             p.bottom);
    if (p.skirt) {
        polygon(cr, {{p.cx - halfW * 0.9, hipY - h * 0.05}, {p.cx + halfW * 0.9, hipY - h * 0.05},
                     {p.cx + halfW * 1.25, hipY + h * 0.2}, {p.cx - halfW * 1.25, hipY + h * 0.2}});
        fillInked(cr, p.bottom);
    }
    roundedRect(cr, p.cx - halfW, shoulderY, 2 * halfW, hipY - shoulderY + h * 0.04, halfW * 0.5);
    fillInked(cr, p.top);
    for (double side : {-1.0, 1.0})
        limb(cr, {{p.cx + side * halfW * 0.85, shoulderY + h * 0.04}, {p.cx + side * halfW * 1.15, hipY + h * 0.02}},
             h * 0.06, p.top);
    const double headY = shoulderY - headR * 0.95;
    // The hair ellipse is painted before the face and sits higher, so it shows only around the
    // head's top.
    ellipse(cr, p.cx, headY - headR * 0.25, headR * 1.08, headR * 0.95);
    fillInked(cr, p.hair);
    face(cr, {p.cx, headY, headR, p.skin, p.lookX, true, false});
    // Fringe over the forehead.
    cairo_arc(cr, p.cx, headY - headR * 0.2, headR * 1.02, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    fillInked(cr, p.hair, 1.5);
}

}  // namespace mediagen::room
