// The cave under the airport: a timbered passage up in the rock leads on, a camera watches it
// from the wall at the top left, and the way back is along the bottom.
#include <cmath>
#include <tuple>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/luola.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::luola;

// The y where the cave walls meet the floor. The floor's wavy edge rises and falls around it.
constexpr double kFloorTop = 392;

// Scatters count irregular five-sided stones over the area. Each is shaded between 0.85× and 1.12×
// of base and outlined in half-opaque ink. Positions reach 20 px beyond the area so stones at the
// edges are cut by the clip instead of leaving gaps. The same seed always gives the same stones.
void rockTexture(cairo_t* cr, const Rect& area, Rgb base, std::uint64_t seed, int count) {
    Saved saved(cr);
    rect(cr, area);
    cairo_clip(cr);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform(area.l - 20, area.r + 20), y = rng.uniform(area.t - 20, area.b + 20);
        const double w = rng.uniform(30, 80), h = rng.uniform(20, 50);
        polygon(cr, {{x, y}, {x + w * 0.6, y - h * 0.3}, {x + w, y + h * 0.2}, {x + w * 0.8, y + h},
                     {x + w * 0.1, y + h * 0.8}});
        setColour(cr, shade(base, rng.uniform(0.85, 1.12)));
        cairo_fill_preserve(cr);
        setColour(cr, kInk, 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void drawWalls(cairo_t* cr) {
    wall(cr, {0, 0, kWidth, kFloorTop}, hex(0x2A2230), hex(0x4A3A40));
    rockTexture(cr, {0, 0, kWidth, kFloorTop}, hex(0x4A3C46), 0xCA7E, 140);
    // Stalactites along the ceiling.
    Rng rng(0x57A1);
    // The spacing is redrawn on each step, so stalactites fall 40–80 px apart.
    for (double x = 10; x < kWidth; x += rng.uniform(40, 80)) {
        const double len = rng.uniform(20, 60);
        // Each stalactite is a triangle 24 px wide at the ceiling, with its tip 2 px right of x.
        polygon(cr, {{x - 12, 0}, {x + 12, 0}, {x + 2, len}});
        fillInked(cr, hex(0x5A4A52), 2);
    }
}

void drawFloor(cairo_t* cr) {
    cairo_move_to(cr, 0, kFloorTop);
    // The floor edge follows a sine with amplitude 6 px, sampled every 40 px. At x 0 it is 392; at
    // x 40 it is about 392 + 6 · sin 2 ≈ 397.5.
    for (double x = 0; x <= kWidth; x += 40) cairo_line_to(cr, x, kFloorTop + 6 * std::sin(x * 0.05));
    cairo_line_to(cr, kWidth, kHeight);
    cairo_line_to(cr, 0, kHeight);
    cairo_close_path(cr);
    fillInkedVertical(cr, hex(0x5E4C40), hex(0x7A6452), kFloorTop, kHeight, 3);
    Rng rng(0xF100);
    // 26 pebbles are tried. Any that land in the box x 470–540, y > 410 are skipped, so fewer than
    // 26 may be drawn.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.uniform(0, kWidth), y = rng.uniform(kFloorTop + 10, 460);
        if (x > 470 && x < 540 && y > 410) continue;  // keep the stone's place clear
        ellipse(cr, x, y, rng.uniform(4, 12), rng.uniform(2, 5));
        fillInked(cr, hex(0x6E5A4C), 1.2);
    }
}

void drawPassage(cairo_t* cr) {
    const Rect p = fromLayout(layout::kPassage);
    // Rock steps from the floor up to the opening.
    for (int i = 0; i < 4; ++i) {
        const double y = p.b + i * 26;
        roundedRect(cr, p.l - 10 - i * 14, y, p.w() + 20 + i * 28, 28, 6);
        fillInked(cr, shade(hex(0x6E5C52), 1.0 - i * 0.05), 2.5);
    }
    // The dark opening with a faint light far inside.
    cairo_move_to(cr, p.l + 14, p.b);
    cairo_line_to(cr, p.l + 14, p.t + 60);
    cairo_curve_to(cr, p.l + 14, p.t + 14, p.r - 14, p.t + 14, p.r - 14, p.t + 60);
    cairo_line_to(cr, p.r - 14, p.b);
    cairo_close_path(cr);
    fillInkedVertical(cr, hex(0x0A080E), hex(0x1A1620), p.t, p.b, 3);
    glow(cr, p.cx(), p.t + 120, 40, hex(0x90C0FF), 0.5);
    ellipse(cr, p.cx(), p.t + 120, 10, 16);
    setColour(cr, hex(0xC8E0FF), 0.7);
    cairo_fill(cr);
    // Timber supports: two posts and a lintel, and a lamp hanging from it.
    for (double x : {p.l + 4, p.r - 20}) {
        rect(cr, {x, p.t + 24, x + 16, p.b});
        fillInkedVertical(cr, hex(0x9A6A3A), hex(0x6A4424), p.t, p.b, 2.5);
    }
    rect(cr, {p.l - 6, p.t + 14, p.r + 6, p.t + 32});
    fillInked(cr, hex(0x8A5A30), 2.5);
    // The lamp hangs on a 20 px wire below the lintel.
    inkLine(cr, p.cx(), p.t + 32, p.cx(), p.t + 52, 2);
    glow(cr, p.cx(), p.t + 60, 60, hex(0xFFD890), 0.5);
    ellipse(cr, p.cx(), p.t + 58, 7, 9);
    fillInked(cr, hex(0xFFF0C0), 2);
}

void drawCameraMount(cairo_t* cr) {
    const Rect camera = fromLayout(layout::kCamera);
    // A cable down from the ceiling to the bracket the camera hangs on.
    cairo_move_to(cr, camera.l + 62, 0);
    cairo_curve_to(cr, camera.l + 70, 30, camera.l + 50, 50, camera.l + 40, camera.t + 8);
    setColour(cr, hex(0x1C1C22));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, camera.l + 30, camera.t, 20, 30, 3);
    fillInked(cr, hex(0x8A8E98), 2);
    for (double y : {camera.t + 6, camera.t + 24}) {
        ellipse(cr, camera.l + 40, y, 2, 2);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
}

void drawWorkLights(cairo_t* cr) {
    // A string of bulbs along the wall shows that somebody uses this cave.
    cairo_move_to(cr, 300, 30);
    // Each 100 px span of wire sags between hanging points at y 30, through control points at y
    // 70.
    for (double x = 300; x <= kWidth; x += 100) cairo_curve_to(cr, x + 30, 70, x + 70, 70, x + 100, 30);
    setColour(cr, hex(0x1C1C22));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Bulbs hang at the middle of each span. There the wire reaches y 30 · 0.25 + 70 · 0.75 = 60,
    // so a bulb centred at 66 with radius 8 touches it at its top.
    for (double x = 350; x < kWidth; x += 100) {
        glow(cr, x, 66, 70, hex(0xFFD890), 0.35);
        ellipse(cr, x, 66, 6, 8);
        fillInked(cr, hex(0xFFF0B0), 1.8);
    }
}

void drawCrates(cairo_t* cr) {
    // Two crates stand on the floor and a third is stacked over both. It is drawn last, so it
    // covers them where they overlap.
    for (const auto& [x, y, w] : {std::tuple{660.0, 330.0, 70.0}, {726.0, 316.0, 70.0}, {690.0, 262.0, 60.0}}) {
        rect(cr, {x, y, x + w, y + 68});
        fillInkedVertical(cr, hex(0xA87A44), hex(0x7A5428), y, y + 68, 2.5);
        inkLine(cr, x + 3, y + 22, x + w - 3, y + 22, 2, hex(0x5A3A1A));
        inkLine(cr, x + 3, y + 46, x + w - 3, y + 46, 2, hex(0x5A3A1A));
    }
}

}  // namespace

void drawCave(const Out& out) {
    // The layers are painted back to front. The passage comes after the crates and the work
    // lights, and both exit markings come after the vignette.
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    drawWalls(cr);
    drawFloor(cr);
    drawWorkLights(cr);
    drawCrates(cr);
    drawPassage(cr);
    drawCameraMount(cr);
    vignette(cr, 0.45);
    exitMarking(cr, fromLayout(layout::kPassage), Arrow::Up);
    exitMarking(cr, fromLayout(layout::kWayBack), Arrow::Down);
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
