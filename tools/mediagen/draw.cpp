/*
 * Provides the shared drawing toolkit: colour arithmetic, an owned Cairo image surface with its
 * context, path builders, fills that may add an ink outline, text layout and a seeded random
 * source. Path builders only add to the current path, and a fill helper is then called to paint
 * and consume it, so each shape is a build-then-fill pair of calls. The gradient helpers create a
 * pattern, hand it to fillWith, and fillWith destroys it once filled. Text helpers wrap their font
 * changes in Saved so the caller's context comes back unchanged.
 */
#include "tools/mediagen/draw.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mediagen {

// A factor of 1 or less scales each channel towards black, so 0.5 halves it. Above 1 the excess
// mixes towards white, capped at 1: a factor of 1.5 goes halfway to white, and 2 or more gives
// pure white.
Rgb shade(Rgb c, double factor) {
    if (factor <= 1.0) return {c.r * factor, c.g * factor, c.b * factor};
    const double t = std::min(1.0, factor - 1.0);
    return mix(c, {1, 1, 1}, t);
}

// Linear interpolation per channel with t left unclamped, so t = 0 returns a, t = 1 returns b and
// t = 0.25 lands a quarter of the way to b.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The members are declared width_, height_, surface_, cr_, so the surface exists before
// cairo_create uses it. A failed surface shows up in the context's status, and one check covers
// both.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create a drawing surface");
    // Round joins and caps become the defaults for every stroke on this canvas, including text
    // outlines.
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// A new ARGB32 image surface starts fully transparent, and this overload then paints it with one
// opaque colour.
Canvas::Canvas(int width, int height, Rgb background) : Canvas(width, height) {
    setColour(cr_, background);
    cairo_paint(cr_);
}

Canvas::~Canvas() {
    // The context is destroyed before the surface it draws on, the reverse of the order they were
    // created in.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is clamped to half the width and half the height so opposite corner arcs never
    // cross. For example, w = 40, h = 10 and radius 8 give r = 5, which turns both short ends into
    // semicircles.
    const double r = std::min({radius, w / 2, h / 2});
    // A new sub-path keeps the first arc from being joined by a line to whatever point the path
    // was at before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The circle is built under a scaled matrix, then Saved restores the matrix. Cairo stores path
    // points in device space, so the path stays an ellipse, and a later stroke is not stretched by
    // rx and ry.
    Saved saved(cr);
    cairo_new_sub_path(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    // The first point starts the outline and the rest extend it. An empty list adds only a close.
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

namespace {
void strokeInk(cairo_t* cr, double inkWidth) {
    // A width of zero or less still clears the path, so a caller that passes no ink gets a fill
    // with its path consumed, the same as with ink.
    if (inkWidth <= 0) {
        cairo_new_path(cr);
        return;
    }
    setColour(cr, kInk);
    cairo_set_line_width(cr, inkWidth);
    cairo_stroke(cr);
}

// The gradient runs from a at (x0, y0) to b at (x1, y1). The caller owns the returned pattern.
cairo_pattern_t* linear(double x0, double y0, double x1, double y1, Rgb a, Rgb b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    return p;
}

// Takes ownership of the pattern. The context keeps its own reference while the pattern is its
// source, so destroying it right after the fill is allowed. Preserve keeps the path for a
// following stroke.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve) {
    cairo_set_source(cr, pattern);
    if (preserve) cairo_fill_preserve(cr);
    else cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}
}  // namespace

void fillInked(cairo_t* cr, Rgb fill, double inkWidth) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    strokeInk(cr, inkWidth);
}

void fillInkedVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double inkWidth) {
    // Both gradient ends sit at x = 0, so colour varies only with y. Cairo pads gradients by
    // default, so pixels above y0 take the top colour and pixels below y1 take the bottom colour.
    fillWith(cr, linear(0, y0, 0, y1, top, bottom), true);
    strokeInk(cr, inkWidth);
}

void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1) {
    fillWith(cr, linear(0, y0, 0, y1, top, bottom), false);
}

void fillHorizontal(cairo_t* cr, Rgb left, Rgb right, double x0, double x1) {
    fillWith(cr, linear(x0, 0, x1, 0, left, right), false);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
    // The alpha falls from the given value at the centre to 0 at the radius, so the disc fades out
    // with no visible edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void inkLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
    // The source colour and line width are left changed after the stroke.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

namespace {
void selectFont(cairo_t* cr, const TextStyle& style) {
    cairo_select_font_face(cr, style.family, CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
}
}  // namespace

TextStyle boldText(double size, Rgb colour, Align align) {
    TextStyle style;
    style.size = size;
    style.bold = true;
    style.colour = colour;
    style.align = align;
    return style;
}

// Returns the pen advance rather than the inked width, so trailing spaces count towards it. Saved
// undoes the font change.
double textWidth(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
    Saved saved(cr);
    selectFont(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.c_str(), &extents);
    return extents.x_advance;
}

void text(cairo_t* cr, double x, double y, const std::string& utf8, const TextStyle& style) {
    Saved saved(cr);
    selectFont(cr, style);
    const double width = textWidth(cr, utf8, style);
    // For Centre the anchor x becomes the midpoint of the line, and for Right it becomes the
    // line's end.
    if (style.align == Align::Centre) x -= width / 2;
    if (style.align == Align::Right) x -= width;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8.c_str());
    // The stroke is twice the requested width because the fill drawn afterwards covers its inner
    // half. That leaves exactly `outline` pixels of colour outside the letters.
    if (style.outline > 0) {
        setColour(cr, style.outlineColour);
        cairo_set_line_width(cr, style.outline * 2);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, style.colour);
    cairo_fill(cr);
}

double paragraph(cairo_t* cr, double x, double y, double width, double lineHeight, const std::string& utf8,
                 const TextStyle& style) {
    // The anchor is the box's left edge, centre or right edge, so text() alignment places each
    // line inside x .. x + width.
    const double anchor = style.align == Align::Centre ? x + width / 2 : style.align == Align::Right ? x + width : x;
    std::string line;
    std::size_t pos = 0;
    // Using <= runs one more pass when pos reaches the end. With find returning npos, clamped to
    // the size, the last word is still taken.
    while (pos <= utf8.size()) {
        const std::size_t space = std::min(utf8.find(' ', pos), utf8.size());
        const std::string word = utf8.substr(pos, space - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // A word is moved to a new line only when the line already holds something, so a single
        // word wider than the box still gets a line of its own. Consecutive spaces yield empty
        // words that keep the extra spaces.
        if (!line.empty() && textWidth(cr, candidate, style) > width) {
            text(cr, anchor, y, line, style);
            y += lineHeight;
            line = word;
        } else {
            line = candidate;
        }
        pos = space + 1;
    }
    // Empty input never fills `line`, so nothing is drawn and y comes back unchanged.
    if (!line.empty()) {
        text(cr, anchor, y, line, style);
        y += lineHeight;
    }
    return y;
}

std::uint64_t Rng::next() {
    // Each call advances the state by a fixed odd step and scrambles it, so the same seed always
    // gives the same sequence.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi) {
    // The top 53 bits divided by 2^53 give a value in [0, 1). For example, uniform(2, 4) with that
    // fraction at 0.5 returns 3.
    return lo + (hi - lo) * (static_cast<double>(next() >> 11) / 9007199254740992.0);
}

int Rng::range(int lo, int hi) {
    // There are hi - lo + 1 possible results, so range(1, 6) yields one of six values from 1 to 6.
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
}

// p of 0 or less is never true, and p of 1 or more is always true.
bool Rng::chance(double p) { return uniform(0, 1) < p; }

}  // namespace mediagen
