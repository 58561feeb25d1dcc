// Grandpa's house: a cosy living room. Grandma stands left of grandpa's armchair spot, the
// open front door at the left leads out to the town.
#include <cmath>
#include <tuple>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/papan_talo.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::papan_talo;

// The plank floor, the skirting and the dresser's bottom edge (296 + 100) all meet at this line.
constexpr double kWallBase = 396;

// Paints the view through the open door. Everything is clipped to the opening, and Saved drops the
// clip on return, so the hill and the fence can be drawn larger than the doorway.
void drawOutside(cairo_t* cr, const Rect& opening) {
    Saved saved(cr);
    rect(cr, opening);
    cairo_clip(cr);
    wall(cr, opening, hex(0x8CCBF0), hex(0xD8F0FA));
    // The hill is 1.2 times the opening's width and centred 40 px below its bottom, so only its
    // top shows.
    ellipse(cr, opening.cx(), opening.b + 40, opening.w() * 1.2, 150);
    fillInked(cr, hex(0x7CBF5A), 2);
    // The path is 16 px wide at b - 120 and widens to the doorway's bottom edge, leaning to the
    // right.
    polygon(cr, {{opening.cx() - 8, opening.b - 120}, {opening.cx() + 8, opening.b - 120}, {opening.r, opening.b},
                 {opening.l + 20, opening.b}});
    fillInked(cr, hex(0xE0C890), 1.5);
    // Fence pickets stand every 16 px and are 30 px tall, from b - 150 to b - 120, at the far end
    // of the path. Starting 6 px left of the opening lets the clip cut the first one.
    for (double x = opening.l - 6; x < opening.r; x += 16) {
        cairo_rectangle(cr, x, opening.b - 150, 8, 30);
        fillInked(cr, hex(0xFFFFFF), 1.2);
    }
    ellipse(cr, opening.l + 30, opening.t + 40, 22, 12);
    setColour(cr, hex(0xFFFFFF), 0.9);
    cairo_fill(cr);
}

void drawFrontDoor(cairo_t* cr) {
    const Rect wayOut = fromLayout(layout::kWayOut);
    // The doorway sits 10 px inside the layout rectangle on each side, 8 px at the top and 6 px at
    // the bottom.
    const Rect opening{wayOut.l + 10, wayOut.t + 8, wayOut.r - 10, wayOut.b - 6};
    // Daylight spilling onto the floor.
    polygon(cr, {{opening.l, opening.b}, {opening.r, opening.b}, {opening.r + 60, 520}, {opening.l - 10, 520}});
    setColour(cr, hex(0xFFF2B8), 0.35);
    cairo_fill(cr);
    drawOutside(cr, opening);
    doorFrame(cr, opening, hex(0x8A5A34), 10);
    // The door stands open into the room.
    polygon(cr, {{opening.r, opening.t}, {opening.r + 46, opening.t - 14}, {opening.r + 46, opening.b + 26},
                 {opening.r, opening.b}});
    fillInkedVertical(cr, hex(0xB0773F), hex(0x8A5A30), opening.t, opening.b, 2.5);
    // The knob sits 10 px in from the leaf's free edge.
    ellipse(cr, opening.r + 36, opening.cy() + 6, 4, 5);
    fillInked(cr, hex(0xE6C15A), 1.5);
    // The doormat is 8 px wider than the doorway and lies just below its threshold.
    roundedRect(cr, opening.l - 4, opening.b + 4, opening.w() + 8, 18, 5);
    fillInked(cr, hex(0x9A3A2A), 2);
}

// The dresser's body spans x 188 to 338 and ends on the floor line; the shadow at 262 sits near
// its centre.
void drawDresser(cairo_t* cr) {
    shadowUnder(cr, 262, kWallBase, 100, 10);
    roundedRect(cr, 188, 296, 150, 100, 4);
    fillInkedVertical(cr, hex(0xA0683A), hex(0x7A4A26), 296, 396);
    // There are three drawers, each 26 px tall, separated by 6 px, with their knobs at the body's
    // centre x of 263.
    for (double y : {308.0, 340.0, 372.0}) {
        roundedRect(cr, 198, y, 130, 26, 3);
        fillInked(cr, hex(0x8E5A30), 1.8);
        ellipse(cr, 263, y + 13, 5, 3);
        fillInked(cr, hex(0xE0B860), 1.2);
    }
    // A table lamp and a vase of flowers on top.
    limb(cr, {{222, 296}, {222, 262}}, 5, hex(0x6A4A30));
    polygon(cr, {{206, 262}, {238, 262}, {230, 236}, {214, 236}});
    fillInked(cr, hex(0xF0D890), 2);
    glow(cr, 222, 252, 50, hex(0xFFF0B0), 0.3);
    polygon(cr, {{296, 296}, {312, 296}, {316, 270}, {292, 270}});
    fillInked(cr, hex(0x4A7AB0), 2);
    // The three stems start together at (304, 272), inside the vase's top, and fan out to their
    // flower heads.
    for (const auto& [x, y, c] : {std::tuple{296.0, 258.0, 0xE85A6Au}, {306.0, 252.0, 0xF0C040u}, {314.0, 262.0, 0xE85A6Au}}) {
        limb(cr, {{304, 272}, {x, y}}, 2, hex(0x3A7A30));
        ellipse(cr, x, y, 7, 7);
        fillInked(cr, hex(c), 1.5);
    }
    frameWithPicture(cr, {206, 116, 316, 204}, hex(0xC09040));
}

void drawWindow(cairo_t* cr) {
    const Rect glass{548, 84, 672, 222};
    windowPane(cr, glass, hex(0x78BDEB), hex(0xCDEBFA), hex(0xF2EEE4));
    // Curtains on both sides and a sill with a plant.
    for (const auto& [l, r] : {std::pair{526.0, 560.0}, std::pair{660.0, 694.0}}) {
        cairo_move_to(cr, l, 66);
        cairo_line_to(cr, r, 66);
        cairo_curve_to(cr, r - 4, 140, r + 4, 190, r - 2, 246);
        cairo_line_to(cr, l + 2, 246);
        cairo_curve_to(cr, l - 4, 190, l + 4, 140, l, 66);
        cairo_close_path(cr);
        fillInkedVertical(cr, hex(0xD8586A), hex(0xA83A4E), 66, 246);
    }
    // The rail and the sill are drawn after the curtains, so they cover the curtains' tops and
    // part of their lower ends.
    cairo_rectangle(cr, 520, 60, 180, 8);
    fillInked(cr, hex(0x8A5A34), 2);
    cairo_rectangle(cr, 536, 228, 148, 10);
    fillInked(cr, hex(0xF2EEE4), 2);
}

void drawRug(cairo_t* cr) {
    // The rug is three concentric ellipses: a filled outer rug, a ring stroked inside it, and a
    // filled centre.
    ellipse(cr, 606, 462, 170, 34);
    fillInked(cr, hex(0xA8342E));
    ellipse(cr, 606, 462, 146, 26);
    setColour(cr, hex(0xE0B04A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, 606, 462, 110, 18);
    setColour(cr, hex(0x7A2220));
    cairo_fill(cr);
}

// Everything is measured up from feet, 3 px above the layout rectangle's bottom: the legs reach
// feet - 40, the skirt feet - 108, the cardigan feet - 140, and the head centre sits at feet -
// 160.
void drawGrandma(cairo_t* cr) {
    const Rect grandma = fromLayout(layout::kGrandma);
    const double cx = grandma.cx(), feet = grandma.b - 3;
    shadowUnder(cr, cx, feet, 34, 6, 0.35);
    for (double side : {-1.0, 1.0}) {
        limb(cr, {{cx + side * 9, feet - 40}, {cx + side * 10, feet - 8}}, 8, hex(0xE8D0C0));
        ellipse(cr, cx + side * 12, feet - 5, 10, 5);
        fillInked(cr, hex(0x4A3028), 2);
    }
    // Skirt, cardigan and apron.
    polygon(cr, {{cx - 24, feet - 108}, {cx + 24, feet - 108}, {cx + 33, feet - 36}, {cx - 33, feet - 36}});
    fillInkedVertical(cr, hex(0x9A5AA8), hex(0x7A4088), feet - 108, feet - 36);
    roundedRect(cr, cx - 25, feet - 140, 50, 50, 12);
    fillInked(cr, hex(0xB06ABA));
    polygon(cr, {{cx - 15, feet - 118}, {cx + 15, feet - 118}, {cx + 19, feet - 44}, {cx - 19, feet - 44}});
    fillInked(cr, hex(0xFAF4E8), 2);
    // Arms holding a steaming cup of coffee for the hero.
    limb(cr, {{cx - 20, feet - 132}, {cx - 26, feet - 104}, {cx - 8, feet - 96}}, 10, hex(0xB06ABA));
    limb(cr, {{cx + 20, feet - 132}, {cx + 26, feet - 104}, {cx + 8, feet - 96}}, 10, hex(0xB06ABA));
    roundedRect(cr, cx - 9, feet - 110, 18, 15, 3);
    fillInked(cr, hex(0xFFFFFF), 2);
    // The angles -π/2 to π/2 sweep through 0, which points right, so the handle is a half loop on
    // the cup's right side.
    cairo_arc(cr, cx + 10, feet - 103, 5, -M_PI / 2, M_PI / 2);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double dx : {-4.0, 3.0}) {
        cairo_move_to(cr, cx + dx, feet - 114);
        cairo_curve_to(cr, cx + dx - 5, feet - 122, cx + dx + 5, feet - 128, cx + dx, feet - 136);
        setColour(cr, hex(0xFFFFFF), 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Head: grey hair with a bun, glasses and rosy cheeks.
    const double headY = feet - 160;
    limb(cr, {{cx, feet - 146}, {cx, feet - 140}}, 10, kSkin);
    // The bun sits 26 px above the head centre and is drawn before the hair mass that overlaps its
    // lower edge.
    ellipse(cr, cx, headY - 26, 11, 9);
    fillInked(cr, hex(0xD8D8DC));
    ellipse(cr, cx, headY - 4, 22, 20);
    fillInked(cr, hex(0xD8D8DC));
    face(cr, {cx, headY + 2, 18, kSkin, 0.6, true, true});
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, cx + side * 11, headY + 9, 4, 3);
        setColour(cr, hex(0xF08080), 0.6);
        cairo_fill(cr);
    }
    // The fringe is an arc over the top of the head, closed along its chord so it fills as a cap.
    cairo_arc(cr, cx, headY - 2, 19, M_PI * 1.08, M_PI * 1.92);
    cairo_close_path(cr);
    fillInked(cr, hex(0xD8D8DC), 1.5);
}

}  // namespace

// Drawn back to front. The 16 px band across the top goes over the wall pattern, and the exit
// marking comes after the vignette so it is not darkened.
void drawGrandpasHouse(const Out& out) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    const Rect wallArea{0, 0, kWidth, kWallBase};
    wall(cr, wallArea, hex(0xB8C88E), hex(0x93A66E));
    wallDots(cr, wallArea, hex(0xF4F0D0), 34, 0.35);
    cairo_rectangle(cr, 0, 0, kWidth, 16);
    fillInked(cr, hex(0xEDE6D0), 2);
    plankFloor(cr, kWallBase, hex(0xC99258), hex(0x9A6A3C), 420);
    skirting(cr, 0, kWidth, kWallBase, 14, hex(0x8A5A34));
    ceilingLamp(cr, 400, 16, 34, hex(0xF0C878));
    drawFrontDoor(cr);
    drawDresser(cr);
    drawWindow(cr);
    drawRug(cr);
    drawGrandma(cr);
    vignette(cr, 0.3);
    exitMarking(cr, fromLayout(layout::kWayOut), Arrow::Left);
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
