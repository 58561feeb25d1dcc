#pragma once
// Cartoon eyes and mouths shared by every face in the game's sprites.
#include <cairo.h>

#include "tools/mediagen/draw.h"

namespace mediagen {

struct Eye {
    double x = 0, y = 0;
    double rx = 5, ry = 7;
    double lookX = 0.4, lookY = 0;  // where the pupil sits, -1..1 of the eye
    double open = 1;                // 0 draws a closed lid line
};
void drawEye(cairo_t* cr, const Eye& eye);

struct Mouth {
    double x = 0, y = 0;  // centre
    double width = 12;
    double open = 0;  // 0 a smile line; > 0 the height of an open mouth
};
void drawMouth(cairo_t* cr, const Mouth& mouth);

}  // namespace mediagen
