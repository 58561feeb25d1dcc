// The program's icon for desktops and menus: Vempu's head and green shoulders on a round
// night-blue badge, drawn anew at each size (icons/<N>x<N>.png) so that no size is a blurred
// copy of another.
#include <stdexcept>
#include <string>

#include "tools/mediagen/draw.h"
#include "tools/mediagen/hero_figure.h"
#include "tools/mediagen/modules.h"

namespace mediagen {
namespace {

// The badge is drawn in a 128-unit square and scaled to each size.
constexpr double kDesign = 128;
constexpr int kSizes[] = {48, 64, 128, 256};

void drawBadge(cairo_t* cr) {
    ellipse(cr, 64, 64, 60, 60);
    cairo_path_t* badge = cairo_copy_path(cr);
    fillInkedVertical(cr, hex(0x2A2F6A), hex(0x070A24), 4, 124, 3);
    glow(cr, 64, 58, 46, hex(0xFFD86A), 0.35);
    // Everything after this stays inside the badge.
    cairo_append_path(cr, badge);
    cairo_path_destroy(badge);
    cairo_clip(cr);
}

void drawShoulders(cairo_t* cr) {
    cairo_move_to(cr, 22, 130);
    cairo_curve_to(cr, 24, 104, 40, 96, 64, 96);
    cairo_curve_to(cr, 88, 96, 104, 104, 106, 130);
    cairo_close_path(cr);
    fillInkedVertical(cr, shade(hero::kShirt, 1.15), hero::kShirt, 96, 124);
    // the neck under the chin
    roundedRect(cr, 57, 84, 14, 16, 4);
    fillInked(cr, shade(hero::kSkin, 0.9), 2);
}

void drawIcon(cairo_t* cr, int size) {
    Saved saved(cr);
    cairo_scale(cr, size / kDesign, size / kDesign);
    drawBadge(cr);
    drawShoulders(cr);
    // The head's drawing is centred on (0, 0) with its hair reaching about 50 units up.
    cairo_translate(cr, 64, 69);
    cairo_scale(cr, 0.9, 0.9);
    hero::drawHead(cr);
}

void writePng(const Out& out, const std::string& rel, cairo_surface_t* surface) {
    const std::filesystem::path path = out.root / rel;
    std::filesystem::create_directories(path.parent_path());
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

void generateIcon(const Out& out) {
    for (int size : kSizes) {
        Canvas canvas(size, size);
        drawIcon(canvas.cr(), size);
        const std::string side = std::to_string(size);
        writePng(out, "icons/" + side + "x" + side + ".png", canvas.surface());
    }
}

}  // namespace mediagen
