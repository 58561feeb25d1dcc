// The airport's stairs: the staircase rising to the upper left towards the gates, the photo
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
// The staircase: its lowest step's front at the lowest flight's bottom right corner, each step
// 29 pixels to the left and 27 pixels up, so the four flights each hold about three steps.
constexpr double kStairX = layout::kStairsUp.back().right, kStairY = layout::kStairsUp.back().bottom;
constexpr double kStepW = 29, kStepH = 27;
constexpr int kSteps = 13;

void drawStaircase(cairo_t* cr) {
    // The side of the staircase: a sawtooth down to the floor.
    cairo_move_to(cr, kStairX, kStairY + 4);
    for (int i = 0; i < kSteps; ++i) {
        const double x = kStairX - i * kStepW, y = kStairY - (i + 1) * kStepH;
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x - kStepW, y);
    }
    cairo_line_to(cr, kStairX - kSteps * kStepW, kStairY + 4);
    cairo_close_path(cr);
    fillInkedVertical(cr, hex(0x8A94A8), hex(0x5E6880), 0, kStairY, 3);
    // Each tread seen a little from above, with a bright nosing.
    for (int i = 0; i < kSteps; ++i) {
        const double x = kStairX - i * kStepW, y = kStairY - (i + 1) * kStepH;
        polygon(cr, {{x - kStepW, y}, {x, y}, {x + 10, y - 8}, {x - kStepW + 10, y - 8}});
        fillInked(cr, hex(0xC8D0DC), 1.5);
        inkLine(cr, x - kStepW, y + 2, x, y + 2, 2, hex(0xE8C040));
    }
    // The handrail with its posts.
    for (int i = 1; i < kSteps; i += 3) {
        const double x = kStairX - i * kStepW - kStepW / 2, y = kStairY - (i + 1) * kStepH;
        inkLine(cr, x, y, x, y - 58, 3, hex(0x6A7688));
    }
    inkLine(cr, kStairX + 14, kStairY - kStepH - 58, kStairX - kSteps * kStepW, kStairY - kSteps * kStepH - 72, 6,
            hex(0x4A5668));
    // Light from the gates above, and a sign pointing up the stairs.
    glow(cr, 0, 0, 170, hex(0xFFF4C8), 0.55);
    sign(cr, {168, 24, 270, 52}, "PORTIT", hex(0x1E4E9A), hex(0xFFFFFF), 16);
    arrow(cr, 150, 40, 24, Arrow::UpLeft, hex(0xFFD23A));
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
    drawStaircase(cr);
    drawPhotoBooth(cr);
    exitStrip(cr, fromLayout(layout::kWayDown), Arrow::Down, hex(0xFFE080));
    vignette(cr, 0.25);
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
