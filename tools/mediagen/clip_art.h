#pragma once
// Drawing shared by the cut-scene clips: timing curves, captions, fades and Vempu himself.
#include <cairo.h>

#include <string>

#include "tools/mediagen/draw.h"

namespace mediagen::clip {

// 0 before `from`, 1 after `to`, a straight line between.
double progress(double t, double from, double to);
// Smooth start and stop for a 0..1 value.
double ease(double x);
double lerp(double a, double b, double x);

// A short Finnish caption on a dark strip along the bottom, fully shown between `from` and
// `to` seconds with quick fades at both ends.
void caption(cairo_t* cr, double t, double from, double to, const std::string& utf8);
// Black over the whole frame at the start and the end of a clip.
void fadeInOut(cairo_t* cr, double t, double length, double fadeSeconds = 0.5);
// A flat white flash that fades away over `length` seconds from `start`.
void flash(cairo_t* cr, double t, double start, double length);

struct Figure {
    double x = 160, feetY = 180;  // where his walking point touches the ground
    double height = 90;           // from his soles to the top of his hair
    bool facingLeft = false;
    int walkFrame = -1;           // 0..5 while walking, -1 standing
};
void drawVempu(cairo_t* cr, const Figure& figure);
// His head alone, its centre at (cx, cy), `radius` the head's own radius.
void drawVempuHead(cairo_t* cr, double cx, double cy, double radius, bool facingLeft);
// The walking frame for time t at a given number of steps per second.
int walkFrameAt(double t, double framesPerSecond = 10);

// A rounded speech balloon with a tail pointing down towards (tailX, tailY).
void speechBalloon(cairo_t* cr, double cx, double cy, const std::string& utf8, double size, double tailX,
                   double tailY);

}  // namespace mediagen::clip
