// The airport's stairs: the escalator rising to the upper left towards the gates, the photo
// booth at the left edge, the WC door on the right, room for the two men in the middle, and
// the way down to the hall along the bottom.
#include <cmath>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/portaat.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::portaat;

constexpr double kWallBase = 328;

// The way up is an escalator, nothing like the hall's open staircase: a dark steel truss rising
// to the upper left along the flights of the layout, small steps with yellow edges, a glass
// balustrade and a black handrail that turns round at the lower end.
struct Incline {
    double x0 = 304, y0 = 350;  // the lowest step's nosing
    double x1 = -20, y1 = 50;   // beyond the picture's top left corner
    double yAt(double x) const { return y0 + (y1 - y0) * (x - x0) / (x1 - x0); }
};
constexpr Incline kIncline;
constexpr double kLandingEnd = 346, kFloorY = 384;
constexpr double kTruss = 62;       // the side panel's depth below the steps
constexpr double kBalustrade = 62;  // the glass above them
constexpr int kEscalatorSteps = 15;

void drawEscalatorTruss(cairo_t* cr) {
    const Incline& e = kIncline;
    const double slope = (e.y0 - e.y1) / (e.x0 - e.x1);
    const double footX = e.x0 - (e.y0 + kTruss - kFloorY) / slope;
    cairo_move_to(cr, e.x1, e.y1);
    cairo_line_to(cr, e.x0, e.y0);
    cairo_line_to(cr, kLandingEnd, e.y0);
    cairo_curve_to(cr, kLandingEnd + 12, e.y0, kLandingEnd + 12, kFloorY, kLandingEnd, kFloorY);
    cairo_line_to(cr, footX, kFloorY);
    cairo_line_to(cr, e.x1, e.y1 + kTruss);
    cairo_close_path(cr);
    fillInkedVertical(cr, hex(0x4A5264), hex(0x2C3240), e.y1, kFloorY, 3);
    // A brushed steel trim along the truss, and its access panels.
    polygon(cr, {{e.x1, e.y1 + 4}, {e.x0, e.y0 + 4}, {kLandingEnd, e.y0 + 4}, {kLandingEnd, e.y0 + 12},
                 {e.x0, e.y0 + 12}, {e.x1, e.y1 + 12}});
    fillInked(cr, hex(0xA8B0BC), 1.5);
    for (double x = e.x0 - 70; x > 0; x -= 80) {
        inkLine(cr, x, e.yAt(x) + 14, x, e.yAt(x) + kTruss - 2, 1.5, hex(0x1E2230));
    }
}

void drawEscalatorSteps(cairo_t* cr) {
    const Incline& e = kIncline;
    // The flat landing plate, then the steps as a fine sawtooth with yellow edges.
    rect(cr, {e.x0, e.y0 - 4, kLandingEnd, e.y0 + 4});
    fillInked(cr, hex(0x8A92A0), 1.5);
    for (int i = 0; i < kEscalatorSteps; ++i) {
        const double xa = e.x0 + (e.x1 - e.x0) * i / kEscalatorSteps;
        const double xb = e.x0 + (e.x1 - e.x0) * (i + 1) / kEscalatorSteps;
        const double ya = e.yAt(xa), yb = e.yAt(xb);
        polygon(cr, {{xa, ya}, {xa, yb}, {xb, yb}});
        fillInkedVertical(cr, hex(0xB8C0CC), hex(0x7A8292), yb, ya, 1.5);
        inkLine(cr, xa - 1, yb + 1.5, xb + 1, yb + 1.5, 2.5, hex(0xF0C020));
    }
}

void drawEscalatorBalustrade(cairo_t* cr) {
    const Incline& e = kIncline;
    const double end = kLandingEnd - 8, top = e.y0 - kBalustrade;
    polygon(cr, {{e.x1, e.y1 - kBalustrade}, {e.x0, top}, {end, top}, {end, e.y0 - 4}, {e.x0, e.y0 - 4}, {e.x1, e.y1 - 4}});
    setColour(cr, hex(0x9CD4F0), 0.45);
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Glass joints stand upright.
    for (double x = e.x0 - 40; x > 0; x -= 64) inkLine(cr, x, e.yAt(x) - kBalustrade + 4, x, e.yAt(x) - 5, 1.5, hex(0x6A8AA0));
    // A reflection along the glass.
    inkLine(cr, e.x1, e.y1 - kBalustrade + 16, e.x0 - 10, top + 16, 3, hex(0xFFFFFF));
    // The handrail, turning round the newel at the lower end.
    const double r = 7;
    cairo_move_to(cr, e.x1, e.y1 - kBalustrade - 2);
    cairo_line_to(cr, e.x0, top - 2);
    cairo_line_to(cr, end, top - 2);
    cairo_arc(cr, end, top - 2 + r, r, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, e.x0 + 6, top - 2 + 2 * r);
    for (const auto& [colour, width] : {std::pair{kInk, 12.0}, std::pair{hex(0x2A2A32), 8.0}}) {
        setColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
    inkLine(cr, e.x1, e.y1 - kBalustrade - 4, e.x0, top - 4, 2, hex(0x70707E));
}

void drawEscalator(cairo_t* cr) {
    drawEscalatorTruss(cr);
    drawEscalatorSteps(cr);
    drawEscalatorBalustrade(cr);
    // Light from the gates above, and the sign saying where it goes.
    glow(cr, 0, 0, 170, hex(0xFFF4C8), 0.55);
    sign(cr, {168, 24, 270, 52}, "PORTIT", hex(0x1E4E9A), hex(0xFFFFFF), 16);
}

void drawWcDoor(cairo_t* cr) {
    const Rect d = fromLayout(layout::kWcDoor);
    const Rect leaf{d.l + 18, d.t + 44, d.r - 18, d.b};
    doorFrame(cr, leaf, hex(0xB8C0CC), 8);
    doorLeaf(cr, leaf, hex(0x6AA8D8), true);
    roundedRect(cr, d.cx() - 40, d.t + 2, 80, 32, 5);
    fillInked(cr, hex(0xFFFFFF), 2);
    TextStyle wc = boldText(20, hex(0x1E4E9A));
    text(cr, d.cx() - 34, d.t + 26, "WC", wc);
    // A man and a woman pictogram.
    for (const auto& [x, skirt] : {std::pair{d.cx() + 14, false}, std::pair{d.cx() + 30, true}}) {
        ellipse(cr, x, d.t + 9, 3, 3);
        setColour(cr, hex(0x1E4E9A));
        cairo_fill(cr);
        if (skirt) polygon(cr, {{x - 2, d.t + 13}, {x + 2, d.t + 13}, {x + 6, d.t + 25}, {x - 6, d.t + 25}});
        else cairo_rectangle(cr, x - 3, d.t + 13, 6, 14);
        cairo_fill(cr);
        inkLine(cr, x - 2, d.t + 24, x - 2, d.t + 31, 2, hex(0x1E4E9A));
        inkLine(cr, x + 2, d.t + 24, x + 2, d.t + 31, 2, hex(0x1E4E9A));
    }
}

void drawPhotoBooth(cairo_t* cr) {
    const Rect b = fromLayout(layout::kPhotoBooth);
    shadowUnder(cr, b.cx(), b.b - 4, 70, 10, 0.4);
    rect(cr, {b.l - 4, b.t + 22, b.r, b.b});
    fillInkedVertical(cr, hex(0xF0C030), hex(0xC89018), b.t, b.b, 3);
    // The lit sign on top.
    rect(cr, {b.l - 4, b.t, b.r, b.t + 24});
    fillInked(cr, hex(0x1E1E28), 2.5);
    TextStyle lit = boldText(15, hex(0xFFF0A0), Align::Centre);
    text(cr, b.cx() - 2, b.t + 18, "KUVAT", lit);
    glow(cr, b.cx(), b.t + 12, 60, hex(0xFFE080), 0.3);
    // The curtain with a gap, the stool inside, and sample photos on the side.
    rect(cr, {b.l + 8, b.t + 50, b.r - 10, b.b - 40});
    fillInked(cr, hex(0x2A2A34), 2);
    roundedRect(cr, b.l + 50, b.b - 96, 30, 12, 3);
    fillInked(cr, hex(0x8A8E98), 1.5);
    limb(cr, {{b.l + 65, b.b - 84}, {b.l + 65, b.b - 44}}, 4, hex(0x8A8E98));
    cairo_move_to(cr, b.l + 8, b.t + 50);
    cairo_line_to(cr, b.l + 52, b.t + 50);
    for (double y = b.t + 50; y < b.b - 40; y += 24) cairo_curve_to(cr, b.l + 46, y + 8, b.l + 50, y + 16, b.l + 44, y + 24);
    cairo_line_to(cr, b.l + 8, b.b - 40);
    cairo_close_path(cr);
    fillInkedVertical(cr, hex(0xD8403A), hex(0xA02824), b.t + 50, b.b - 40, 2);
    for (double y = b.t + 60; y < b.t + 170; y += 36) {
        roundedRect(cr, b.r - 26, y, 14, 30, 2);
        fillInked(cr, hex(0xFFFFFF), 1.5);
        ellipse(cr, b.r - 19, y + 12, 4, 5);
        setColour(cr, hex(0x8A6A5A));
        cairo_fill(cr);
    }
    sign(cr, {b.l + 10, b.b - 34, b.r - 14, b.b - 12}, "5 mk", hex(0xFFFFFF), hex(0xC02020), 14);
}

void drawWelcomeBanner(cairo_t* cr) {
    roundedRect(cr, 392, 40, 160, 40, 6);
    fillInked(cr, hex(0x1E4E9A), 2.5);
    TextStyle words = boldText(18, hex(0xFFFFFF), Align::Centre);
    text(cr, 472, 67, "TERVETULOA", words);
    for (double x : {410.0, 534.0}) inkLine(cr, x, 0, x, 40, 2, hex(0x6A7688));
}

}  // namespace

void drawStairs(const Out& out) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    wall(cr, {0, 0, kWidth, kWallBase}, hex(0xDCE4EA), hex(0xC4CED8));
    wallStripes(cr, {0, 0, kWidth, kWallBase}, hex(0xFFFFFF), 80, 0.12);
    tileFloor(cr, kWallBase, hex(0xE8ECF0), hex(0xCCD4DC), 480, 90);
    skirting(cr, 0, kWidth, kWallBase, 8, hex(0x8A96A8));
    drawWelcomeBanner(cr);
    drawWcDoor(cr);
    pottedPlant(cr, 752, kWallBase + 6, 1.1, hex(0xE8E4DA));
    drawEscalator(cr);
    drawPhotoBooth(cr);
    vignette(cr, 0.25);
    exitMarking(cr, {fromLayout(layout::kStairsUp[0]), fromLayout(layout::kStairsUp[1]),
                     fromLayout(layout::kStairsUp[2]), fromLayout(layout::kStairsUp[3])},
                Arrow::UpLeft);
    exitMarking(cr, fromLayout(layout::kWayDown), Arrow::Down);
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
