/*
 * Implements the shared cut-scene helpers: timing curves, the caption strip, black fades and cuts,
 * a white flash, a storyboard player that picks the scene for a given time, and drawing of the
 * hero scaled to a requested height. Each overlay paints over whatever is already on the canvas,
 * so playStoryboard draws the scene first, then captions, then the cuts, then the outer fade.
 * Every drawing helper restores the cairo state it changed through Saved.
 */
#include "tools/mediagen/clip_art.h"

#include <algorithm>
#include <cmath>

#include "tools/mediagen/clip_encoder.h"
#include "tools/mediagen/hero_figure.h"

namespace mediagen::clip {

// Clamped linear ramp, e.g. t = 1.5 from 1 to 2 gives 0.5, and anything after 2 gives 1.
double progress(double t, double from, double to) { return std::clamp((t - from) / (to - from), 0.0, 1.0); }

// Smoothstep 3x² − 2x³: 0 and 1 stay put, 0.5 stays 0.5, 0.25 becomes 0.15625, and the slope is
// zero at both ends.
double ease(double x) { return x * x * (3 - 2 * x); }

double lerp(double a, double b, double x) { return a + (b - a) * x; }

namespace {

constexpr double kCaptionFade = 0.3;
constexpr double kStripHeight = 26;

// Shrinks the type until the caption fits the frame with a small margin.
TextStyle captionStyle(cairo_t* cr, const std::string& utf8) {
    TextStyle style{.size = 15, .bold = true, .colour = hex(0xFFF6D8), .outline = 1.6, .align = Align::Centre};
    while (style.size > 8 && textWidth(cr, utf8, style) > kWidth - 16) style.size -= 0.5;
    return style;
}

}  // namespace

void caption(cairo_t* cr, double t, double from, double to, const std::string& utf8) {
    // The lower of a 0.3 s fade-in after `from` and a 0.3 s fade-out before `to`; e.g. from 2 to
    // 5, t = 2.15 and t = 4.85 both give 0.5, t = 3 gives 1.
    const double alpha = std::min(progress(t, from, from + kCaptionFade), 1.0 - progress(t, to - kCaptionFade, to));
    if (alpha <= 0) return;
    Saved saved(cr);
    // Strip, rule and text go into one group and are painted with a single alpha, so they fade
    // together and the strip never shows through the letters.
    cairo_push_group(cr);
    cairo_rectangle(cr, 0, kHeight - kStripHeight, kWidth, kStripHeight);
    setColour(cr, hex(0x120A18), 0.72);
    cairo_fill(cr);
    inkLine(cr, 0, kHeight - kStripHeight + 0.5, kWidth, kHeight - kStripHeight + 0.5, 1, hex(0xE8B04A));
    text(cr, kWidth / 2.0, kHeight - 8, utf8, captionStyle(cr, utf8));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void fadeInOut(cairo_t* cr, double t, double length, double fadeSeconds) {
    // With length 10 and fade 0.5, t = 0.25 gives 0.5 black, t = 5 gives none, t = 9.75 gives 0.5.
    const double black = std::max(1.0 - progress(t, 0, fadeSeconds), progress(t, length - fadeSeconds, length));
    if (black <= 0) return;
    Saved saved(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, black);
    cairo_paint(cr);
}

void cutThroughBlack(cairo_t* cr, double t, double at, double half) {
    // A triangle peaking at `at`; with half 0.25, t = at ± 0.125 gives 0.5 black.
    const double black = 1.0 - std::min(1.0, std::abs(t - at) / half);
    if (black <= 0) return;
    Saved saved(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, black);
    cairo_paint(cr);
}

void flash(cairo_t* cr, double t, double start, double length) {
    if (t < start || t > start + length) return;
    Saved saved(cr);
    cairo_set_source_rgba(cr, 1, 1, 0.97, 1.0 - progress(t, start, start + length));
    cairo_paint(cr);
}

void playStoryboard(cairo_t* cr, double t, double length, std::initializer_list<Scene> scenes,
                    std::initializer_list<Caption> captions, double fadeSeconds) {
    // Falls back to the last scene so times past every `until` keep showing it; otherwise the
    // first scene whose `until` is still ahead wins, so scenes must be listed in rising order.
    const Scene* current = std::data(scenes) + scenes.size() - 1;
    for (const Scene& scene : scenes)
        if (t < scene.until) {
            current = &scene;
            break;
        }
    current->draw(cr, t);
    for (const Caption& c : captions) caption(cr, t, c.from, c.to, c.text);
    for (const Scene& scene : scenes)
        if (scene.cutHalf > 0 && scene.until < length) cutThroughBlack(cr, t, scene.until, scene.cutHalf);
    fadeInOut(cr, t, length, fadeSeconds);
}

namespace {

// The top of his hair in the hero's own block, found once from his standing pose.
double heroTopRow() {
    // Computed once on first call and kept in a static.
    static const double top = hero::solve(hero::standingPose()).headCentre.y - 50;
    return top;
}

}  // namespace

void drawVempu(cairo_t* cr, const Figure& figure) {
    // The hero's block from hair top to foot row is scaled to figure.height, and the transforms
    // put his walking point (kWalkPointX, kFootRow) on (x, feetY), mirrored when facing left.
    const double scale = figure.height / (hero::kFootRow - heroTopRow());
    Saved saved(cr);
    cairo_translate(cr, figure.x, figure.feetY);
    cairo_scale(cr, figure.facingLeft ? -scale : scale, scale);
    cairo_translate(cr, -hero::kWalkPointX, -hero::kFootRow);
    // `% 6` keeps any non-negative frame inside the six-step walk cycle.
    const hero::Pose pose = figure.walkFrame < 0 ? hero::standingPose() : hero::walkPose(figure.walkFrame % 6);
    hero::drawHero(cr, pose);
    if (figure.sunglasses && figure.walkFrame < 0) hero::drawSunglasses(cr, pose);
}

void drawVempuHead(cairo_t* cr, double cx, double cy, double radius, bool facingLeft) {
    // The head is drawn at radius 30 in its own units, so radius 15 draws it at half size.
    const double scale = radius / 30.0;
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, facingLeft ? -scale : scale, scale);
    hero::drawHead(cr);
}

// e.g. t = 1.25 at 10 steps per second gives 12 % 6 = 0.
int walkFrameAt(double t, double framesPerSecond) { return static_cast<int>(t * framesPerSecond) % 6; }

void speechBalloon(cairo_t* cr, double cx, double cy, const std::string& utf8, double size, double tailX,
                   double tailY) {
    const TextStyle style{.size = size, .bold = true, .colour = kInk, .align = Align::Centre};
    // Text width padded by 0.6·size on each side; height h / 2 as corner radius makes pill-shaped
    // ends.
    const double w = textWidth(cr, utf8, style) + size * 1.2;
    const double h = size * 1.7;
    Saved saved(cr);
    // The tail is filled first so the body drawn over it hides the tail's base and its outline
    // there.
    cairo_move_to(cr, cx - size * 0.4, cy + h / 2 - 1);
    cairo_line_to(cr, tailX, tailY);
    cairo_line_to(cr, cx + size * 0.4, cy + h / 2 - 1);
    fillInked(cr, hex(0xFFFFFF), 1.5);
    roundedRect(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
    fillInked(cr, hex(0xFFFFFF), 1.5);
    text(cr, cx, cy + size * 0.36, utf8, style);
}

}  // namespace mediagen::clip
