// The cave's surveillance camera on a wall bracket. It pans: pointed along the wall in the
// first picture and turned more and more towards the room in the next two.
#include <cmath>
#include <string>

#include "tools/mediagen/characters_parts.h"
#include "tools/mediagen/draw.h"
#include "tools/mediagen/sprite_facing.h"

namespace mediagen::characters {
namespace {

constexpr Rgb kHousing = hex(0xD9DCD6);
constexpr Rgb kMetal = hex(0x6E7378);
constexpr double kPivotX = 30, kPivotY = 14;

void drawBracket(cairo_t* cr) {
    roundedRect(cr, 2, 2, 12, 30, 3);  // plate on the rock
    fillInkedVertical(cr, shade(kMetal, 1.2), kMetal, 2, 32, 2);
    for (double y : {8.0, 26.0}) {
        cairo_arc(cr, 8, y, 1.6, 0, 2 * M_PI);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
    inkLine(cr, 13, 17, kPivotX, kPivotY, 7);
    inkLine(cr, 13, 17, kPivotX, kPivotY, 3.5, kMetal);
}

// `pan` 0 points along the wall to the right; larger turns the lens towards the viewer.
void drawHousing(cairo_t* cr, double pan, bool ledOn) {
    Saved saved(cr);
    cairo_translate(cr, kPivotX, kPivotY);
    cairo_rotate(cr, 14 * M_PI / 180);  // tilted down at the passage
    const double c = std::cos(pan * M_PI / 180), s = std::sin(pan * M_PI / 180);
    const double length = 16 + 44 * c, front = -4 + length;
    roundedRect(cr, -4, 2, length, 20, 5);
    fillInkedVertical(cr, shade(kHousing, 1.08), shade(kHousing, 0.78), 2, 22, 2.2);
    // sun hood over the lens
    polygon(cr, {{-6, 0}, {front + 6 * c, 0}, {front + 6 * c, 4}, {-6, 4}});
    fillInked(cr, shade(kHousing, 0.9), 2);
    ellipse(cr, front, 12, 3 + 8 * s, 8.5);
    fillInked(cr, hex(0x23262E), 2.2);
    ellipse(cr, front + 1.2 * s, 12, 1.5 + 4.5 * s, 4.5);
    fillInked(cr, hex(0x3F5E8C), 1.2);
    glow(cr, front + 2 * s - 1, 10, 2.5, hex(0xFFFFFF), 0.9);
    cairo_arc(cr, 3, 8, 2.6, 0, 2 * M_PI);
    fillInked(cr, ledOn ? hex(0xFF3030) : hex(0x6A2020), 1.4);
    if (ledOn) glow(cr, 3, 8, 6, hex(0xFF4040), 0.6);
    inkLine(cr, 0, 0, 0, 3, 5, kMetal);  // the joint under the arm
}

}  // namespace

void writeCamera(const Out& out) {
    const double pans[3] = {0, 40, 68};
    for (int frame = 0; frame < 3; ++frame) {
        writeDrawnSprite(out, kol::media::kKamera[std::size_t(frame)], kBlock, kBlock,
                         [&](cairo_t* cr) {
                             drawBracket(cr);
                             drawHousing(cr, pans[frame], frame != 1);
                         });
    }
}

}  // namespace mediagen::characters
