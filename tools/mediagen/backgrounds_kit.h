#pragma once
// Building blocks of the room backgrounds: walls, floors, doors, windows, signs and the lit
// exit strips, all in the game's one cartoon style.
#include <initializer_list>
#include <string>

#include "tools/mediagen/draw.h"
#include "tools/mediagen/media_out.h"
#include "engine/geometry.h"

namespace mediagen::room {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A rectangle by its edges, as the rooms' hotspot tables give them.
struct Rect {
    double l, t, r, b;
    double w() const { return r - l; }
    double h() const { return b - t; }
    double cx() const { return (l + r) / 2; }
    double cy() const { return (t + b) / 2; }
};

// A hotspot or exit of the game's room layout, to draw in.
constexpr Rect fromLayout(const kol::Rect& r) {
    return {double(r.left), double(r.top), double(r.right), double(r.bottom)};
}

void rect(cairo_t* cr, const Rect& r);

// Walls.
void wall(cairo_t* cr, const Rect& r, Rgb top, Rgb bottom);
void wallStripes(cairo_t* cr, const Rect& r, Rgb colour, double period, double alpha);
void wallDots(cairo_t* cr, const Rect& r, Rgb colour, double spacing, double alpha);
void brickWall(cairo_t* cr, const Rect& r, Rgb brick, Rgb mortar, std::uint64_t seed);
void skirting(cairo_t* cr, double l, double r, double y, double height, Rgb colour);

// Floors from y = top down to the bottom of the picture, in perspective towards vanishX.
void plankFloor(cairo_t* cr, double top, Rgb near, Rgb far, double vanishX);
void tileFloor(cairo_t* cr, double top, Rgb a, Rgb b, double vanishX, double tileWidth);
void plainFloor(cairo_t* cr, double top, Rgb near, Rgb far);

// Doors and windows.
void doorLeaf(cairo_t* cr, const Rect& r, Rgb colour, bool knobOnLeft);
void doorFrame(cairo_t* cr, const Rect& r, Rgb colour, double width);
void windowPane(cairo_t* cr, const Rect& r, Rgb skyTop, Rgb skyBottom, Rgb frame);

// Signs and decoration.
void sign(cairo_t* cr, const Rect& r, const std::string& caption, Rgb plate, Rgb letters, double size);
void frameWithPicture(cairo_t* cr, const Rect& r, Rgb frame);
void shadowUnder(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);
void pottedPlant(cairo_t* cr, double cx, double baseY, double scale, Rgb pot);
void ceilingLamp(cairo_t* cr, double cx, double cordTop, double y, Rgb shadeColour);

enum class Arrow { Up, Down, Left, Right, UpLeft };
void arrow(cairo_t* cr, double cx, double cy, double size, Arrow direction, Rgb colour);

// Every way out of every room is marked alike, whatever is drawn there (a doorway, a staircase,
// the floor's edge): a warm wash over the exit's whole area, brightest on the side it leads
// out by, a dashed golden frame just inside its edges and golden arrows pointing the way. The
// gold is the exits' own colour; nothing else in a room uses it. An exit made of several
// touching rectangles (a staircase's flights) gets one frame around them all.
inline constexpr Rgb kExitGold = hex(0xFFBF33);
void exitMarking(cairo_t* cr, const Rect& area, Arrow direction);
void exitMarking(cairo_t* cr, std::initializer_list<Rect> areas, Arrow direction);

// Darkens the picture's borders a little, for depth.
void vignette(cairo_t* cr, double strength);

// Writes the picture the game loads as `gamePath` ("background\\piha.bmp"), named in lower case.
void saveRoom(const Out& out, const std::string& gamePath, const Canvas& canvas);

}  // namespace mediagen::room
