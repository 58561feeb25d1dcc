// The waiting hall at the gates: a crowd waiting on the raised lounge at the back, the guards'
// door, the gate, the broken luggage belt on the right and the stairs down at the right front.
#include <cmath>
#include <tuple>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/odotus_sali.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::odotus_sali;

// The floor starts at this height, and the lounge's front face ends on it.
constexpr double kWallBase = 182;
// Top edge of the raised lounge's front face. The crowd's feet stand 6 px below it, and the glass
// railing rises 26 px above it.
constexpr double kLoungeEdge = 132;

void drawBackWall(cairo_t* cr) {
    wall(cr, {0, 0, kWidth, kWallBase}, hex(0x5A7088), hex(0x7A90A6));
    // A strip of high windows showing the evening sky.
    rect(cr, {380, 12, 630, 58});
    fillInkedVertical(cr, hex(0x2A3A7A), hex(0xE89A6A), 12, 58, 2.5);
    for (double x = 430; x < 630; x += 50) inkLine(cr, x, 12, x, 58, 4, hex(0x3A4A5E));
    // A departures screen.
    roundedRect(cr, 388, 82, 64, 44, 3);
    fillInked(cr, hex(0x1C2030), 2.5);
    // Line ends vary with y. At y 94, 103, 112 and 121, int(y) % 4 is 2, 3, 0 and 1, so the lines
    // end at 432, 428, 440 and 436, like uneven rows of text.
    for (double y = 94; y < 124; y += 9) inkLine(cr, 394, y, 440 - (int(y) % 4) * 4, y, 3, hex(0xFFD23A));
}

void drawCrowd(cairo_t* cr) {
    // The raised lounge: people stand behind its glass railing.
    rect(cr, {0, kLoungeEdge, 372, kWallBase});
    fillInkedVertical(cr, hex(0x8A96A8), hex(0x6A7688), kLoungeEdge, kWallBase, 2.5);
    // Each person takes six draws from this one generator in a fixed order, so adding or
    // reordering a draw changes every person after it.
    Rng rng(0xC40D);
    const Rgb tops[] = {hex(0xD84A3A), hex(0x3A8AD8), hex(0xE8C040), hex(0x5AAA5A), hex(0x9A5AB8), hex(0xE88A3A),
                        hex(0x4AB8B0), hex(0xD8608A)};
    const Rgb hairs[] = {hex(0x3A2A1A), hex(0xE8C860), hex(0x8A4A2A), hex(0x1C1C22), hex(0xB0B0B8)};
    // Row 0 holds 12 people, at x 16, 46 … 346, with feet at kLoungeEdge + 6. Row 1 is offset 14
    // px to the right and raised 8 px, and holds 11 people from x 30 to 330.
    for (int row = 0; row < 2; ++row) {
        for (double x = 16 + row * 14; x < 356; x += 30) {
            Person p{x + rng.uniform(-5, 5), kLoungeEdge + 6 - row * 8, rng.uniform(86, 100)};
            // The bounds 7 and 4 are the last indices of tops and hairs.
            p.top = tops[rng.range(0, 7)];
            p.bottom = hex(0x3A4A6A);
            p.hair = hairs[rng.range(0, 4)];
            p.skirt = rng.chance(0.4);
            p.lookX = rng.uniform(-1, 1);
            person(cr, p);
        }
    }
    // The glass band from y 106 to 132 is drawn after the people at 45 % opacity, so it tints
    // whatever part of them lies behind it.
    rect(cr, {0, kLoungeEdge - 26, 372, kLoungeEdge});
    setColour(cr, hex(0xBFE6F8), 0.45);
    cairo_fill(cr);
    inkLine(cr, 0, kLoungeEdge - 27, 372, kLoungeEdge - 27, 4, hex(0xB8C0CC));
    inkLine(cr, 372, kLoungeEdge - 27, 372, kWallBase, 3);
}

void drawGuardsDoor(cairo_t* cr) {
    const Rect d = fromLayout(layout::kGuardsDoor);
    // The leaf sits 6 px inside the layout rectangle on each side and 10 px below its top, which
    // leaves room for the 5 px frame around it.
    const Rect leaf{d.l + 6, d.t + 10, d.r - 6, d.b};
    doorFrame(cr, leaf, hex(0x3A4A5E), 5);
    doorLeaf(cr, leaf, hex(0x8A96A8), false);
    sign(cr, {d.l + 4, d.t + 20, d.r - 4, d.t + 36}, "VARTIJAT", hex(0xC02020), hex(0xFFFFFF), 11);
    // A badge over the door.
    cairo_move_to(cr, d.cx(), d.t - 8);
    cairo_line_to(cr, d.cx() + 9, d.t - 4);
    cairo_line_to(cr, d.cx() + 7, d.t + 6);
    cairo_line_to(cr, d.cx(), d.t + 10);
    cairo_line_to(cr, d.cx() - 7, d.t + 6);
    cairo_line_to(cr, d.cx() - 9, d.t - 4);
    cairo_close_path(cr);
    fillInked(cr, hex(0xE6C15A), 1.8);
}

void drawGate(cairo_t* cr) {
    const Rect g = fromLayout(layout::kGate);
    sign(cr, {g.l + 4, g.t, g.r - 4, g.t + 28}, "PORTTI 1", hex(0x1E4E9A), hex(0xFFFFFF), 18);
    const Rect opening{g.l + 16, g.t + 36, g.r - 16, g.b};
    rect(cr, opening);
    fillInkedVertical(cr, hex(0x3A3E4A), hex(0x6A6E7A), opening.t, opening.b, 3);
    // The boarding bridge's lit corridor running away.
    polygon(cr, {{opening.cx() - 20, opening.t + 20}, {opening.cx() + 20, opening.t + 20}, {opening.r, opening.b},
                 {opening.l, opening.b}});
    fillVertical(cr, hex(0xFFF0C0), hex(0xA8A0A0), opening.t + 20, opening.b);
    rect(cr, {opening.cx() - 20, opening.t + 8, opening.cx() + 20, opening.t + 22});
    setColour(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    // The frame goes on last so it covers the edges of the corridor fill.
    doorFrame(cr, opening, hex(0xB8C0CC), 7);
    // The ticket desk beside the gate.
    roundedRect(cr, g.r - 4, 140, 34, 42, 3);
    fillInked(cr, hex(0x1E4E9A), 2.5);
}

void drawSeats(cairo_t* cr) {
    // Eleven seats stand at x 40, 80 … 440, each 36 px wide with 4 px gaps. The beam drawn after
    // them at y 246 crosses every leg.
    for (double x = 40; x < 460; x += 40) {
        limb(cr, {{x + 18, 252}, {x + 18, 240}}, 3, hex(0x6A7688));
        roundedRect(cr, x, 226, 36, 12, 4);
        fillInked(cr, hex(0xE88A3A), 2);
        roundedRect(cr, x + 2, 196, 32, 32, 6);
        fillInked(cr, hex(0xF09A4A), 2);
    }
    inkLine(cr, 36, 246, 460, 246, 4, hex(0x6A7688));
}

void drawBelt(cairo_t* cr) {
    const Rect b = fromLayout(layout::kBelt);
    const double top = b.t + 28, front = b.t + 56;  // the belt's far and near edges
    shadowUnder(cr, b.cx() + 20, b.b, 170, 10, 0.35);
    // The belt's side, its top with rollers and the stuck bags.
    polygon(cr, {{b.l, front}, {b.r, front - 6}, {b.r, b.b}, {b.l + 6, b.b - 4}});
    fillInkedVertical(cr, hex(0xB8C0CC), hex(0x8A96A8), front - 6, b.b, 3);
    polygon(cr, {{b.l + 20, top}, {b.r, top - 6}, {b.r, front - 6}, {b.l, front}});
    fillInked(cr, hex(0x2A2A30), 3);
    // Rollers are spaced every 22 px, each leaning 6 px left between the far edge and the near
    // one.
    for (double x = b.l + 30; x < b.r; x += 22) inkLine(cr, x, top - 2, x - 6, front - 2, 1.5, hex(0x4A4A52));
    // The bags use fixed x positions, not the layout rectangle. Each base sits at top + 14,
    // between the belt's far and near edges, with a 16 px wide, 6 px tall handle above it.
    for (const auto& [x, w, h, c] : {std::tuple{560.0, 56.0, 32.0, 0xC0392Bu}, {640.0, 44.0, 38.0, 0x2E6AA8u},
                                     {712.0, 60.0, 28.0, 0x5A8A3Au}}) {
        const double bottom = top + 14;
        roundedRect(cr, x, bottom - h, w, h, 6);
        fillInked(cr, hex(c));
        limb(cr, {{x + w / 2 - 8, bottom - h}, {x + w / 2 - 8, bottom - h - 6}, {x + w / 2 + 8, bottom - h - 6},
                  {x + w / 2 + 8, bottom - h}},
             2.5, hex(0x1C1C22));
    }
    // One bag has fallen off, and a warning sign says the belt is broken.
    {
        // The translate and the 0.35 rad rotation last only for this block, until tilt goes out of
        // scope. The bag is drawn around the shifted origin at (560, b.b + 6).
        Saved tilt(cr);
        cairo_translate(cr, 560, b.b + 6);
        cairo_rotate(cr, 0.35);
        roundedRect(cr, -26, -30, 52, 32, 6);
        fillInked(cr, hex(0xE8C040));
    }
    // The plate is 112 px wide, and the caption's centre x, b.r - 62, is the plate's middle.
    rect(cr, {b.r - 118, front + 4, b.r - 6, front + 26});
    fillInked(cr, hex(0xFFD23A), 2);
    const TextStyle warning = boldText(13, hex(0x1C1C22), Align::Centre);
    text(cr, b.r - 62, front + 20, "EPÄKUNNOSSA", warning);
}

void drawWayDown(cairo_t* cr) {
    const Rect w = fromLayout(layout::kWayDown);
    // A stairwell cut into the floor: steps going down into the dark.
    rect(cr, {w.l, w.t, kWidth, kHeight});
    fillVertical(cr, hex(0x8A96A8), hex(0x1C2030), w.t, w.b);
    for (double y = w.t + 14; y < w.b; y += 22) {
        rect(cr, {w.l + 6, y, kWidth, y + 6});
        // Step highlights fade with depth, since alpha is 0.25 × (w.b - y) / w.h(). For a 110 px
        // tall area, the first step at w.t + 14 gets about 0.22 and the lowest steps get close to
        // zero.
        setColour(cr, hex(0xFFFFFF), 0.25 * (w.b - y) / w.h());
        cairo_fill(cr);
    }
    inkLine(cr, w.l, w.t, w.l, kHeight, 4);
    inkLine(cr, w.l, w.t, kWidth, w.t, 4);
    // Railings along the edges.
    for (double x = w.l + 10; x < kWidth; x += 30) inkLine(cr, x, w.t, x, w.t - 40, 2.5, hex(0x8A96A8));
    inkLine(cr, w.l, w.t - 40, kWidth, w.t - 40, 5, hex(0x6A7688));
    sign(cr, {w.l + 20, w.t + 30, w.l + 90, w.t + 54}, "ALAS", hex(0x1E4E9A), hex(0xFFFFFF), 16);
}

}  // namespace

// Drawn back to front: the lounge covers the floor behind it, and the stairwell comes after the
// seats and the belt. The exit marking goes on after the vignette so it is not darkened.
void drawWaitingHall(const Out& out) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    drawBackWall(cr);
    tileFloor(cr, kWallBase, hex(0x3E6A8A), hex(0x335A78), 330, 84);
    inkLine(cr, 0, kWallBase, kWidth, kWallBase, 3);
    drawCrowd(cr);
    drawGuardsDoor(cr);
    drawGate(cr);
    drawSeats(cr);
    drawBelt(cr);
    drawWayDown(cr);
    vignette(cr, 0.25);
    exitMarking(cr, fromLayout(layout::kWayDown), Arrow::Down);
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
