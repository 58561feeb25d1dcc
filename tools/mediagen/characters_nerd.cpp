// The archive's nerd on his office chair, facing his desk on the right: awake he stares up
// at the screen, types and mutters; asleep he slumps, breathes and snores a rising "Z".
#include <cmath>
#include <string>

#include "tools/mediagen/characters_parts.h"
#include "tools/mediagen/draw.h"
#include "tools/mediagen/sprite_face.h"
#include "tools/mediagen/sprite_facing.h"

namespace mediagen::characters {
namespace {

constexpr Rgb kSkin = hex(0xF1D5C0);
constexpr Rgb kHoodie = hex(0x5B4F7C);
constexpr Rgb kTrousers = hex(0x8C7B58);
constexpr Rgb kHair = hex(0x2B2220);
constexpr Rgb kChair = hex(0x33363C);

struct NerdPose {
    bool asleep = false;
    double breath = 0;     // chest and head rise
    double typing = 0;     // hands lift off the keys
    double eyesOpen = 1;
    double mouthOpen = 0;  // he mutters at the screen while awake
    int snore = -1;        // which of the four rising-Z steps, -1 for none
};

void drawChair(cairo_t* cr) {
    roundedRect(cr, 2, 62, 16, 74, 7);  // back rest
    fillInkedVertical(cr, shade(kChair, 1.3), kChair, 62, 136);
    inkLine(cr, 14, 130, 26, 138, 5, kChair);
    roundedRect(cr, 34, 138, 8, 44, 2);  // gas lift
    fillInked(cr, hex(0x8A8E96), 2);
    polygon(cr, {{10, 186}, {66, 186}, {62, 192}, {14, 192}});
    fillInked(cr, kChair, 2);
    for (double x : {14.0, 38.0, 62.0}) {
        cairo_arc(cr, x, 198, 5, 0, 2 * M_PI);
        fillInked(cr, hex(0x1E2024), 2);
    }
}

void drawLegs(cairo_t* cr) {
    // thigh along the seat, shin down to the floor
    roundedRect(cr, 16, 116, 66, 22, 10);
    fillInkedVertical(cr, shade(kTrousers, 1.1), kTrousers, 116, 138);
    roundedRect(cr, 62, 122, 18, 78, 8);
    fillInkedVertical(cr, kTrousers, shade(kTrousers, 0.78), 122, 200);
    cairo_move_to(cr, 60, 198);
    cairo_curve_to(cr, 62, 190, 84, 192, 92, 202);
    cairo_line_to(cr, 92, 207);
    cairo_line_to(cr, 60, 207);
    cairo_close_path(cr);
    fillInked(cr, hex(0x4A3A30));
    roundedRect(cr, 4, 124, 54, 16, 5);  // seat cushion beside the thigh
    fillInked(cr, shade(kChair, 1.15));
}

void drawTorso(cairo_t* cr, const NerdPose& p) {
    const double top = 62 - p.breath + (p.asleep ? 8 : 0);
    const double front = p.asleep ? 46 : 54;
    cairo_move_to(cr, 16, 128);
    cairo_curve_to(cr, 10, 100, 14, top + 8, 26, top);
    cairo_curve_to(cr, 38, top - 6, front, top, front, top + 16);
    cairo_curve_to(cr, front + 4, 100, front + 2, 118, 54, 130);
    cairo_close_path(cr);
    fillInkedVertical(cr, shade(kHoodie, 1.15), shade(kHoodie, 0.8), top, 130);
    // hood lying on his back, its drawstring hanging in front
    ellipse(cr, 20, top + 10, 10, 8);
    fillInked(cr, shade(kHoodie, 0.85), 2);
    inkLine(cr, front - 6, top + 6, front - 4, top + 30, 1.6, hex(0xE8E4F0));
}

void drawArm(cairo_t* cr, const NerdPose& p) {
    const double shoulderY = 72 - p.breath + (p.asleep ? 8 : 0);
    const double elbowX = p.asleep ? 46 : 52, elbowY = p.asleep ? 110 : 104;
    const double handX = p.asleep ? 60 : 92, handY = p.asleep ? 122 : 132 - p.typing;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 36, shoulderY);
        cairo_line_to(cr, elbowX, elbowY);
        cairo_line_to(cr, handX, handY);
        setColour(cr, pass == 0 ? kInk : shade(kHoodie, 0.95));
        cairo_set_line_width(cr, pass == 0 ? 19 : 14);
        cairo_stroke(cr);
    }
    ellipse(cr, handX + 4, handY + 1, 7, 5.5);
    fillInked(cr, kSkin);
}

void drawGlasses(cairo_t* cr, double y) {
    for (double x : {40.0, 55.0}) {
        roundedRect(cr, x - 6, y - 5, 12, 10, 2.5);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    inkLine(cr, 46, y - 1, 49, y - 1, 2.5);
    inkLine(cr, 34, y - 1, 24, y - 3, 2.5);
}

void drawHead(cairo_t* cr, const NerdPose& p) {
    Saved saved(cr);
    const double cx = p.asleep ? 44 : 46, cy = (p.asleep ? 52 : 36) - p.breath;
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, (p.asleep ? 28 : -8) * M_PI / 180);  // awake he looks up at the screen
    cairo_translate(cr, -46, -36);
    roundedRect(cr, 36, 50, 12, 14, 4);  // neck
    fillInked(cr, shade(kSkin, 0.9));
    ellipse(cr, 46, 36, 19, 22);
    fillInked(cr, kSkin);
    glow(cr, 56, 36, 14, hex(0x9CC8FF), p.asleep ? 0 : 0.35);  // the screen's light
    ellipse(cr, 33, 38, 4.5, 6.5);  // ear
    fillInked(cr, kSkin, 2);
    // messy hair
    polygon(cr, {{26, 40}, {24, 22}, {30, 12}, {36, 16}, {40, 8}, {46, 14}, {54, 8}, {58, 16}, {66, 16},
                 {62, 24}, {50, 22}, {40, 24}, {34, 30}, {32, 42}});
    fillInked(cr, kHair);
    const double lookY = p.asleep ? 0 : -0.8;
    for (double x : {40.0, 55.0}) drawEye(cr, {.x = x, .y = 34, .rx = 3.4, .ry = 4, .lookX = 0.6, .lookY = lookY, .open = p.eyesOpen});
    drawGlasses(cr, 34);
    ellipse(cr, 64, 40, 3.5, 4.5);  // nose
    fillInked(cr, kSkin, 1.8);
    if (p.asleep) drawMouth(cr, {.x = 54, .y = 48, .width = 6, .open = 4});
    else drawMouth(cr, {.x = 54, .y = 49, .width = 8, .open = p.mouthOpen});
    setColour(cr, hex(0xD88A7A));  // a couple of spots
    for (auto [x, y] : {std::pair{50.0, 44.0}, {36.0, 28.0}}) {
        cairo_arc(cr, x, y, 1.3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void drawSnore(cairo_t* cr, int step) {
    // Three letters climb up and to the right, the newest small near his mouth.
    for (int k = 0; k < 3; ++k) {
        const double t = (step + 4 * k) / 12.0;
        const double x = 64 + 36 * t, y = 46 - 26 * t;
        TextStyle z{.size = 9 + 12 * t, .bold = true, .colour = hex(0xEAF2FF), .outline = 1.6};
        text(cr, x, y, "Z", z);
    }
}

void drawNerd(cairo_t* cr, const NerdPose& p) {
    drawChair(cr);
    drawLegs(cr);
    drawTorso(cr, p);
    drawHead(cr, p);
    drawArm(cr, p);
    if (p.snore >= 0) drawSnore(cr, p.snore);
}

void writeFrames(const Out& out, const std::array<kol::media::Sprite, 4>& files, const NerdPose (&poses)[4]) {
    for (std::size_t frame = 0; frame < files.size(); ++frame) {
        writeDrawnSprite(out, files[frame], kBlock, kBlock, [&](cairo_t* cr) { drawNerd(cr, poses[frame]); });
    }
}

}  // namespace

void writeNerd(const Out& out) {
    // Typing and muttering: his mouth opens and shuts in turn.
    const NerdPose awake[4] = {{}, {.typing = 4, .mouthOpen = 5}, {.eyesOpen = 0}, {.typing = 2, .mouthOpen = 4}};
    writeFrames(out, kol::media::kNerd, awake);
    NerdPose asleep[4];
    const double breath[4] = {0, 1.5, 3, 1.5};
    for (int frame = 0; frame < 4; ++frame) {
        asleep[frame] = {.asleep = true, .breath = breath[frame], .eyesOpen = 0, .snore = frame};
    }
    writeFrames(out, kol::media::kSnerd, asleep);
}

}  // namespace mediagen::characters
