// Grandpa in his armchair: bald, round glasses and a big white beard. Without his false
// teeth he only mumbles: as the room plays the frames his mouth opens and shuts in turn, and
// he blinks while it is shut.
#include <cmath>
#include <string>

#include "tools/mediagen/characters_parts.h"
#include "tools/mediagen/draw.h"
#include "tools/mediagen/sprite_face.h"
#include "tools/mediagen/sprite_facing.h"

namespace mediagen::characters {
namespace {

constexpr Rgb kChair = hex(0x8E2F2C);
constexpr Rgb kCardigan = hex(0xB8332E);
constexpr Rgb kTrousers = hex(0x6B5A48);
constexpr Rgb kSkin = hex(0xF0BFA0);
constexpr Rgb kBeard = hex(0xF4F1EA);
constexpr Rgb kSlipper = hex(0x5C3B2A);

void drawArmchair(cairo_t* cr) {
    // back with buttoned tufts
    roundedRect(cr, 28, 38, 124, 120, 30);
    fillInkedVertical(cr, shade(kChair, 1.12), shade(kChair, 0.8), 38, 158);
    setColour(cr, shade(kChair, 0.62));
    for (double x : {58.0, 90.0, 122.0}) {
        cairo_arc(cr, x, 62, 2.6, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // seat front and feet
    roundedRect(cr, 20, 150, 140, 36, 10);
    fillInkedVertical(cr, kChair, shade(kChair, 0.7), 150, 186);
    for (double x : {30.0, 144.0}) {
        roundedRect(cr, x, 184, 8, 14, 2);
        fillInked(cr, hex(0x4A2E1C), 2);
    }
}

void drawArmrest(cairo_t* cr, double x) {
    roundedRect(cr, x, 100, 34, 80, 14);
    fillInkedVertical(cr, shade(kChair, 1.08), shade(kChair, 0.74), 100, 180);
    ellipse(cr, x + 17, 106, 17, 9);
    fillInked(cr, shade(kChair, 1.18), 2);
}

void drawLegs(cairo_t* cr) {
    for (double x : {60.0, 94.0}) {
        roundedRect(cr, x, 140, 28, 30, 10);  // thigh seen from the front
        fillInked(cr, shade(kTrousers, 1.08));
        roundedRect(cr, x + 2, 160, 24, 38, 6);  // shin
        fillInkedVertical(cr, kTrousers, shade(kTrousers, 0.75), 160, 198);
        ellipse(cr, x + 14, 201, 17, 8);  // slipper
        fillInked(cr, kSlipper);
    }
}

void drawBody(cairo_t* cr) {
    // cardigan with a round belly
    cairo_move_to(cr, 60, 92);
    cairo_curve_to(cr, 74, 84, 106, 84, 120, 92);
    cairo_curve_to(cr, 134, 110, 134, 140, 122, 152);
    cairo_line_to(cr, 58, 152);
    cairo_curve_to(cr, 46, 140, 46, 110, 60, 92);
    cairo_close_path(cr);
    fillInkedVertical(cr, shade(kCardigan, 1.1), shade(kCardigan, 0.82), 86, 152);
    inkLine(cr, 90, 118, 90, 152, 2);
    for (double y : {126.0, 138.0}) {
        cairo_arc(cr, 94, y, 2.2, 0, 2 * M_PI);
        fillInked(cr, hex(0xE8D49A), 1.4);
    }
}

void drawArms(cairo_t* cr) {
    for (const auto& [shoulderX, handX] : {std::pair{62.0, 40.0}, {118.0, 140.0}}) {
        cairo_move_to(cr, shoulderX, 98);
        cairo_line_to(cr, handX, 128);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 22);
        cairo_stroke(cr);
        cairo_move_to(cr, shoulderX, 98);
        cairo_line_to(cr, handX, 128);
        setColour(cr, shade(kCardigan, 0.92));
        cairo_set_line_width(cr, 17);
        cairo_stroke(cr);
        ellipse(cr, handX, 134, 9, 7);
        fillInked(cr, kSkin);
    }
}

void drawHead(cairo_t* cr, double mouthOpen, double eyesOpen) {
    constexpr double cx = 90, cy = 62;
    // white tufts behind the ears
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, cx + side * 24, cy - 2, 10, 13);
        fillInked(cr, kBeard);
    }
    ellipse(cr, cx, cy, 24, 27);
    fillInked(cr, kSkin);
    glow(cr, cx - 8, cy - 18, 7, hex(0xFFFFFF), 0.7);  // shine on the bald top
    // beard: lower edge drops as the jaw opens
    const double chin = 122 + mouthOpen * 0.8;
    cairo_move_to(cr, cx - 24, cy + 2);
    cairo_curve_to(cr, cx - 30, cy + 30, cx - 18, chin - 8, cx, chin);
    cairo_curve_to(cr, cx + 18, chin - 8, cx + 30, cy + 30, cx + 24, cy + 2);
    cairo_curve_to(cr, cx + 14, cy + 14, cx - 14, cy + 14, cx - 24, cy + 2);
    cairo_close_path(cr);
    fillInkedVertical(cr, kBeard, hex(0xD9D5CC), cy, chin);
    drawMouth(cr, {.x = cx, .y = cy + 19, .width = 10 + mouthOpen * 0.6, .open = mouthOpen});
    // moustache, lifted a little by the open mouth
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, cx + side * 9, cy + 14 - mouthOpen * 0.3, 11, 5.5);
        fillInked(cr, kBeard, 2);
    }
    ellipse(cr, cx, cy + 7, 6, 5);  // red nose
    fillInked(cr, hex(0xE07A6A), 2);
    for (double side : {-1.0, 1.0}) {
        const double ex = cx + side * 10;
        drawEye(cr, {.x = ex, .y = cy - 4, .rx = 3.6, .ry = 4, .lookX = -0.3, .lookY = 0.3, .open = eyesOpen});
        cairo_arc(cr, ex, cy - 4, 7.5, 0, 2 * M_PI);  // round glasses
        setColour(cr, hex(0x3A3030));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        inkLine(cr, ex - 6, cy - 14 - side, ex + 6, cy - 14 + side, 3.4, hex(0xE8E6E0));  // bushy brow
    }
    inkLine(cr, cx - 2.5, cy - 4, cx + 2.5, cy - 4, 2, hex(0x3A3030));
}

void drawGrandpa(cairo_t* cr, double mouthOpen, double eyesOpen) {
    drawArmchair(cr);
    drawLegs(cr);
    drawBody(cr);
    drawHead(cr, mouthOpen, eyesOpen);
    drawArmrest(cr, 12);
    drawArmrest(cr, 134);
    drawArms(cr);
}

}  // namespace

void writeGrandpa(const Out& out) {
    // The room plays vaari0, vaari1, vaari3, vaari2: shut, open, shut (blinking), open.
    const double mouth[4] = {0, 9, 6, 0};
    const double eyes[4] = {0.7, 0.7, 0.7, 0};
    for (int frame = 0; frame < 4; ++frame) {
        writeDrawnSprite(out, kol::media::kVaari[std::size_t(frame)], kBlock, kBlock,
                         [&](cairo_t* cr) { drawGrandpa(cr, mouth[frame], eyes[frame]); });
    }
}

}  // namespace mediagen::characters
