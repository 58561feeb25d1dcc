// The item icons. Sizes follow the panel cells: the coin keeps to the left of the gum's
// cell, which overlaps the coin's own.
#include <cmath>

#include "tools/mediagen/draw.h"
#include "tools/mediagen/items_parts.h"
#include "tools/mediagen/modules.h"
#include "tools/mediagen/sprite_facing.h"

namespace mediagen {
namespace items {
namespace {

// The panel copies 400 x 350 pixels from every icon file.
constexpr int kFileW = 400, kFileH = 350;

constexpr Rgb kGum = hex(0xF27BB0);

void drawCoin(cairo_t* cr) {  // about 52 x 52 of a 107 x 71 cell, left of x = 60
    constexpr double cx = 29, cy = 34;
    cairo_arc(cr, cx, cy, 25, 0, 2 * M_PI);
    fillInkedVertical(cr, hex(0xF8DC78), hex(0xC38E22), cy - 25, cy + 25);
    cairo_arc(cr, cx, cy, 19.5, 0, 2 * M_PI);
    setColour(cr, hex(0xA8761C));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    text(cr, cx, cy + 10, "5", {.size = 28, .bold = true, .colour = hex(0xFFEDA8), .outline = 1.2,
                                 .outlineColour = hex(0x8A5E12), .align = Align::Centre});
    glow(cr, cx - 10, cy - 12, 9, hex(0xFFFFFF), 0.6);
}

void drawGum(cairo_t* cr) {  // a stick of gum half out of its wrapper, 24 x 24
    Saved saved(cr);
    cairo_translate(cr, 12.5, 12.5);
    cairo_rotate(cr, -M_PI / 4);
    cairo_scale(cr, 0.85, 0.85);
    roundedRect(cr, -13, -4.5, 22, 9, 2.5);
    fillInked(cr, kGum, 1.8);
    roundedRect(cr, -1, -5.5, 13.5, 11, 1.5);
    fillInkedVertical(cr, hex(0xE8F1FA), hex(0x8FB6DC), -5.5, 5.5, 1.8);
    inkLine(cr, 3, -5, 3, 5, 1.2, hex(0x3A78C2));
}

void drawMould(cairo_t* cr) {  // a chewed lump with a row of tooth marks, 24 x 24
    cairo_move_to(cr, 3, 13);
    cairo_curve_to(cr, 2, 4, 10, 2, 14, 4);
    cairo_curve_to(cr, 20, 2, 24, 8, 22, 13);
    cairo_curve_to(cr, 24, 20, 16, 23, 11, 21);
    cairo_curve_to(cr, 5, 23, 2, 19, 3, 13);
    cairo_close_path(cr);
    fillInkedVertical(cr, shade(kGum, 1.1), shade(kGum, 0.78), 2, 23, 1.8);
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, 5.5 + i * 3.2, 12 + 1.6 * std::abs(i - 2), 1.4, 2.2);
        setColour(cr, hex(0xA0406C));
        cairo_fill(cr);
    }
}

void drawTeeth(cairo_t* cr) {  // false teeth, 48 x 40 of a 50 x 50 cell
    for (int jaw = 0; jaw < 2; ++jaw) {
        const double y = jaw == 0 ? 16 : 33, dir = jaw == 0 ? -1 : 1;
        cairo_move_to(cr, 3, y);
        cairo_curve_to(cr, 6, y + dir * 14, 42, y + dir * 14, 46, y);
        cairo_curve_to(cr, 40, y + dir * 3, 10, y + dir * 3, 3, y);
        cairo_close_path(cr);
        fillInked(cr, hex(0xE8747E), 2);
        for (int t = 0; t < 7; ++t) {
            const double tx = 8 + t * 5.3;
            const double lift = 1.6 * std::abs(t - 3);
            roundedRect(cr, tx - 2.6, jaw == 0 ? y - lift : y + lift - 7, 5.2, 7 - lift * 0.3, 2);
            fillInked(cr, hex(0xFCFAF0), 1.3);
        }
    }
}

void drawStone(cairo_t* cr) {  // 28 x 26 of a 30 x 30 cell; also lies on the cave floor
    polygon(cr, {{3, 17}, {6, 8}, {13, 3}, {22, 5}, {27, 12}, {26, 22}, {17, 27}, {7, 25}});
    fillInkedVertical(cr, hex(0xA9A49C), hex(0x6A665F), 3, 27, 2);
    inkLine(cr, 9, 12, 14, 9, 1.3, hex(0xC8C4BC));
    inkLine(cr, 15, 18, 21, 20, 1.2, hex(0x55514B));
}

void drawCoffee(cairo_t* cr) {  // a cup on its saucer, 19 x 19 of a 20 x 22 cell
    ellipse(cr, 10, 18, 8.5, 2.5);
    fillInked(cr, hex(0xF0EEE8), 1.4);
    cairo_arc(cr, 15.5, 11, 3, -M_PI / 2, M_PI / 2);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    polygon(cr, {{3, 6}, {16, 6}, {15, 16}, {4, 16}});
    fillInked(cr, hex(0xFFFFFF), 1.4);
    ellipse(cr, 9.5, 6.5, 6, 1.6);
    fillInked(cr, hex(0x6B3E1E), 1);
    inkLine(cr, 8, 3.5, 10, 1.5, 1.2, hex(0xB0B0B0));
}

}  // namespace
}  // namespace items

void generateItems(const Out& out) {
    using namespace kol::media;
    const struct {
        const Sprite& file;
        void (*draw)(cairo_t*);
    } icons[] = {
        {kKolikkoIcon, items::drawCoin},       {kPurkkaIcon, items::drawGum},
        {kMuottiIcon, items::drawMould},       {kHampaatIcon, items::drawTeeth},
        {kVaaraPassiIcon, items::drawPass},    {kOikeaPassiIcon, items::drawHeroPass},
        {kValokuvaIcon, items::drawPhotoStrip}, {kCdIcon, items::drawCd},
        {kKiviIcon, items::drawStone},         {kKahviIcon, items::drawCoffee},
    };
    for (const auto& icon : icons) writeDrawnSprite(out, icon.file, items::kFileW, items::kFileH, icon.draw);
}

}  // namespace mediagen
