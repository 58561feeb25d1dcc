#pragma once
// Small Cairo helpers shared by every part of the generator: one cartoon style (dark clean
// outlines, flat or gently shaded fills) and a seeded random source (never rand() or time).
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace mediagen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// 0xRRGGBB -> Rgb
constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// The outline colour of the whole game's art.
inline constexpr Rgb kInk = hex(0x1C1520);
inline constexpr double kInkWidth = 2.5;

// factor < 1 darkens, > 1 lightens towards white.
Rgb shade(Rgb c, double factor);
Rgb mix(Rgb a, Rgb b, double t);

// An image surface with its drawing context; ARGB32, cleared to transparent (or filled).
class Canvas {
public:
    Canvas(int width, int height);
    Canvas(int width, int height, Rgb background);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Saves the context state for a scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Paths (they only build the path; fill it with one of the fills below).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

// Fills the current path flat and strokes it with the ink outline; the path is consumed.
void fillInked(cairo_t* cr, Rgb fill, double inkWidth = kInkWidth);
// Fills the current path with a top-to-bottom gradient between y0 and y1, then inks it.
void fillInkedVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double inkWidth = kInkWidth);
// Fills the current path with a gradient without any outline.
void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1);
void fillHorizontal(cairo_t* cr, Rgb left, Rgb right, double x0, double x1);
// A soft radial glow (light pools, lamps).
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha);
// A straight ink line.
void inkLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width = kInkWidth, Rgb colour = kInk);

enum class Align { Left, Centre, Right };
struct TextStyle {
    double size = 20;
    bool bold = false;
    Rgb colour = hex(0xFFFFFF);
    double outline = 0;  // ink outline width around the letters; 0 = none
    Rgb outlineColour = kInk;
    const char* family = "FreeSans";
    Align align = Align::Left;
};
// The usual bold lettering of signs and labels.
TextStyle boldText(double size, Rgb colour, Align align = Align::Left);
// Draws one line of UTF-8 text with its baseline at y.
void text(cairo_t* cr, double x, double y, const std::string& utf8, const TextStyle& style);
double textWidth(cairo_t* cr, const std::string& utf8, const TextStyle& style);
// Draws UTF-8 text word-wrapped to `width`, first baseline at y; returns the baseline below
// the last line. Alignment is taken from the style, relative to x .. x + width.
double paragraph(cairo_t* cr, double x, double y, double width, double lineHeight, const std::string& utf8,
                 const TextStyle& style);

// Deterministic pseudo-random numbers from a seed (splitmix64).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(double lo, double hi);  // [lo, hi)
    int range(int lo, int hi);             // [lo, hi]
    bool chance(double p);

private:
    std::uint64_t state_;
};

}  // namespace mediagen
