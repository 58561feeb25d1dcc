// The archive: the nerd's desk with his coffee cup and his computer, shelves of files, the
// heavy archive door, and the doorway back to the cave on the right.
#include <cmath>
#include <tuple>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/arkisto.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::arkisto;

// The y where the back wall meets the floor.
constexpr double kWallBase = 332;
// The desk's top surface. The keyboard and the coffee cup stand on it.
constexpr double kDeskTop = 374;

void drawShelves(cairo_t* cr) {
    rect(cr, {8, 60, 188, kWallBase});
    fillInked(cr, hex(0x6A4A30), 3);
    // A fixed seed gives the same spine widths, heights and colours on every run.
    Rng rng(0xF11E);
    const Rgb spines[] = {hex(0xC0392B), hex(0x2E6AA8), hex(0xE8C040), hex(0x3A8A4A), hex(0x8A4A9A), hex(0xE0E0E0)};
    // Shelf rows start every 66 px from y 70 and stop before kWallBase - 20 = 312, which gives
    // rows at 70, 136, 202 and 268.
    for (double y = 70; y < kWallBase - 20; y += 66) {
        // x moves forward by each spine's random width plus a 1 px gap. Only the start position is
        // compared with 178.
        for (double x = 16; x < 178;) {
            // Spine bottoms all sit on the board line at y + 56, so a taller h makes a spine reach
            // higher.
            const double w = rng.uniform(10, 18), h = rng.uniform(40, 54);
            rect(cr, {x, y + 56 - h, x + w, y + 56});
            // Picks one of the six spine colours.
            fillInked(cr, spines[rng.range(0, 5)], 1.5);
            // A 6 px white label set 4 px below each spine's top and inset 2 px from its sides.
            rect(cr, {x + 2, y + 60 - h, x + w - 2, y + 66 - h});
            setColour(cr, hex(0xFFFFFF), 0.7);
            cairo_fill(cr);
            x += w + 1;
        }
        // The shelf board is drawn after its spines, so it covers their bottom edges.
        rect(cr, {8, y + 56, 188, y + 64});
        fillInked(cr, hex(0x8A6440), 2);
    }
}

void drawArchiveDoor(cairo_t* cr) {
    const Rect d = fromLayout(layout::kArchiveDoor);
    sign(cr, {d.l + 30, d.t, d.r - 30, d.t + 28}, "ARKISTO", hex(0x2A2A34), hex(0xFFD23A), 18);
    // The door body begins 36 px below the layout top, leaving an 8 px gap under the 28 px sign.
    const Rect body{d.l + 8, d.t + 36, d.r - 8, d.b};
    // Warning stripes around a thick steel door with bolts and a wheel.
    rect(cr, body);
    fillInked(cr, hex(0xFFD23A), 3);
    {
        // The clip keeps the stripes inside the door body.
        Saved saved(cr);
        rect(cr, body);
        cairo_clip(cr);
        // Each stripe is 12 px wide on a 24 px pitch and leans one body height over the body's
        // height, which gives a 45° slope. Starting at body.l - body.h() lets the first stripe's
        // top reach the left corner.
        for (double x = body.l - body.h(); x < body.r; x += 24)
            polygon(cr, {{x, body.b}, {x + 12, body.b}, {x + 12 + body.h(), body.t}, {x + body.h(), body.t}});
        setColour(cr, hex(0x1C1C22));
        cairo_fill(cr);
    }
    // The steel sits 12 px inside the stripes on the top and sides and runs flush to the bottom,
    // so the stripes show as a border.
    const Rect steel{body.l + 12, body.t + 12, body.r - 12, body.b};
    rect(cr, steel);
    fillInkedVertical(cr, hex(0xB8C0CC), hex(0x7A8494), steel.t, steel.b, 3);
    // Bolts every 40 px down both side edges of the steel, 10 px in from each edge.
    for (double y = steel.t + 14; y < steel.b; y += 40) {
        for (double x : {steel.l + 10, steel.r - 10}) {
            ellipse(cr, x, y, 4, 4);
            fillInked(cr, hex(0xD8DEE6), 1.5);
        }
    }
    const double wx = steel.cx(), wy = steel.cy() - 4;
    ellipse(cr, wx, wy, 40, 40);
    fillInked(cr, hex(0x9AA2B0), 3);
    // Three lines through the centre, at 0°, 60° and 120°, give the wheel six spokes.
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        inkLine(cr, wx - 34 * std::cos(a), wy - 34 * std::sin(a), wx + 34 * std::cos(a), wy + 34 * std::sin(a), 6,
                hex(0x4A5262));
    }
    // The rim is stroked at radius 30 over the spokes, which reach radius 34. The red hub is drawn
    // last.
    ellipse(cr, wx, wy, 30, 30);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    ellipse(cr, wx, wy, 9, 9);
    fillInked(cr, hex(0xD02020), 2);
}

// The nerd's computer: a monitor on a wall arm (its picture glowing pink), a cable down the
// wall to the case under the desk, and the keyboard under his hands.
void drawMonitor(cairo_t* cr) {
    const Rect s = fromLayout(layout::kScreen);
    // The arm runs from the wall plate at s.r + 30 to a point beside the screen, then down to the
    // stand's foot under the screen.
    limb(cr, {{s.r + 30, s.t + 30}, {s.r + 6, s.t + 30}, {s.cx(), s.b - 4}}, 5, hex(0x4A5262));
    rect(cr, {s.r + 28, s.t + 16, s.r + 36, s.t + 44});
    fillInked(cr, hex(0x4A5262), 2);
    // The stand's foot on the arm, the neck, the casing and the screen.
    roundedRect(cr, s.cx() - 9, s.b - 8, 18, 6, 2);
    fillInked(cr, hex(0x30323A), 1.5);
    rect(cr, {s.cx() - 3, s.t + 38, s.cx() + 3, s.b - 6});
    fillInked(cr, hex(0x30323A), 1.5);
    // The casing fills only the top 40 px of the screen's layout box. The foot and the neck are
    // below it.
    const Rect casing{s.l + 1, s.t + 3, s.r - 1, s.t + 40};
    roundedRect(cr, casing.l, casing.t, casing.w(), casing.h(), 4);
    fillInkedVertical(cr, hex(0x4A4E58), hex(0x2E3038), casing.t, casing.b, 2.5);
    // The glass is inset 4 px on three sides and 8 px at the bottom, leaving a strip for the power
    // light.
    const Rect glass{casing.l + 4, casing.t + 4, casing.r - 4, casing.b - 8};
    rect(cr, glass);
    fillInkedVertical(cr, hex(0xFF9AC8), hex(0xD0508A), glass.t, glass.b, 1.2);
    glow(cr, glass.cx(), glass.cy(), 40, hex(0xFF80C0), 0.3);
    // A window's title bar and a heart in it.
    rect(cr, {glass.l + 1, glass.t + 1, glass.r - 1, glass.t + 5});
    setColour(cr, hex(0x7A2A5A));
    cairo_fill(cr);
    const double x = glass.cx(), y = glass.cy() + 2;
    // The heart is two mirrored curves that run from the bottom tip at y + 6 up to the notch at y
    // - 3.
    cairo_move_to(cr, x, y + 6);
    cairo_curve_to(cr, x - 9, y - 1, x - 4, y - 8, x, y - 3);
    cairo_curve_to(cr, x + 4, y - 8, x + 9, y - 1, x, y + 6);
    setColour(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    // The power light under the screen.
    ellipse(cr, casing.r - 6, casing.b - 4, 1.6, 1.6);
    setColour(cr, hex(0x60F070));
    cairo_fill(cr);
}

// The cable starts under the screen's centre, drops down the wall near s.r + 4 to the wall base,
// then bends to (414, 396). That point is inside the case's top edge (the case starts at y 392),
// so the case, drawn after, hides the end.
void drawCable(cairo_t* cr) {
    const Rect s = fromLayout(layout::kScreen);
    cairo_move_to(cr, s.cx() + 4, s.b - 4);
    cairo_curve_to(cr, s.cx() + 20, s.b + 40, s.r + 2, 200, s.r + 4, kWallBase);
    cairo_curve_to(cr, s.r + 6, 380, 412, 384, 414, 396);
    setColour(cr, hex(0x1C1C22));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A tower case standing under the desk, beside its leg.
void drawCase(cairo_t* cr) {
    // The case is 40 × 58 px and stands on the floor line at 450, the same line the desk's legs
    // and shadow use.
    const Rect c{404, 392, 444, 450};
    shadowUnder(cr, c.cx(), c.b, 30, 5, 0.4);
    roundedRect(cr, c.l, c.t, c.w(), c.h(), 3);
    fillInkedVertical(cr, hex(0x9CA2AE), hex(0x747A86), c.t, c.b, 2.5);
    // Two 5 px drive bays near the top, then vent lines every 4 px below them.
    for (double y : {c.t + 7, c.t + 15}) {
        rect(cr, {c.l + 6, y, c.r - 6, y + 5});
        fillInked(cr, hex(0x5A606C), 1.2);
    }
    for (double y = c.t + 28; y < c.b - 8; y += 4) inkLine(cr, c.l + 10, y, c.r - 10, y, 1.2, hex(0x5A606C));
    ellipse(cr, c.r - 8, c.b - 7, 2, 2);
    setColour(cr, hex(0x60F070));
    cairo_fill(cr);
}

void drawKeyboard(cairo_t* cr) {
    // The keyboard is a 9 px deep trapezoid, narrower at the back, resting on the desk top.
    polygon(cr, {{314, kDeskTop}, {374, kDeskTop}, {370, kDeskTop - 9}, {318, kDeskTop - 9}});
    fillInked(cr, hex(0x3A3E48), 1.8);
    // The second key row is 4 px lower, starts 2 px further in and ends 1 px sooner, following the
    // trapezoid's sloping sides. The keys are 3.6 px wide on a 5 px pitch.
    for (int row = 0; row < 2; ++row) {
        const double y = kDeskTop - 7.5 + row * 4;
        for (double x = 321 + row * 2; x < 367 - row; x += 5) {
            rect(cr, {x, y, x + 3.6, y + 2.6});
            setColour(cr, hex(0xC4C8D0));
            cairo_fill(cr);
        }
    }
}

void drawDesk(cairo_t* cr) {
    shadowUnder(cr, 390, 450, 90, 8, 0.4);
    // The legs start under the desk's 10 px top and end at 448, inside the shadow at 450.
    for (double x : {326.0, 452.0}) limb(cr, {{x, kDeskTop + 8}, {x, 448}}, 7, hex(0x4A5262));
    rect(cr, {312, kDeskTop, 466, kDeskTop + 10});
    fillInked(cr, hex(0xC8A070), 2.5);
    drawKeyboard(cr);
    // His coffee cup.
    const Rect c = fromLayout(layout::kCup);
    // Two wisps of steam, offset -4 and +6 px from the cup's centre, curling between c.t + 20 and
    // c.t + 2.
    for (double dx : {-4.0, 6.0}) {
        cairo_move_to(cr, c.cx() + dx, c.t + 20);
        cairo_curve_to(cr, c.cx() + dx - 6, c.t + 12, c.cx() + dx + 6, c.t + 8, c.cx() + dx, c.t + 2);
        setColour(cr, hex(0xFFFFFF), 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The handle is the right half of a circle. It is stroked twice, 5 px of ink and then 2 px of
    // white over it, which gives an outlined white handle.
    cairo_arc(cr, c.r - 10, c.t + 36, 8, -M_PI / 2, M_PI / 2);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, c.r - 10, c.t + 36, 8, -M_PI / 2, M_PI / 2);
    setColour(cr, hex(0xFFFFFF));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The body tapers from c.t + 22 down to kDeskTop, so the cup stands on the desk whatever the
    // layout box's bottom is.
    polygon(cr, {{c.l + 4, c.t + 22}, {c.r - 10, c.t + 22}, {c.r - 12, kDeskTop}, {c.l + 6, kDeskTop}});
    fillInked(cr, hex(0xFFFFFF));
    // The coffee's surface is centred on the body alone, leaving out the 6 px taken by the handle
    // side.
    ellipse(cr, (c.l + c.r - 6) / 2, c.t + 23, (c.w() - 14) / 2, 3.5);
    fillInked(cr, hex(0x5A3420), 1.5);
    rect(cr, {c.l + 6, c.t + 32, c.r - 11, c.t + 38});
    setColour(cr, hex(0xC02020));
    cairo_fill(cr);
}

// The way back: an open doorway at the right end of the wall, the cave's rock beyond it.
void drawWayBackDoorway(cairo_t* cr) {
    // The opening runs 4 px past the right edge and 2 px below the wall base, so no seam shows at
    // either edge.
    const Rect opening{772, 92, kWidth + 4, kWallBase + 2};
    rect(cr, opening);
    fillInkedVertical(cr, hex(0x2A2228), hex(0x4A3C36), opening.t, opening.b, 3);
    // Lumps of rock every 46 px down the opening suggest the cave beyond.
    for (double y = opening.t + 30; y < opening.b; y += 46) {
        ellipse(cr, opening.cx() + 4, y, 10, 7);
        setColour(cr, hex(0x5A4A44), 0.8);
        cairo_fill(cr);
    }
    // A frame post on the opening's left side and a lintel across its top.
    rect(cr, {760, opening.t - 10, 772, opening.b});
    fillInked(cr, hex(0x2A3448), 2.5);
    rect(cr, {760, opening.t - 12, kWidth + 4, opening.t});
    fillInked(cr, hex(0x2A3448), 2.5);
}

}  // namespace

void drawArchive(const Out& out) {
    // The layers are painted back to front. The cable comes before the monitor and the case so
    // both cover its ends, and the exit marking comes after the vignette.
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    wall(cr, {0, 0, kWidth, kWallBase}, hex(0x3E4A66), hex(0x56627E));
    wallStripes(cr, {0, 0, kWidth, kWallBase}, hex(0xFFFFFF), 50, 0.03);
    tileFloor(cr, kWallBase, hex(0x8A9A88), hex(0x6E7E6C), 360, 80);
    skirting(cr, 0, kWidth, kWallBase, 8, hex(0x2A3448));
    // A long fluorescent tube lights the room.
    rect(cr, {250, 6, 560, 18});
    fillInked(cr, hex(0xF0F8FF), 2);
    // The glow is centred under the tube, which spans x 250–560 with its middle at 405.
    glow(cr, 405, 20, 220, hex(0xE0F0FF), 0.2);
    drawShelves(cr);
    drawArchiveDoor(cr);
    drawCable(cr);
    drawMonitor(cr);
    drawCase(cr);
    drawDesk(cr);
    pottedPlant(cr, 660, kWallBase + 4, 1.0, hex(0xC8A070));
    drawWayBackDoorway(cr);
    vignette(cr, 0.35);
    exitMarking(cr, fromLayout(layout::kWayBack), Arrow::Right);
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
