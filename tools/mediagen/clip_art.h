#pragma once
// Drawing shared by the cut-scene clips: timing curves, captions, fades and Vempu himself.
#include <cairo.h>

#include <initializer_list>
#include <string>

#include "tools/mediagen/draw.h"

namespace mediagen::clip {

// Scenes are drawn in a 640 x 400 space, scaled to the clip's frame, so the game's usual
// outline widths come out at half size like everything else.
inline constexpr double kSceneScale = 0.5;
class SceneSpace {
public:
    explicit SceneSpace(cairo_t* cr) : saved_(cr) { cairo_scale(cr, kSceneScale, kSceneScale); }

private:
    Saved saved_;
};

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
// Black that rises to full just at `at` and clears again: a cut between two scenes.
void cutThroughBlack(cairo_t* cr, double t, double at, double half = 0.25);
// A flat white flash that fades away over `length` seconds from `start`.
void flash(cairo_t* cr, double t, double start, double length);

// A clip told as scenes one after another, each cut to the next through black, with its
// captions and a fade at both ends.
struct Scene {
    double until;  // seconds
    void (*draw)(cairo_t* cr, double t);
    double cutHalf = 0.25;  // half the length of the black cut that ends it; 0 = straight cut
};
struct Caption {
    double from, to;
    const char* text;
};
void playStoryboard(cairo_t* cr, double t, double length, std::initializer_list<Scene> scenes,
                    std::initializer_list<Caption> captions, double fadeSeconds = 0.5);

struct Figure {
    double x = 160, feetY = 180;  // where his walking point touches the ground
    double height = 90;           // from his soles to the top of his hair
    bool facingLeft = false;
    int walkFrame = -1;           // 0..5 while walking, -1 standing
    bool sunglasses = false;      // only while standing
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
