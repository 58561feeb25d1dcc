// The stage door: Poke the huge doorman in front of the backstage door, the Cola Cola
// machine on the left, a poster on the right, and the way back to the yard along the bottom.
#include <cmath>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/bs_entertance.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::bs_entertance;

// The y where the brick wall meets the floor. The door's bottom edge, the wall rectangle, the
// floor and the ink line along the join all use it.
constexpr double kWallBase = 382;

// The frame is drawn first and the leaf on top, then the sign and its lamp. The glow is painted
// before the lamp body so that the bright ellipse sits over its own halo.
void drawBackstageDoor(cairo_t* cr) {
    // The door rectangle is given as left, top, right, bottom. It is 136 wide, with its centre at
    // x 420, and runs 270 high down to the wall base.
    const Rect door{352, 112, 488, kWallBase};
    doorFrame(cr, door, hex(0x4A4E5A), 8);
    rect(cr, door);
    fillInkedVertical(cr, hex(0x5A6A80), hex(0x3E4A5C), door.t, door.b, 2.5);
    // Three panel lines are inset 6 px from each side of the leaf, at fixed heights inside its
    // 112..382 span.
    for (double y : {150.0, 250.0, 340.0}) inkLine(cr, door.l + 6, y, door.r - 6, y, 1.5, hex(0x2E3644));
    // The sign is 196 wide at 322..518, so it is centred on x 420 like the door and the lamp.
    sign(cr, {322, 40, 518, 76}, "BACKSTAGE", hex(0x1E1E28), hex(0xFFD23A), 24);
    // A caged lamp over the sign.
    glow(cr, 420, 30, 80, hex(0xFFE9A8), 0.35);
    // The lamp body sits at y 24, above the sign's top edge at 40.
    ellipse(cr, 420, 24, 14, 10);
    fillInked(cr, hex(0xFFF0B8), 2);
    // The three cage bars at x 412, 420 and 428 run from y 14 to 34. That is exactly the lamp
    // ellipse's height.
    for (double dx : {-8.0, 0.0, 8.0}) inkLine(cr, 420 + dx, 14, 420 + dx, 34, 1.5);
}

// Parts are painted back to front: legs, shirt, belt, arms, neck, then head, each over the last.
// The sideways placement, the feet and the head follow the layout rectangle. The shoulder, arm and
// neck heights are fixed canvas values, so moving kPoke up or down leaves them behind.
void drawPoke(cairo_t* cr) {
    const Rect poke = fromLayout(layout::kPoke);
    const double cx = poke.cx(), feet = poke.b - 4;
    shadowUnder(cr, cx, feet, 110, 12, 0.4);
    // Legs and boots.
    for (double side : {-1.0, 1.0}) {
        // Each leg runs from 110 px above the feet to 18 px above them. It is 40 wide and splays
        // from 34 to 40 px off centre.
        limb(cr, {{cx + side * 34, feet - 110}, {cx + side * 40, feet - 18}}, 40, hex(0x2A2A30));
        // Each 60 px boot is centred on the lower end of its leg, at cx ± 40.
        roundedRect(cr, cx + side * 40 - 30, feet - 22, 60, 24, 10);
        fillInked(cr, hex(0x18181C));
    }
    // The torso: a wide black t-shirt.
    cairo_move_to(cr, poke.l + 4, 172);
    // The shoulders rise from the rectangle's edges at y 172 to a peak of 136 over cx. The sides
    // then taper inwards to a 156-wide waist 100 px above the feet.
    cairo_curve_to(cr, poke.l + 10, 140, cx - 60, 136, cx, 136);
    cairo_curve_to(cr, cx + 60, 136, poke.r - 10, 140, poke.r - 4, 172);
    cairo_line_to(cr, cx + 78, feet - 100);
    cairo_line_to(cr, cx - 78, feet - 100);
    cairo_close_path(cr);
    // The gradient covers the shirt from its highest point, 136, down to the waist.
    fillInkedVertical(cr, hex(0x34343E), hex(0x24242C), 136, feet - 100);
    // The belt's 16 px band spans feet-112..feet-96, which covers the waist edge. Its buckle at
    // feet-104 is the band's middle.
    roundedRect(cr, cx - 80, feet - 112, 160, 16, 4);
    fillInked(cr, hex(0x18181C));
    ellipse(cr, cx, feet - 104, 10, 6);
    fillInked(cr, hex(0xC0C4CC), 1.5);
    TextStyle shirt = boldText(20, hex(0xFFD23A), Align::Centre);
    text(cr, cx, 186, "SECURITY", shirt);
    // Arms crossed over the chest: upper arms at the sides, forearms across.
    for (double side : {-1.0, 1.0})
        limb(cr, {{cx + side * 92, 168}, {cx + side * 100, 222}, {cx + side * 70, 246}}, 38, hex(0x34343E));
    // Each forearm is a single stroke across the chest. The second is drawn over the first in a
    // lighter tone, so they read as crossed.
    limb(cr, {{cx - 74, 236}, {cx + 58, 222}}, 30, hex(0xE0A880));
    limb(cr, {{cx + 74, 244}, {cx - 58, 230}}, 30, hex(0xE8B48C));
    for (double side : {-1.0, 1.0}) {
        // Each fist sits on its own forearm's end. The right fist is at (cx+62, 224) near the end
        // (cx+58, 222), and the left at (cx−62, 230) near (cx−58, 230).
        ellipse(cr, cx + side * 62, 226 + (side > 0 ? -2 : 4), 16, 14);
        fillInked(cr, hex(0xE8B48C));
    }
    // Neck and the bald head with sunglasses, stubble and an earpiece.
    limb(cr, {{cx, 128}, {cx, 142}}, 40, hex(0xE0A880));
    // The head centre is 34 below the layout top. With a vertical radius of 38, the crown reaches
    // 4 px above the rectangle.
    const double headY = poke.t + 34;
    ellipse(cr, cx, headY, 34, 38);
    fillInked(cr, hex(0xE8B48C));
    // A translucent brown ellipse over the jaw gives the stubble.
    ellipse(cr, cx, headY + 22, 26, 14);
    setColour(cr, hex(0x8A6A5A), 0.35);
    cairo_fill(cr);
    // The two 27 px lenses leave a 6 px gap at cx ± 3. The bridge line at cx ± 4 just spans it.
    roundedRect(cr, cx - 30, headY - 12, 27, 15, 5);
    roundedRect(cr, cx + 3, headY - 12, 27, 15, 5);
    fillInked(cr, hex(0x101014), 2);
    inkLine(cr, cx - 4, headY - 6, cx + 4, headY - 6, 3);
    cairo_move_to(cr, cx - 12, headY + 20);
    cairo_line_to(cr, cx + 12, headY + 18);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, cx + side * 35, headY + 2, 6, 10);
        fillInked(cr, hex(0xE0A880), 2);
    }
    // A 2 px stroke from the right ear down the neck is the earpiece wire.
    limb(cr, {{cx + 38, headY + 8}, {cx + 44, headY + 40}}, 2, hex(0x30303A));
}

// The glass and the buttons are measured down from the machine's top, and the tray up from its
// bottom. A short layout rectangle would make them overlap.
void drawColaMachine(cairo_t* cr) {
    const Rect m = fromLayout(layout::kMachine);
    shadowUnder(cr, m.cx(), m.b, 80, 10, 0.4);
    roundedRect(cr, m.l, m.t, m.w(), m.h(), 8);
    fillInkedVertical(cr, hex(0xE2323A), hex(0xA81A24), m.t, m.b, 3);
    // The logo panel.
    roundedRect(cr, m.l + 10, m.t + 10, m.w() - 20, 44, 6);
    fillInked(cr, hex(0xFFFFFF), 2);
    TextStyle logo = boldText(24, hex(0xD02030));
    logo.family = "FreeSerif";
    logo.align = Align::Centre;
    text(cr, m.cx(), m.t + 41, "Cola Cola", logo);
    // Bottles behind the glass.
    const Rect glass{m.l + 12, m.t + 66, m.l + 88, m.t + 196};
    rect(cr, glass);
    fillInkedVertical(cr, hex(0x2A3A4A), hex(0x1A2430), glass.t, glass.b, 2);
    // Rows start 8 px into the glass and step 40 while y < b−30: t+8, t+48 and t+88. Columns step
    // 18 while x < r−6: l+10, 28, 46 and 64. That gives 12 bottles.
    for (double y = glass.t + 8; y < glass.b - 30; y += 40) {
        for (double x = glass.l + 10; x < glass.r - 6; x += 18) {
            // Each bottle is a body, a neck, then a white label band painted over the body.
            roundedRect(cr, x - 5, y + 10, 10, 24, 3);
            fillInked(cr, hex(0x6A2A1A), 1.2);
            roundedRect(cr, x - 2, y, 4, 12, 1.5);
            fillInked(cr, hex(0x6A2A1A), 1.2);
            cairo_rectangle(cr, x - 5, y + 16, 10, 6);
            setColour(cr, hex(0xFFFFFF));
            cairo_fill(cr);
        }
        // A shelf runs just under each row, at y+36, below the body's bottom at y+34.
        inkLine(cr, glass.l, y + 36, glass.r, y + 36, 2, hex(0x8A8E98));
    }
    // A slanted parallelogram of 12% white across the glass gives the glare.
    polygon(cr, {{glass.l + 8, glass.b}, {glass.l + 30, glass.t}, {glass.l + 44, glass.t}, {glass.l + 22, glass.b}});
    setColour(cr, hex(0xFFFFFF), 0.12);
    cairo_fill(cr);
    // Coin slot, buttons and the tray.
    roundedRect(cr, m.r - 34, m.t + 72, 22, 34, 4);
    fillInked(cr, hex(0xD8D8DC), 2);
    inkLine(cr, m.r - 23, m.t + 80, m.r - 23, m.t + 96, 3);
    // Buttons step 18 from t+118 while below t+190, which gives four buttons.
    for (double y = m.t + 118; y < m.t + 190; y += 18) {
        roundedRect(cr, m.r - 32, y, 18, 12, 3);
        fillInked(cr, hex(0xFFD23A), 1.5);
    }
    // The tray is inset 24 px on each side and sits 42 px above the bottom.
    roundedRect(cr, m.l + 24, m.b - 42, m.w() - 48, 26, 5);
    fillInked(cr, hex(0x1A1A20), 2);
}

void drawPoster(cairo_t* cr) {
    const Rect p = fromLayout(layout::kPoster);
    rect(cr, p);
    fillInkedVertical(cr, hex(0xFFB8D0), hex(0xF080A8), p.t, p.b, 2);
    // A glamorous lady in a red evening dress, blowing a kiss.
    const double cx = p.cx() - 2;
    // The dress is a trapezoid widening from the shoulders at t+40 to 8 px above the bottom.
    polygon(cr, {{cx - 9, p.t + 40}, {cx + 9, p.t + 40}, {cx + 16, p.b - 8}, {cx - 16, p.b - 8}});
    fillInked(cr, hex(0xD0182C), 1.5);
    // The right arm bends up towards the lips at t+22. The left arm hangs down.
    limb(cr, {{cx + 7, p.t + 42}, {cx + 20, p.t + 30}, {cx + 14, p.t + 22}}, 4, kSkin);
    limb(cr, {{cx - 7, p.t + 42}, {cx - 14, p.t + 60}}, 4, kSkin);
    // The hair ellipse is drawn first. A smaller face ellipse, offset right and down, covers most
    // of it, then the red lips go on top.
    ellipse(cr, cx, p.t + 24, 12, 13);
    fillInked(cr, hex(0x8A3A1A), 1.5);
    ellipse(cr, cx + 1, p.t + 26, 8, 9);
    fillInked(cr, kSkin, 1.5);
    ellipse(cr, cx + 2, p.t + 31, 2.5, 1.6);
    setColour(cr, hex(0xD0182C));
    cairo_fill(cr);
    // Each heart is two mirrored cubic curves. They run from the tip at y+4 up round the lobes to
    // the dip at y−3, then back to the tip.
    for (const auto& [x, y] : {std::pair{p.l + 10, p.t + 12}, {p.r - 10, p.t + 56}, {p.l + 9, p.b - 26}}) {
        cairo_move_to(cr, x, y + 4);
        cairo_curve_to(cr, x - 7, y - 2, x - 3, y - 7, x, y - 3);
        cairo_curve_to(cr, x + 3, y - 7, x + 7, y - 2, x, y + 4);
        setColour(cr, hex(0xD0182C));
        cairo_fill(cr);
    }
    // Blue pins sit 3 px in from the two top corners.
    for (const auto& [x, y] : {std::pair{p.l + 3, p.t + 3}, {p.r - 3, p.t + 3}}) {
        ellipse(cr, x, y, 3, 3);
        fillInked(cr, hex(0x3A7AE0), 1);
    }
}

// Clutter is drawn before the door. The door's top at 112 therefore covers the lower pipe where
// they meet.
void drawClutter(cairo_t* cr) {
    // Pipes along the top of the wall.
    for (double y : {96.0, 112.0}) {
        cairo_rectangle(cr, 0, y, kWidth, 10);
        fillInkedVertical(cr, hex(0x9AA0A8), hex(0x6A7078), y, y + 10, 2);
    }
    // A fire extinguisher and stacked crates by the right wall.
    roundedRect(cr, 632, 292, 22, 58, 8);
    fillInked(cr, hex(0xD82020));
    limb(cr, {{643, 292}, {643, 282}, {656, 280}}, 4, hex(0x30303A));
    // Two crates stand at y 316, reaching down to 380 just above the wall base. The third, at
    // (706, 252), rests on both. Each crate has X bracing inset 4 px.
    for (const auto& [x, y] : {std::pair{676.0, 316.0}, {740.0, 316.0}, {706.0, 252.0}}) {
        rect(cr, {x, y, x + 62, y + 64});
        fillInkedVertical(cr, hex(0xC89A5A), hex(0x9A6E3A), y, y + 64, 2.5);
        inkLine(cr, x + 4, y + 4, x + 58, y + 60, 2, hex(0x7A5428));
        inkLine(cr, x + 58, y + 4, x + 4, y + 60, 2, hex(0x7A5428));
    }
}

}  // namespace

// Layers go wall, floor, join line, clutter, door, poster, machine, then Poke, so he overlaps
// everything. The vignette darkens the whole picture, and the exit marking is painted after it.
void drawStageDoor(const Out& out) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    brickWall(cr, {0, 0, kWidth, kWallBase}, hex(0x9A4A3A), hex(0x5E524C), 0x57A6E);
    plainFloor(cr, kWallBase, hex(0x8E8E96), hex(0x5E5E68));
    inkLine(cr, 0, kWallBase, kWidth, kWallBase, 3);
    drawClutter(cr);
    drawBackstageDoor(cr);
    drawPoster(cr);
    drawColaMachine(cr);
    drawPoke(cr);
    vignette(cr, 0.35);
    exitMarking(cr, fromLayout(layout::kWayToYard), Arrow::Down);
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
