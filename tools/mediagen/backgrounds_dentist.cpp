// The dentist's reception: Sandra behind the counter, waiting chairs, and the way out on
// the right.
#include <cmath>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/hammas_lekuri.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::hammas_lekuri;

// Floor line for this room: the floor tiles, the skirting and the chair legs start here, and the
// side wall by the exit drops 4 px below it.
constexpr double kWallBase = 372;
// Top of the reception counter. Its 12 px top slab, the screen stand and the bell dome are all
// placed from this height.
constexpr double kCounterTop = 288;

// A cartoon molar, the practice's emblem.
void tooth(cairo_t* cr, double cx, double cy, double size, bool smiling) {
    // Every point is a multiple of the half-size s away from (cx, cy), so the molar scales as a
    // whole. For size 76, s is 38 and the shape spans about 72 px across and 80 px down.
    const double s = size / 2;
    // The outline runs clockwise from the upper-left shoulder: two crown bumps meet in a dip at
    // (cx, cy - 0.7s), then it goes down the right side, round the right root, through the notch
    // between the roots, round the left root and back up.
    cairo_move_to(cr, cx - s * 0.9, cy - s * 0.5);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 1.05, cx - s * 0.2, cy - s * 1.0, cx, cy - s * 0.7);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.0, cx + s * 0.95, cy - s * 1.05, cx + s * 0.9, cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.85, cy + s * 0.1, cx + s * 0.6, cy + s * 0.3, cx + s * 0.55, cy + s * 0.9);
    cairo_curve_to(cr, cx + s * 0.5, cy + s * 1.05, cx + s * 0.2, cy + s * 1.0, cx + s * 0.15, cy + s * 0.55);
    cairo_curve_to(cr, cx + s * 0.1, cy + s * 0.35, cx - s * 0.1, cy + s * 0.35, cx - s * 0.15, cy + s * 0.55);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 1.0, cx - s * 0.5, cy + s * 1.05, cx - s * 0.55, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 0.6, cy + s * 0.3, cx - s * 0.85, cy + s * 0.1, cx - s * 0.9, cy - s * 0.5);
    cairo_close_path(cr);
    fillInkedVertical(cr, hex(0xFFFFFF), hex(0xDDEBF0), cy - s, cy + s, 2.5);
    if (!smiling) return;
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, cx + side * s * 0.3, cy - s * 0.35, s * 0.08, s * 0.12);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
    // With cairo's y axis pointing down, the angles 0.15π to 0.85π sweep through the point
    // straight below the centre, so the arc bends downward into a smile. The eye fills have
    // already emptied the path, so no line joins the arc to them.
    cairo_arc(cr, cx, cy - s * 0.2, s * 0.3, 0.15 * M_PI, 0.85 * M_PI);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Three identical chairs stand at x 22, 74 and 126, each 46 px wide on a 52 px pitch, which leaves
// 6 px gaps. Each is drawn as shadow, legs, seat and then back, so the backrest overlaps the top
// of the seat.
void drawWaitingCorner(cairo_t* cr) {
    for (double x : {22.0, 74.0, 126.0}) {
        shadowUnder(cr, x + 22, kWallBase + 4, 28, 5);
        limb(cr, {{x + 6, kWallBase}, {x + 6, 346}}, 3, hex(0x707880));
        limb(cr, {{x + 38, kWallBase}, {x + 38, 346}}, 3, hex(0x707880));
        roundedRect(cr, x, 338, 46, 12, 4);
        fillInked(cr, hex(0x3A8AA0), 2);
        roundedRect(cr, x + 3, 290, 40, 50, 8);
        fillInked(cr, hex(0x4AA0B8), 2);
    }
    // A poster of a happy tooth with its toothbrush.
    roundedRect(cr, 36, 86, 118, 150, 4);
    fillInkedVertical(cr, hex(0xFFF6C8), hex(0xFFE8A0), 86, 236);
    tooth(cr, 88, 152, 76, true);
    limb(cr, {{122, 200}, {142, 116}}, 5, hex(0x3A8AE0));
    roundedRect(cr, 134, 104, 14, 20, 3);
    fillInked(cr, hex(0xFFFFFF), 1.5);
    // sign shrinks the caption if it is wider than the plate's 98 px less 8 px of margin.
    sign(cr, {46, 206, 144, 228}, "HAMPAAT KUNTOON!", hex(0xE85A4A), hex(0xFFFFFF), 11);
}

// Every part is offset from cx, 2 px right of the layout rectangle's centre, and headY, 34 px
// below its top. Layers go back to front: hair, neck, uniform, collar, face, cheeks, fringe, bow.
void drawSandra(cairo_t* cr) {
    const Rect sandra = fromLayout(layout::kSandra);
    const double cx = sandra.cx() + 2, headY = sandra.t + 34;
    // Long blonde hair behind, the pink uniform, then her face.
    roundedRect(cr, cx - 30, headY - 26, 60, 86, 24);
    fillInked(cr, hex(0xF2CF5A));
    limb(cr, {{cx, headY + 20}, {cx, headY + 32}}, 12, kSkin);
    roundedRect(cr, cx - 32, headY + 30, 64, 80, 18);
    fillInked(cr, hex(0xF39AB8));
    polygon(cr, {{cx - 10, headY + 30}, {cx + 10, headY + 30}, {cx, headY + 44}});
    fillInked(cr, hex(0xFFFFFF), 1.5);
    face(cr, {cx, headY, 22, kSkin, 0.5, true, false});
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, cx + side * 13, headY + 8, 4.5, 3);
        setColour(cr, hex(0xF07888), 0.6);
        cairo_fill(cr);
    }
    // The fringe starts with an arc over the top of the head from angle π (left) to 2π (right).
    // Two curves then sweep back to the left end of the arc, and the fill closes the shape there.
    cairo_arc(cr, cx, headY - 2, 23, M_PI, 2 * M_PI);
    cairo_curve_to(cr, cx + 18, headY - 8, cx + 2, headY - 18, cx - 10, headY - 12);
    cairo_curve_to(cr, cx - 16, headY - 9, cx - 20, headY - 6, cx - 23, headY - 2);
    fillInked(cr, hex(0xF2CF5A), 1.5);
    // A red bow in her hair.
    for (double side : {-1.0, 1.0}) {
        // Both bow triangles share their point at (cx + 14, headY - 22) and open 11 px to the left
        // and to the right, each 16 px tall.
        polygon(cr, {{cx + 14, headY - 22}, {cx + 14 + side * 11, headY - 30}, {cx + 14 + side * 11, headY - 14}});
        fillInked(cr, hex(0xE03048), 1.5);
    }
}

void drawCounter(cairo_t* cr) {
    shadowUnder(cr, 290, 402, 140, 10);
    // Top, front, and the emblem on the front.
    polygon(cr, {{166, kCounterTop}, {414, kCounterTop}, {420, kCounterTop + 12}, {160, kCounterTop + 12}});
    fillInked(cr, hex(0xF4F4F0), 2.5);
    rect(cr, {164, kCounterTop + 12, 416, 402});
    fillInkedVertical(cr, hex(0x3FA0A8), hex(0x2A7A84), kCounterTop + 12, 402, 2.5);
    for (double x = 180; x < 410; x += 40) inkLine(cr, x, kCounterTop + 20, x, 394, 1.2, hex(0x24707A));
    // This white disc has radius 34. A tooth of size 44 has s = 22, so the emblem fits inside it.
    ellipse(cr, 290, 350, 34, 34);
    fillInked(cr, hex(0xFFFFFF), 2);
    tooth(cr, 290, 350, 44, false);
    // A screen, a bell and a pen holder on the counter.
    polygon(cr, {{338, 232}, {392, 224}, {392, 278}, {338, 274}});
    fillInked(cr, hex(0x4A4E58));
    polygon(cr, {{343, 237}, {387, 230}, {387, 272}, {343, 269}});
    fillInkedVertical(cr, hex(0x9ED8F0), hex(0x5AA8D0), 230, 272, 1.5);
    limb(cr, {{366, 276}, {366, kCounterTop}}, 6, hex(0x4A4E58));
    // The bell is the upper half circle from π to 2π, closed along its base into a dome that sits
    // on the counter top, with a knob 11 px above it.
    cairo_arc(cr, 200, kCounterTop, 10, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillInked(cr, hex(0xE6C15A), 2);
    ellipse(cr, 200, kCounterTop - 11, 2.5, 2.5);
    fillInked(cr, hex(0xE6C15A), 1.2);
    // This plate is 206 px wide, so sign shrinks the caption only if it is wider than 198 px.
    sign(cr, {186, 120, 392, 152}, "VASTAANOTTO", hex(0x2A7A84), hex(0xFFFFFF), 20);
}

void drawWayOut(cairo_t* cr) {
    const Rect door = fromLayout(layout::kDoor);
    // The door sits in the right-hand wall, seen at an angle.
    polygon(cr, {{720, 0}, {kWidth, 0}, {kWidth, kHeight}, {720, kWallBase + 4}});
    fillVertical(cr, hex(0x9CCFC4), hex(0x86BDB2), 0, kWallBase);
    inkLine(cr, 720, 0, 720, kWallBase + 4, 2.5);
    // The frame's left edge is shorter than its right (t + 10 to b - 4 against t - 8 to b + 12),
    // so the nearer edge looks larger in perspective.
    polygon(cr, {{door.l, door.t + 10}, {door.r + 6, door.t - 8}, {door.r + 6, door.b + 12}, {door.l, door.b - 4}});
    fillInked(cr, hex(0xE8E4DA), 3);
    polygon(cr, {{door.l + 6, door.t + 14}, {door.r, door.t}, {door.r, door.b + 6}, {door.l + 6, door.b - 4}});
    fillInkedVertical(cr, hex(0xF6F2E8), hex(0xD8D0C0), door.t, door.b, 2);
    polygon(cr, {{door.l + 14, door.t + 28}, {door.r - 8, door.t + 18}, {door.r - 8, door.t + 110},
                 {door.l + 14, door.t + 112}});
    fillInkedVertical(cr, hex(0xBFE6F8), hex(0x8CCBEA), door.t + 18, door.t + 112, 2);
    ellipse(cr, door.l + 14, door.cy() + 12, 4, 5);
    fillInked(cr, hex(0xC0C4CC), 1.5);
    // The green way-out sign.
    roundedRect(cr, 730, 164, 64, 32, 4);
    fillInked(cr, hex(0x1E9A4A), 2);
    text(cr, 762, 186, "ULOS", boldText(16, hex(0xFFFFFF), Align::Centre));
}

}  // namespace

// Layers go back to front: walls and the tiled band, floor, skirting, lamps, waiting corner,
// plant, emblem, picture, the kSandra figure, then the counter, so the counter covers her wherever
// they overlap. The way out follows, then the vignette. The exit marking is drawn after the
// vignette so it is not darkened.
void drawDentist(const Out& out) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    const Rect wallArea{0, 0, kWidth, kWallBase};
    wall(cr, wallArea, hex(0xD6F0EA), hex(0xB4E0D6));
    // The lower wall band, from y 250 down to the floor, is tiled with grid lines every 24 px; the
    // horizontal lines start one tile below the band's top.
    wall(cr, {0, 250, kWidth, kWallBase}, hex(0xFFFFFF), hex(0xE4F2F0));
    for (double x = 0; x < kWidth; x += 24) inkLine(cr, x, 250, x, kWallBase, 1, hex(0xC8DEDA));
    for (double y = 274; y < kWallBase; y += 24) inkLine(cr, 0, y, kWidth, y, 1, hex(0xC8DEDA));
    inkLine(cr, 0, 250, kWidth, 250, 3, hex(0x3FA0A8));
    // The floor's perspective converges on x 420, with tiles 80 px wide at the bottom edge.
    tileFloor(cr, kWallBase, hex(0xF2F6F4), hex(0xB8DCD6), 420, 80);
    skirting(cr, 0, kWidth, kWallBase, 10, hex(0x3FA0A8));
    ceilingLamp(cr, 290, 0, 40, hex(0xF4F4F0));
    ceilingLamp(cr, 560, 0, 40, hex(0xF4F4F0));
    drawWaitingCorner(cr);
    pottedPlant(cr, 452, kWallBase + 2, 1.2, hex(0xE8E4DA));
    // A big tooth sign over the reception and a dental chart by the window.
    tooth(cr, 600, 150, 110, true);
    frameWithPicture(cr, {520, 250, 620, 330}, hex(0xE8E4DA));
    drawSandra(cr);
    drawCounter(cr);
    drawWayOut(cr);
    vignette(cr, 0.25);
    exitMarking(cr, fromLayout(layout::kDoor), Arrow::Right);
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
