// The band's room behind the stage: the guitarist's poster, the amplifier, the guitar on its
// stand with an alarm, the tape player of the backing tracks, and the door back on the left.
#include <cmath>
#include <tuple>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/back_stage.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::back_stage;

// The y where the back wall meets the plank floor.
constexpr double kWallBase = 392;

void drawPoster(cairo_t* cr) {
    const Rect p = fromLayout(layout::kPoster);
    rect(cr, p);
    fillInkedVertical(cr, hex(0xFFD040), hex(0xE8401A), p.t, p.b, 3);
    // The clip lasts to the end of the function, so the rays, the guitarist and the title all stay
    // inside the poster.
    Saved saved(cr);
    rect(cr, p);
    cairo_clip(cr);
    // Rays behind the guitarist.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        polygon(cr, {{p.cx(), p.t + 70}, {p.cx() + 120 * std::cos(a), p.t + 70 + 120 * std::sin(a)},
                     {p.cx() + 120 * std::cos(a + 0.22), p.t + 70 + 120 * std::sin(a + 0.22)}});
    }
    setColour(cr, hex(0xFFF0A0), 0.45);
    cairo_fill(cr);
    // The guitarist: long hair, leather jacket, legs apart, guitar held high.
    const double cx = p.cx(), feet = p.b - 26;
    limb(cr, {{cx - 6, feet - 50}, {cx - 26, feet}}, 10, hex(0x2A2A3A));
    limb(cr, {{cx + 6, feet - 50}, {cx + 24, feet}}, 10, hex(0x2A2A3A));
    roundedRect(cr, cx - 18, feet - 96, 36, 52, 8);
    fillInked(cr, hex(0x1E1E26));
    ellipse(cr, cx, feet - 112, 15, 18);
    fillInked(cr, hex(0x4A2A1A));
    ellipse(cr, cx + 2, feet - 108, 10, 12);
    fillInked(cr, kSkin, 1.5);
    inkLine(cr, cx - 2, feet - 101, cx + 6, feet - 101, 2);
    {
        // Inside this block the coordinates start at the hip and are turned by -0.6 rad, so the
        // neck along +x points up and to the right and the body sits at its left end.
        Saved tilt(cr);
        cairo_translate(cr, cx + 4, feet - 66);
        cairo_rotate(cr, -0.6);
        limb(cr, {{0, 0}, {64, 0}}, 5, hex(0x8A5A2A));
        ellipse(cr, -6, 0, 20, 14);
        fillInked(cr, hex(0xD0202A));
    }
    // The arms are drawn after the guitar so they lie over it. The right arm bends up towards the
    // raised neck.
    limb(cr, {{cx - 14, feet - 88}, {cx - 6, feet - 66}}, 8, hex(0x1E1E26));
    limb(cr, {{cx + 14, feet - 88}, {cx + 32, feet - 100}, {cx + 40, feet - 112}}, 8, hex(0x1E1E26));
    // The centred title gets a 2 px outline.
    TextStyle title = boldText(20, hex(0xFFFFFF), Align::Centre);
    title.outline = 2;
    text(cr, cx, p.b - 6, "LIVE!", title);
}

void drawAmplifier(cairo_t* cr) {
    const Rect a = fromLayout(layout::kAmplifier);
    shadowUnder(cr, a.cx(), a.b - 2, 100, 10, 0.5);
    // The cabinet with its grille cloth and the amplifier head on top.
    roundedRect(cr, a.l + 3, a.t + 34, a.w() - 6, a.h() - 38, 6);
    fillInked(cr, hex(0x1C1C22), 3);
    roundedRect(cr, a.l + 14, a.t + 44, a.w() - 28, a.h() - 60, 4);
    fillInked(cr, hex(0x5A4A3A), 2);
    // The weave lines slope 60 px to the left over the grille's height. x runs on to a.r + 80 so
    // lines that start right of the grille still cross its lower part.
    Saved saved(cr);
    roundedRect(cr, a.l + 14, a.t + 44, a.w() - 28, a.h() - 60, 4);
    cairo_clip(cr);
    for (double x = a.l; x < a.r + 80; x += 8) inkLine(cr, x, a.t + 44, x - 60, a.b, 1, hex(0x3A3026));
    // Removing the clip lets the head and the text below be drawn outside the grille.
    cairo_reset_clip(cr);
    roundedRect(cr, a.l + 8, a.t + 2, a.w() - 16, 32, 5);
    fillInked(cr, hex(0x24242C), 3);
    roundedRect(cr, a.l + 14, a.t + 8, a.w() - 28, 20, 3);
    fillInked(cr, hex(0xE8D8B0), 1.5);
    // The knobs start 74 px in, leaving the left part of the panel for the logo.
    for (double x = a.l + 74; x < a.r - 16; x += 16) {
        ellipse(cr, x, a.t + 18, 5, 5);
        fillInked(cr, hex(0x1C1C22), 1.2);
    }
    TextStyle logo = boldText(13, hex(0x1C1C22));
    logo.family = "FreeSerif";
    text(cr, a.l + 18, a.t + 23, "Rahmals", logo);
    // The badge copies the logo style and changes only its colour and size.
    TextStyle badge = logo;
    badge.colour = hex(0xE8D8B0);
    badge.size = 12;
    text(cr, a.l + 20, a.b - 8, "100W", badge);
}

void drawGuitar(cairo_t* cr) {
    const Rect g = fromLayout(layout::kGuitar);
    const double cx = g.cx();
    shadowUnder(cr, cx, g.b - 2, 30, 5, 0.5);
    // The stand's legs, the neck, the body and the alarm box with its blinking light.
    limb(cr, {{cx - 18, g.b - 2}, {cx, g.b - 40}, {cx + 18, g.b - 2}}, 3, hex(0x30303A));
    // An 86 px neck with frets every 10 px, topped by a dark headstock.
    roundedRect(cr, cx - 4, g.t + 22, 8, 86, 2);
    fillInked(cr, hex(0x8A5A2A), 2);
    for (double y = g.t + 30; y < g.t + 104; y += 10) inkLine(cr, cx - 4, y, cx + 4, y, 1, hex(0xD8C8A0));
    roundedRect(cr, cx - 7, g.t + 2, 14, 24, 4);
    fillInked(cr, hex(0x1C1C22), 2);
    // The body is four curves, symmetric about cx. The waist is at g.t + 126 and the bottom at g.t
    // + 150.
    cairo_move_to(cr, cx, g.t + 100);
    cairo_curve_to(cr, cx - 30, g.t + 92, cx - 30, g.t + 120, cx - 20, g.t + 126);
    cairo_curve_to(cr, cx - 30, g.t + 140, cx - 26, g.t + 150, cx, g.t + 150);
    cairo_curve_to(cr, cx + 26, g.t + 150, cx + 30, g.t + 140, cx + 20, g.t + 126);
    cairo_curve_to(cr, cx + 30, g.t + 120, cx + 30, g.t + 92, cx, g.t + 100);
    fillInkedVertical(cr, hex(0xF0B030), hex(0xB0501A), g.t + 92, g.t + 150, 2.5);
    roundedRect(cr, cx - 10, g.t + 116, 20, 6, 2);
    fillInked(cr, hex(0xE8E8F0), 1.5);
    // The alarm box, its red glow and a wire running from it down to the floor.
    roundedRect(cr, cx + 6, g.t + 132, 14, 10, 2);
    fillInked(cr, hex(0xD02020), 1.5);
    glow(cr, cx + 13, g.t + 137, 10, hex(0xFF4040), 0.8);
    limb(cr, {{cx + 20, g.t + 137}, {cx + 34, g.t + 146}, {cx + 40, g.b - 4}}, 1.5, hex(0xD02020));
}

void drawTapePlayer(cairo_t* cr) {
    const Rect t = fromLayout(layout::kTapePlayer);
    // The table takes the bottom 48 px of the layout box, and the deck stands above it, down to
    // t.b - 50.
    shadowUnder(cr, t.cx(), t.b - 2, 50, 7, 0.5);
    // A small table, then the reel-to-reel deck standing on it.
    for (double x : {t.l + 8, t.r - 8}) limb(cr, {{x, t.b - 40}, {x, t.b - 4}}, 5, hex(0x5A3A22));
    roundedRect(cr, t.l, t.b - 48, t.w(), 10, 2);
    fillInked(cr, hex(0x8A5A34), 2);
    roundedRect(cr, t.l + 4, t.t + 4, t.w() - 8, t.h() - 54, 6);
    fillInkedVertical(cr, hex(0xC8CCD4), hex(0x8A8E98), t.t, t.b - 50, 2.5);
    // Two reels, 24 and 62 px below the top. Each has three holes at 120° steps, 11 px from its
    // centre.
    for (double y : {t.t + 24, t.t + 62}) {
        ellipse(cr, t.cx(), y, 18, 18);
        fillInked(cr, hex(0x2A2A30), 2);
        ellipse(cr, t.cx(), y, 6, 6);
        fillInked(cr, hex(0xE0E0E8), 1.2);
        for (int i = 0; i < 3; ++i) {
            const double a = i * 2 * M_PI / 3;
            ellipse(cr, t.cx() + 11 * std::cos(a), y + 11 * std::sin(a), 3, 3);
            setColour(cr, hex(0x8A8E98));
            cairo_fill(cr);
        }
    }
    // Buttons every 14 px across the deck, under the reels.
    for (double x = t.l + 14; x < t.r - 10; x += 14) {
        roundedRect(cr, x, t.t + 86, 10, 8, 2);
        fillInked(cr, hex(0x3A3A44), 1.2);
    }
    sign(cr, {t.l + 8, t.t + 100, t.r - 8, t.t + 116}, "TAUSTAT", hex(0xF4F0E0), hex(0x2A2A30), 10);
}

void drawDressingCorner(cairo_t* cr) {
    // A mirror ringed with bulbs and an old sofa.
    roundedRect(cr, 676, 110, 100, 120, 6);
    fillInked(cr, hex(0xE8D8B0));
    rect(cr, {688, 122, 764, 218});
    fillInkedVertical(cr, hex(0xB8D0E0), hex(0x7A98B0), 122, 218, 2);
    // Bulbs every 22 px from y 118 to 228, on both sides of the mirror: six per side.
    for (double y = 118; y < 230; y += 22) {
        for (double x : {682.0, 770.0}) {
            glow(cr, x, y, 10, hex(0xFFF0B0), 0.6);
            ellipse(cr, x, y, 4, 4);
            fillInked(cr, hex(0xFFF8D8), 1.2);
        }
    }
    // The sofa's back, seat and left arm are drawn in that order, each covering part of the one
    // before.
    roundedRect(cr, 660, 330, 160, 40, 14);
    fillInked(cr, hex(0x7A3A8A));
    roundedRect(cr, 650, 356, 180, 46, 12);
    fillInked(cr, hex(0x8A4A9A));
    roundedRect(cr, 646, 340, 24, 60, 10);
    fillInked(cr, hex(0x7A3A8A));
    // The set list taped to the wall.
    rect(cr, {120, 150, 176, 226});
    fillInked(cr, hex(0xFFFFFF), 2);
    // Line lengths vary with int(y) % 3. At y 164 the remainder is 2, so the line ends at 156. At
    // y 174 it is 0 (ends at 168), and at y 184 it is 1 (ends at 162).
    for (double y = 164; y < 220; y += 10) inkLine(cr, 128, y, 168 - (int(y) % 3) * 6, y, 2, hex(0x3A3A90));
}

void drawWayBack(cairo_t* cr) {
    // A doorway cut by the left edge, light from the corridor, arrows out.
    rect(cr, {0, 100, 34, kWallBase + 6});
    fillVertical(cr, hex(0xFFF0C0), hex(0xE0C890), 100, kWallBase);
    cairo_rectangle(cr, 34, 92, 12, kWallBase - 86);
    fillInked(cr, hex(0x5A3A22), 2.5);
    cairo_rectangle(cr, 0, 90, 46, 12);
    fillInked(cr, hex(0x5A3A22), 2.5);
}

}  // namespace

void drawBandRoom(const Out& out) {
    // The layers are painted back to front. The exit marking is drawn after the vignette so it
    // stays undarkened.
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    wall(cr, {0, 0, kWidth, kWallBase}, hex(0x3E2E5A), hex(0x2A1E40));
    wallStripes(cr, {0, 0, kWidth, kWallBase}, hex(0xFFFFFF), 60, 0.03);
    plankFloor(cr, kWallBase, hex(0x5A3E2A), hex(0x3A281C), 400);
    // A faint purple glow high on the wall.
    glow(cr, 300, 40, 260, hex(0xC080FF), 0.18);
    drawDressingCorner(cr);
    drawPoster(cr);
    drawAmplifier(cr);
    drawGuitar(cr);
    drawTapePlayer(cr);
    drawWayBack(cr);
    vignette(cr, 0.35);
    exitMarking(cr, fromLayout(layout::kWayOut), Arrow::Left);
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
