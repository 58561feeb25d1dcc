#pragma once
// Cartoon people painted into the backgrounds: grandma, Sandra, Poke, the crowd, posters.
#include <initializer_list>
#include <utility>

#include "tools/mediagen/draw.h"

namespace mediagen::room {

inline constexpr Rgb kSkin = hex(0xF2C6A0);

// A thick outlined stroke along points: arms, legs, necks.
void limb(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double width, Rgb colour);

// A round face with eyes looking a little towards lookX (-1 left .. 1 right) and a smile.
struct Face {
    double cx, cy, r;
    Rgb skin = kSkin;
    double lookX = 0;
    bool smiling = true;
    bool glasses = false;
};
void face(cairo_t* cr, const Face& f);

// A simple standing person seen from the front: for crowds and far-away figures.
struct Person {
    double cx, feetY, height;
    Rgb top{}, bottom{}, hair{};
    Rgb skin = kSkin;
    bool skirt = false;
    double lookX = 0;
};
void person(cairo_t* cr, const Person& p);

}  // namespace mediagen::room
