// Two men chatting on the stairs. The four frames share one mask, so only what lies inside
// the figures changes: mouths, eyes and brows. Their outlines never move.
#include <cmath>
#include <string>

#include "tools/mediagen/characters_parts.h"
#include "tools/mediagen/draw.h"
#include "tools/mediagen/sprite_face.h"

namespace mediagen::characters {
namespace {

constexpr Rgb kSkin = hex(0xEDBB96);
constexpr double kFeetY = 244;

struct Look {
    double centreX;
    bool facesLeft;
    double headY;       // centre of the head
    double halfWidth;   // of the coat at the shoulders
    double belly;       // extra width at the waist
    Rgb coat, trousers, hair;
    Rgb tie;
    bool cap;           // flat cap instead of combed hair
    bool moustache;
};

struct Face {
    double mouthOpen = 0;
    double eyesOpen = 1;
    double browLift = 0;
};

// Local space: x = 0 on the man's middle, facing right.
void drawLegs(cairo_t* cr, const Look& m) {
    const double hem = m.headY + 112;
    for (double x : {-16.0, 2.0}) {
        roundedRect(cr, x, hem - 8, 15, kFeetY - hem + 2, 4);
        fillInkedVertical(cr, m.trousers, shade(m.trousers, 0.75), hem, kFeetY);
        ellipse(cr, x + 11, kFeetY, 13, 5.5);
        fillInked(cr, hex(0x3A2A22));
    }
}

void drawCoat(cairo_t* cr, const Look& m) {
    const double top = m.headY + 26, hem = m.headY + 114, w = m.halfWidth;
    // arms hang beside the coat
    for (double side : {-1.0, 1.0}) {
        roundedRect(cr, side * (w + 2) - 8, top + 6, 16, 68, 8);
        fillInked(cr, shade(m.coat, 0.86));
        ellipse(cr, side * (w + 3), top + 78, 7.5, 8.5);
        fillInked(cr, kSkin);
    }
    cairo_move_to(cr, -w, top + 12);
    cairo_curve_to(cr, -w + 2, top - 2, w - 2, top - 2, w, top + 12);
    cairo_curve_to(cr, w + m.belly, top + 50, w + m.belly, hem - 20, w - 2, hem);
    cairo_line_to(cr, -w + 2, hem);
    cairo_curve_to(cr, -w - 2, hem - 20, -w - 2, top + 50, -w, top + 12);
    cairo_close_path(cr);
    fillInkedVertical(cr, shade(m.coat, 1.1), shade(m.coat, 0.8), top, hem);
    // shirt and tie (or scarf) in the coat's neck
    polygon(cr, {{-2, top + 1}, {16, top + 1}, {7, top + 26}});
    fillInked(cr, hex(0xF2F0EA), 2);
    polygon(cr, {{5, top + 4}, {9, top + 4}, {11, top + 30}, {7, top + 36}, {3, top + 30}});
    fillInked(cr, m.tie, 1.6);
    inkLine(cr, 7, top + 26, 7, hem, 2);  // the opening of the coat
    for (double y : {top + 44, top + 62, top + 80}) {
        cairo_arc(cr, 11, y, 2.2, 0, 2 * M_PI);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
}

void drawHair(cairo_t* cr, const Look& m) {
    const double y = m.headY;
    if (m.cap) {
        cairo_move_to(cr, -22, y - 6);
        cairo_curve_to(cr, -22, y - 30, 18, y - 32, 22, y - 10);
        cairo_line_to(cr, 32, y - 6);
        cairo_line_to(cr, 20, y - 2);
        cairo_close_path(cr);
        fillInkedVertical(cr, shade(m.hair, 1.2), m.hair, y - 30, y);
        return;
    }
    cairo_move_to(cr, -22, y + 4);
    cairo_curve_to(cr, -26, y - 26, 14, y - 34, 22, y - 10);
    cairo_curve_to(cr, 8, y - 14, -4, y - 14, -12, y - 6);
    cairo_line_to(cr, -14, y + 8);
    cairo_close_path(cr);
    fillInked(cr, m.hair);
}

void drawHead(cairo_t* cr, const Look& m, const Face& f) {
    const double y = m.headY;
    roundedRect(cr, -6, y + 14, 14, 16, 4);  // neck
    fillInked(cr, shade(kSkin, 0.9));
    ellipse(cr, 0, y, 21, 24);
    fillInked(cr, kSkin);
    ellipse(cr, -12, y + 2, 5, 7);  // ear
    fillInked(cr, kSkin, 2);
    ellipse(cr, 21, y + 4, 6, 5.5);  // nose
    fillInked(cr, shade(kSkin, 0.95), 2);
    drawHair(cr, m);
    // What changes between frames is painted only over the head already drawn, so the
    // frames keep one outline.
    Saved details(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    for (double ex : {4.0, 15.0}) {
        drawEye(cr, {.x = ex, .y = y - 1, .rx = 3.8, .ry = 5, .lookX = 0.7, .open = f.eyesOpen});
        inkLine(cr, ex - 4, y - 11 - f.browLift, ex + 4, y - 12 - f.browLift, 2.4, shade(m.hair, 0.7));
    }
    drawMouth(cr, {.x = 11, .y = y + 13, .width = 10, .open = f.mouthOpen});
    if (m.moustache) {
        ellipse(cr, 13, y + 10, 8, 3);
        fillInked(cr, shade(m.hair, 0.8), 1.6);
    }
}

void drawMan(cairo_t* cr, const Look& m, const Face& f) {
    Saved saved(cr);
    cairo_translate(cr, m.centreX, 0);
    if (m.facesLeft) cairo_scale(cr, -1, 1);
    drawLegs(cr, m);
    drawCoat(cr, m);
    drawHead(cr, m, f);
}

const Look kFirst{48, false, 62, 24, 2, hex(0xB08A58), hex(0x3C3A44), hex(0x5A3A22), hex(0xC0392B), false, true};
const Look kSecond{132, true, 70, 27, 9, hex(0x3C5C8C), hex(0x4A4038), hex(0x6A6A70), hex(0xE2B340), true, false};

}  // namespace

void writeMen(const Out& out) {
    // They talk in turn: in each frame one mouth is open and the other shut.
    const Face first[4] = {{.mouthOpen = 7}, {.browLift = 3}, {.mouthOpen = 5}, {.eyesOpen = 0}};
    const Face second[4] = {{}, {.mouthOpen = 7}, {.browLift = 2}, {.mouthOpen = 5}};
    for (int frame = 0; frame < 4; ++frame) {
        Canvas canvas(kBlock, kBlock);
        drawMan(canvas.cr(), kFirst, first[frame]);
        drawMan(canvas.cr(), kSecond, second[frame]);
        writePicture(out, kol::media::kMenTalking[std::size_t(frame)].picture, canvas.surface());
        if (frame == 0) writeMask(out, kol::media::kMenMask, canvas.surface());
    }
}

}  // namespace mediagen::characters
