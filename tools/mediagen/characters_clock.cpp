// A small pendulum clock on the wall: its face on top, the pendulum behind glass below.
#include <cmath>

#include "tools/mediagen/characters_parts.h"
#include "tools/mediagen/draw.h"
#include "tools/mediagen/sprite_facing.h"

namespace mediagen::characters {
namespace {

constexpr Rgb kWood = hex(0x7A4826);
constexpr Rgb kBrass = hex(0xE0B244);
// The face centre and the pendulum pivot share x kCx. The pivot at y 74 is also the top of the
// glass window. The rod is 62 long.
constexpr double kCx = 44, kFaceY = 46, kPivotY = 74, kRod = 62;

void drawCase(cairo_t* cr) {
    // crown
    cairo_move_to(cr, 10, 22);
    cairo_curve_to(cr, 20, 2, 68, 2, 78, 22);
    cairo_close_path(cr);
    fillInkedVertical(cr, shade(kWood, 1.2), kWood, 4, 22);
    roundedRect(cr, 14, 18, 60, 152, 6);
    fillInkedVertical(cr, shade(kWood, 1.1), shade(kWood, 0.78), 18, 170);
    roundedRect(cr, 8, 162, 72, 12, 4);
    fillInked(cr, shade(kWood, 0.9));
    // glass window behind which the pendulum swings
    roundedRect(cr, 23, kPivotY, 42, 84, 5);
    // The window is 42 × 84, starting at the pivot height, so the swinging bob stays inside it.
    fillInkedVertical(cr, hex(0x3A2416), hex(0x24160E), kPivotY, kPivotY + 84, 2);
}

void drawFace(cairo_t* cr) {
    cairo_arc(cr, kCx, kFaceY, 23, 0, 2 * M_PI);
    fillInked(cr, kBrass, 2.5);
    cairo_arc(cr, kCx, kFaceY, 18.5, 0, 2 * M_PI);
    fillInked(cr, hex(0xFBF4E0), 1.8);
    for (int hour = 0; hour < 12; ++hour) {
        const double a = hour * M_PI / 6;
        // There are 12 ticks at 30° steps, measured clockwise from twelve using sin for x and −cos
        // for y. The ticks at 12, 3, 6 and 9 start further in and are thicker. All ticks end at
        // radius 16.5.
        const double inner = hour % 3 == 0 ? 12.5 : 14.5;
        inkLine(cr, kCx + inner * std::sin(a), kFaceY - inner * std::cos(a), kCx + 16.5 * std::sin(a),
                kFaceY - 16.5 * std::cos(a), hour % 3 == 0 ? 2.2 : 1.3);
    }
    // ten past ten
    inkLine(cr, kCx, kFaceY, kCx - 9 * std::sin(M_PI / 3), kFaceY - 9 * std::cos(M_PI / 3), 2.6);
    // The 14 px minute hand at +60° points to 2, which is ten minutes. The hour hand at −60°
    // points to 10.
    inkLine(cr, kCx, kFaceY, kCx + 14 * std::sin(M_PI / 3), kFaceY - 14 * std::cos(M_PI / 3), 1.8);
    cairo_arc(cr, kCx, kFaceY, 2, 0, 2 * M_PI);
    setColour(cr, kInk);
    cairo_fill(cr);
}

void drawPendulum(cairo_t* cr, double degrees) {
    Saved saved(cr);
    cairo_translate(cr, kCx, kPivotY + 2);
    // The drawing rotates by −degrees about a point 2 px below the pivot. With degrees = 11, the
    // bob's x becomes −62·sin(−11°) ≈ +11.8, so positive values swing it right.
    cairo_rotate(cr, -degrees * M_PI / 180);
    inkLine(cr, 0, 0, 0, kRod, 4.5);
    inkLine(cr, 0, 0, 0, kRod, 2.2, kBrass);
    cairo_arc(cr, 0, kRod, 9, 0, 2 * M_PI);
    fillInked(cr, kBrass, 2);
    glow(cr, -3, kRod - 3, 5, hex(0xFFF6C8), 0.8);
}

void drawClock(cairo_t* cr, double swing) {
    cairo_translate(cr, 6, 4);
    // The origin is moved by (6, 4) first, then the whole clock is shrunk to 72%. The case is
    // drawn, then the pendulum over its window, then the face.
    cairo_scale(cr, 0.72, 0.72);
    drawCase(cr);
    drawPendulum(cr, swing);
    drawFace(cr);
}

}  // namespace

void writeClock(const Out& out) {
    // Three frames: at rest, swung right by 11°, and swung left by 11°. Each frame's index picks
    // its kKello entry.
    const double swings[] = {0, 11, -11};
    for (std::size_t frame = 0; frame < std::size(swings); ++frame) {
        writeDrawnSprite(out, kol::media::kKello[frame], kBlock, kBlock,
                         [&](cairo_t* cr) { drawClock(cr, swings[frame]); });
    }
}

}  // namespace mediagen::characters
