// The play screen's furniture: the bottom bar, the inventory panel and the talk balloon.
#include <algorithm>
#include <cmath>

#include "tools/mediagen/draw.h"
#include "tools/mediagen/modules.h"

namespace mediagen {
namespace {

struct Box {
    double x, y, w, h;
};

// ---- bottom bar -------------------------------------------------------------------------

constexpr Rgb kBarRed = hex(0x800000);
constexpr Rgb kBarDeep = hex(0x4A0000);
constexpr Rgb kBarGold = hex(0xC89A4A);

// Plates behind the labels, in bar pixels: each label's caption and its black shadow fit
// inside with a few pixels to spare (Courier 12 pt is about 10 x 17 pixels a letter).
constexpr Box kVerbPlates[] = {
    {207, 30, 50, 29},   // OTA at (216, 36)
    {269, 30, 68, 29},   // KATSO at (278, 36)
    {355, 30, 68, 29},   // KÄYTÄ at (364, 36)
    {435, 28, 58, 29},   // PUHU at (444, 34)
    {499, 28, 90, 29},   // TAVARAT at (508, 34)
    {719, 40, 58, 29},   // Apua at (728, 46)
};
constexpr Box kStatusStrip = {12, 2, 776, 24};  // the status text at (22, 6)

void drawPlate(cairo_t* cr, const Box& b) {
    roundedRect(cr, b.x + 1.5, b.y + 2.5, b.w, b.h, 7);
    setColour(cr, hex(0x2A0000), 0.6);
    cairo_fill(cr);
    roundedRect(cr, b.x, b.y, b.w, b.h, 7);
    fillInkedVertical(cr, hex(0xA81C1C), hex(0x6E0606), b.y, b.y + b.h, 1.5);
    roundedRect(cr, b.x + 2.5, b.y + 2, b.w - 5, b.h * 0.42, 5);
    setColour(cr, hex(0xFFFFFF), 0.10);
    cairo_fill(cr);
}

void drawStatusStrip(cairo_t* cr) {
    const Box& s = kStatusStrip;
    roundedRect(cr, s.x, s.y, s.w, s.h, 6);
    fillVertical(cr, hex(0x3C0000), hex(0x5E0000), s.y, s.y + s.h);
    roundedRect(cr, s.x, s.y, s.w, s.h, 6);
    setColour(cr, kBarGold, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    inkLine(cr, s.x + 6, s.y + 1.5, s.x + s.w - 6, s.y + 1.5, 1.5, hex(0x240000));
}

// A small rosette between the plates, so the bar does not look empty on the left and right.
void drawRosette(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        ellipse(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.32, r * 0.32);
        setColour(cr, kBarGold, 0.35);
        cairo_fill(cr);
    }
    ellipse(cr, cx, cy, r * 0.36, r * 0.36);
    setColour(cr, kBarGold, 0.6);
    cairo_fill(cr);
}

void drawBar(const Out& out) {
    Canvas c(800, 100, kBarRed);
    cairo_t* cr = c.cr();
    // Gentle vertical shading around the pure bar colour, darker below the visible rows.
    cairo_rectangle(cr, 0, 0, 800, 100);
    fillVertical(cr, hex(0x8A0606), hex(0x700000), 0, 72);
    cairo_rectangle(cr, 0, 72, 800, 28);
    setColour(cr, kBarDeep);
    cairo_fill(cr);
    inkLine(cr, 0, 0.5, 800, 0.5, 1, kBarGold);
    inkLine(cr, 0, 69.5, 800, 69.5, 1, hex(0x5A0000));
    drawStatusStrip(cr);
    for (const Box& plate : kVerbPlates) drawPlate(cr, plate);
    for (double x : {40.0, 80.0, 120.0, 160.0}) drawRosette(cr, x, 46, 9);
    for (double x : {622.0, 662.0, 702.0 - 4}) drawRosette(cr, x, 46, 9);
    writeBmp24(out, kol::media::kVerbBarPicture, c.surface());
}

// ---- inventory panel --------------------------------------------------------------------

// The pockets in panel pixels (the panel is drawn at (200, 100)), each round the inked part of
// the icon it holds with a few pixels to spare, so that nothing lies on the felt or the rim.
// The gum's small pocket sits in the top right corner of the coin's purse. The icons of the
// second row stand close together: their pockets are sewn side by side, sharing one rim that
// runs between two icons' ink. The click cells stay where the item table puts them.
struct Pocket {
    double left, top, right, bottom;
};
constexpr double kRim = 1.5;
constexpr double kRowTop = 146;

// A pocket of the second row between two seams; it reaches half a rim past each, so that it
// and its neighbour draw their rims over each other.
constexpr Pocket inRow(double leftSeam, double rightSeam, double bottom) {
    return {leftSeam - kRim / 2, kRowTop, rightSeam + kRim / 2, bottom};
}

constexpr Pocket kPockets[] = {
    {44, 44, 112, 143},        // the hero himself, inked 51..104 x 51..138
    {145, 43, 263, 127},       // the coin's purse, the coin inked 153..204 x 58..109
    {207, 46, 240, 79},        // the gum or the mould, inked 212..232 x 51..72
    inRow(44, 100.5, 206),     // the false teeth, inked 52..96 x 155..193
    inRow(100.5, 150.5, 206),  // the passes, inked 104..145 x 152..197
    inRow(150.5, 198.5, 255),  // the photo, inked 155..194 x 151..247
    inRow(198.5, 250, 206),    // the CD, inked 202..247 x 152..197
    inRow(250, 281, 184),      // the stone, inked 252..277 x 152..177
    {44, 213, 78, 248},        // the coffee, inked 51..69 x 221..240
};
constexpr Box kSelvaPlate = {158, 316, 60, 28};  // "SELVÄ" at (168, 322)

constexpr Rgb kLeather = hex(0x7A4A2A);
constexpr Rgb kFelt = hex(0x1E4D4A);
constexpr Rgb kPocket = hex(0xC89A68);

// A dashed seam along the path just made.
void strokeSeam(cairo_t* cr, double on, double off, Rgb colour, double alpha, double width) {
    const double dash[] = {on, off};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void drawStitches(cairo_t* cr, double inset, double radius) {
    roundedRect(cr, inset, inset, 400 - 2 * inset, 350 - 2 * inset, radius);
    strokeSeam(cr, 6, 5, hex(0xE8C890), 0.8, 1.6);
}

// A light leather pocket, with a dark rim, a lit upper edge and a stitched seam when there is
// room for one.
void drawPocket(cairo_t* cr, const Pocket& pocket) {
    const double l = pocket.left, t = pocket.top, w = pocket.right - l, h = pocket.bottom - t;
    const double radius = std::min({4.0, w / 4, h / 4});
    roundedRect(cr, l, t, w, h, radius);
    fillVertical(cr, shade(kPocket, 1.08), shade(kPocket, 0.9), t, t + h);
    inkLine(cr, l + radius, t + 2, l + w - radius, t + 2, 1.5, shade(kPocket, 1.25));
    if (w >= 30 && h >= 30) {
        roundedRect(cr, l + 4.5, t + 4.5, w - 9, h - 9, std::max(1.0, radius - 2));
        strokeSeam(cr, 4, 3, hex(0xFFF0D0), 0.75, 1.2);
    }
    roundedRect(cr, l + kRim / 2, t + kRim / 2, w - kRim, h - kRim, radius);
    setColour(cr, hex(0x3A2416));
    cairo_set_line_width(cr, kRim);
    cairo_stroke(cr);
}

void drawBuckle(cairo_t* cr) {
    roundedRect(cr, 170, -4, 60, 34, 6);
    fillInked(cr, shade(kLeather, 0.8), 2);
    roundedRect(cr, 184, 12, 32, 22, 4);
    fillInked(cr, hex(0xD8B25A), 2);
    roundedRect(cr, 190, 17, 20, 12, 3);
    fillInked(cr, shade(kLeather, 0.6), 1.5);
}

void drawPanel(const Out& out) {
    Canvas c(400, 350);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, 396, 346, 26);
    fillInkedVertical(cr, shade(kLeather, 1.15), shade(kLeather, 0.8), 0, 350, 3);
    drawStitches(cr, 8, 20);
    roundedRect(cr, 22, 38, 356, 272, 14);
    fillInkedVertical(cr, shade(kFelt, 1.1), shade(kFelt, 0.75), 38, 310, 2.5);
    TextStyle title = boldText(13, hex(0xE8C890), Align::Left);
    title.outline = 0;
    text(cr, 290, 60, "TAVARAT", title);
    for (const Pocket& pocket : kPockets) drawPocket(cr, pocket);
    drawBuckle(cr);
    drawPlate(cr, kSelvaPlate);
    writeSprite(out, kol::media::kPanel, c.surface());
}

// ---- talk balloon -----------------------------------------------------------------------

// The balloon is drawn twice, at x = 0 and x = 400, so columns 0-99 land where columns
// 400-499 of the first copy were: everything here repeats every 50 pixels, which makes the
// two copies meet without a seam. The band runs off the top and both sides.
constexpr double kBandBase = 124;
constexpr double kScallop = 25;

void bandPath(cairo_t* cr, double grow) {
    cairo_move_to(cr, -30, -30);
    cairo_line_to(cr, 530, -30);
    cairo_line_to(cr, 530, kBandBase);
    for (double cx = 525; cx > -30; cx -= 2 * kScallop)
        cairo_arc(cr, cx, kBandBase - grow, kScallop + grow, 0, M_PI);
    cairo_close_path(cr);
}

void drawBalloon(const Out& out) {
    Canvas c(500, 320);
    cairo_t* cr = c.cr();
    bandPath(cr, 0);
    fillInkedVertical(cr, hex(0xFBF4E2), hex(0xE6D6B0), 0, kBandBase + kScallop, 3);
    // A soft inner rim following the scallops.
    bandPath(cr, -7);
    setColour(cr, hex(0xC9B48A), 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    writeSprite(out, kol::media::kBalloon, c.surface());
}

}  // namespace

void generateInterface(const Out& out) {
    drawBar(out);
    drawPanel(out);
    drawBalloon(out);
}

}  // namespace mediagen
