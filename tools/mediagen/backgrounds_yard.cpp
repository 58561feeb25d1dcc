// The yard behind the concert hall: the hall's back door, a dark nook by the wall where
// something has been dropped, bins, and the lit way back to the town along the bottom.
#include <cmath>
#include <tuple>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/piha.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::piha;

// The y of the ground line. The sky, the hall wall, the fence posts and the tree trunk all stop
// here.
constexpr double kWallBase = 336;

// The sky is a wall() gradient. Each cloud is three puffs scaled by s, with width 1.3× height. At
// s = 0.8 the middle puff is centred at (636, 13.6) with radii 22.9 by 17.6.
void drawSkyAndTree(cairo_t* cr) {
    wall(cr, {0, 0, kWidth, kWallBase}, hex(0x8EC4E8), hex(0xF8D8B0));
    for (const auto& [x, y, s] : {std::tuple{90.0, 30.0, 1.0}, {620.0, 20.0, 0.8}}) {
        for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 18.0}, {20.0, -8.0, 22.0}, {42.0, 0.0, 16.0}}) {
            ellipse(cr, x + dx * s, y + dy * s, r * s * 1.3, r * s);
            setColour(cr, hex(0xFFFFFF), 0.9);
            cairo_fill(cr);
        }
    }
    // A tree behind the fence on the left.
    limb(cr, {{70, kWallBase}, {74, 150}}, 18, hex(0x7A5230));
    // Three overlapping green ellipses make the crown above the trunk's top at y 150.
    for (const auto& [x, y, r] : {std::tuple{40.0, 120.0, 46.0}, {100.0, 110.0, 50.0}, {70.0, 70.0, 50.0}}) {
        ellipse(cr, x, y, r, r * 0.9);
        fillInked(cr, hex(0x5A9A48));
    }
}

// Pickets start at x −4 and step 22 while below 176, which gives nine 18-wide pointed pickets. The
// fence is drawn after the hall wall, so its last picket overlaps the wall's left edge. The two
// rails go over the pickets.
void drawFence(cairo_t* cr) {
    for (double x = -4; x < 176; x += 22) {
        polygon(cr, {{x, kWallBase}, {x, 196}, {x + 9, 184}, {x + 18, 196}, {x + 18, kWallBase}});
        fillInkedVertical(cr, hex(0xB08A5A), hex(0x8A6A40), 184, kWallBase, 2);
    }
    cairo_rectangle(cr, 0, 220, 176, 10);
    cairo_rectangle(cr, 0, 300, 176, 10);
    fillInked(cr, hex(0x9A7A4A), 2);
}

// The brick wall starts at x 176 under a dark roof strip from y 40 to 56. An ink line marks its
// left corner.
void drawHallWall(cairo_t* cr) {
    const Rect wallArea{176, 52, kWidth, kWallBase};
    brickWall(cr, wallArea, hex(0xB88A5A), hex(0x6E5E50), 0x9A4D);
    cairo_rectangle(cr, 168, 40, kWidth - 168, 16);
    fillInked(cr, hex(0x5A5A66), 2.5);
    inkLine(cr, 176, 56, 176, kWallBase, 3);
    // A drainpipe.
    cairo_rectangle(cr, 300, 56, 10, kWallBase - 56);
    fillInkedVertical(cr, hex(0x9AA0A8), hex(0x6A7078), 56, kWallBase, 2);
}

// The arch is inset 4 px at the sides. It rises from 20 px above the rectangle's bottom to t+40,
// then curves over with its control points at t+6.
void drawDarkSpot(cairo_t* cr) {
    // A low recess in the wall, in deep shadow, with a pale glint of something dropped.
    const Rect s = fromLayout(layout::kDarkSpot);
    cairo_move_to(cr, s.l + 4, s.b - 20);
    cairo_line_to(cr, s.l + 4, s.t + 40);
    cairo_curve_to(cr, s.l + 4, s.t + 6, s.r - 4, s.t + 6, s.r - 4, s.t + 40);
    cairo_line_to(cr, s.r - 4, s.b - 20);
    cairo_close_path(cr);
    fillInkedVertical(cr, hex(0x16141C), hex(0x050408), s.t, s.b, 3);
    shadowUnder(cr, s.cx(), s.b - 14, 64, 18, 0.7);
    polygon(cr, {{s.l + 30, s.b - 30}, {s.l + 46, s.b - 36}, {s.l + 50, s.b - 26}, {s.l + 34, s.b - 20}});
    setColour(cr, hex(0xE8E0C0), 0.5);
    cairo_fill(cr);
    // Cobwebs in the arch.
    for (double a = 0.2; a < 1.4; a += 0.4)
        inkLine(cr, s.l + 8, s.t + 30, s.l + 8 + 30 * std::cos(a), s.t + 30 + 30 * std::sin(a), 1, hex(0xB0B0B8));
    cairo_arc(cr, s.l + 8, s.t + 30, 18, 0.2, 1.2);
    setColour(cr, hex(0xB0B0B8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A step, a frame, two leaves, handles, the sign and a glow are drawn in that order.
void drawBackDoor(cairo_t* cr) {
    const Rect d = fromLayout(layout::kStageDoor);
    // The concrete step and a lamp over the door.
    roundedRect(cr, d.l - 16, d.b - 6, d.w() + 32, 14, 3);
    fillInked(cr, hex(0xA8A8B0), 2.5);
    doorFrame(cr, {d.l + 6, d.t + 40, d.r - 6, d.b - 6}, hex(0x4A4E5A), 8);
    for (int i = 0; i < 2; ++i) {
        // The framed width minus 12 is split evenly. If the door is 120 wide, each leaf is 54:
        // l+6..l+60 and l+60..l+114.
        const Rect leaf{d.l + 6 + i * (d.w() - 12) / 2, d.t + 40, d.l + 6 + (i + 1) * (d.w() - 12) / 2, d.b - 6};
        rect(cr, leaf);
        fillInkedVertical(cr, hex(0x4E7A9A), hex(0x385A74), leaf.t, leaf.b, 2.5);
        for (double y = leaf.t + 30; y < leaf.b - 10; y += 34) inkLine(cr, leaf.l + 6, y, leaf.r - 6, y, 1.5, hex(0x2E4A60));
    }
    // The two handles are 10 px bars that leave an 8 px gap at the leaves' meeting line, 40 px
    // below the door's centre.
    limb(cr, {{d.cx() - 14, d.cy() + 40}, {d.cx() - 4, d.cy() + 40}}, 5, hex(0xC0C4CC));
    limb(cr, {{d.cx() + 4, d.cy() + 40}, {d.cx() + 14, d.cy() + 40}}, 5, hex(0xC0C4CC));
    sign(cr, {d.l + 26, d.t + 6, d.r - 26, d.t + 30}, "LAVAOVI", hex(0x1E1E28), hex(0xFFD23A), 16);
    glow(cr, d.cx(), d.t + 46, 110, hex(0xFFE9A8), 0.3);
}

void drawBins(cairo_t* cr) {
    shadowUnder(cr, 640, kWallBase + 6, 90, 10, 0.35);
    polygon(cr, {{556, 262}, {724, 262}, {716, 342}, {564, 342}});
    fillInkedVertical(cr, hex(0x3A8A4A), hex(0x2A6A38), 262, 342, 3);
    polygon(cr, {{550, 250}, {730, 250}, {724, 266}, {556, 266}});
    fillInked(cr, hex(0x2E7040), 2.5);
    // Ribs fall at x 590, 626, 662 and 698.
    for (double x = 590; x < 700; x += 36) inkLine(cr, x, 274, x, 332, 2, hex(0x22542E));
    // A dark ellipse to the right of the container, with a grey highlight, is a bin bag.
    ellipse(cr, 760, 330, 30, 20);
    fillInked(cr, hex(0x2A2A30));
    ellipse(cr, 744, 318, 6, 4);
    setColour(cr, hex(0x60606A));
    cairo_fill(cr);
}

void drawGround(cairo_t* cr) {
    plainFloor(cr, kWallBase, hex(0x7A7A82), hex(0x5A5A64));
    inkLine(cr, 0, kWallBase, kWidth, kWallBase, 3);
    // Fourteen crack strokes are placed by Rng. Each starts between 14 px below the base and y
    // 440, and runs up to 30 px sideways and 4–14 px down.
    Rng rng(0x9A2D);
    for (int i = 0; i < 14; ++i) {
        const double x = rng.uniform(0, kWidth), y = rng.uniform(kWallBase + 14, 440);
        inkLine(cr, x, y, x + rng.uniform(-30, 30), y + rng.uniform(4, 14), 1.5, hex(0x4A4A52));
    }
    // A drain grate with five bars at 8 px spacing, from dx −16 to 16.
    ellipse(cr, 470, 420, 26, 8);
    fillInked(cr, hex(0x3A3A42), 2);
    for (double dx = -16; dx <= 16; dx += 8) inkLine(cr, 470 + dx, 414, 470 + dx, 426, 1.5);
}

}  // namespace

// The ground is drawn before the hall wall and the fence, so they stand on it. Both exit markings
// come after the vignette: the back door leads up and the map exit leads down.
void drawYard(const Out& out) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    drawSkyAndTree(cr);
    drawGround(cr);
    drawHallWall(cr);
    drawFence(cr);
    drawDarkSpot(cr);
    drawBackDoor(cr);
    drawBins(cr);
    vignette(cr, 0.3);
    exitMarking(cr, fromLayout(layout::kStageDoor), Arrow::Up);
    exitMarking(cr, fromLayout(layout::kWayToMap), Arrow::Down);
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
