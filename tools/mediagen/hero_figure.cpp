/*
 * Draws Vempu from a pose by first solving it into a skeleton of joint points and then painting
 * body parts back to front: far arm, far leg, near leg, torso, head, near arm. Limbs are inked
 * tubes, wide dark strokes overlaid by narrower coloured ones. Far-side limbs are darkened by
 * kFarShade so they read as behind. Each part that changes the transform wraps it in Saved, so
 * later parts start again in block coordinates.
 */
#include "tools/mediagen/hero_figure.h"

#include <cmath>

namespace mediagen::hero {
namespace {

constexpr double kLegWidth = 24;
constexpr double kArmWidth = 13;
constexpr double kSleeveWidth = 21;
constexpr double kFarShade = 0.82;

// A bone chain drawn as one inked tube, so its joints show no seams.
void tube(cairo_t* cr, const Point* joints, int count, double width, Rgb colour) {
    // The path is built twice because each stroke consumes it.
    auto path = [&] {
        cairo_move_to(cr, joints[0].x, joints[0].y);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, joints[i].x, joints[i].y);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    setColour(cr, kInk);
    // The ink stroke is wider by two ink widths, so kInkWidth of outline shows on each side. A 24
    // px leg, for example, gets a 29 px dark stroke under it.
    cairo_set_line_width(cr, width + 2 * kInkWidth);
    cairo_stroke(cr);
    path();
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void sneakerPath(cairo_t* cr) {
    cairo_move_to(cr, -11, 1);
    cairo_curve_to(cr, -11, -4, -8, -7, -4, -7);
    cairo_line_to(cr, 6, -6);
    cairo_curve_to(cr, 12, -2, 18, 2, 24, 4);
    cairo_curve_to(cr, 29, 6, 29, 13, 25, 14);
    cairo_line_to(cr, -9, 14);
    cairo_curve_to(cr, -12, 14, -12, 10, -11, 1);
    cairo_close_path(cr);
}

void drawSneaker(cairo_t* cr, Point ankle, double tilt, double light) {
    Saved saved(cr);
    cairo_translate(cr, ankle.x, ankle.y);
    cairo_rotate(cr, radians(tilt));
    // After this scale, sneakerPath's units are shoe units, which is why the outline width below
    // is divided by kShoeScale to stay kInkWidth on screen.
    cairo_scale(cr, kShoeScale, kShoeScale);
    sneakerPath(cr);
    setColour(cr, shade(kSneaker, light));
    cairo_fill_preserve(cr);
    {
        Saved clip(cr);
        // The clip consumes the preserved path, so the sole band and stripe can spill past the
        // shoe's edge without showing outside it. The path is rebuilt afterwards for the outline.
        cairo_clip(cr);
        cairo_rectangle(cr, -14, 9.5, 46, 8);
        setColour(cr, shade(hex(0xC9C3BA), light));
        cairo_fill(cr);
        inkLine(cr, -2, 6, 16, 2, 2.6, shade(hex(0xD8402E), light));
    }
    sneakerPath(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, kInkWidth / kShoeScale);
    cairo_stroke(cr);
    inkLine(cr, -11, 9.5, 27, 9.5, 1.4);
    inkLine(cr, 7, -4, 10, -1, 1.5);
    inkLine(cr, 11, -2, 14, 1, 1.5);
}

void drawLeg(cairo_t* cr, const std::array<Point, 3>& joints, double tilt, double light) {
    tube(cr, joints.data(), 3, kLegWidth, shade(kJeans, light));
    drawSneaker(cr, joints[2], tilt, light);
}

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void drawHand(cairo_t* cr, Point elbow, Point wrist, bool open, double light) {
    const double dx = wrist.x - elbow.x, dy = wrist.y - elbow.y;
    const double len = std::hypot(dx, dy);
    // The palm centre sits 4 px beyond the wrist along the forearm's direction, so the hand caps
    // the end of the arm tube.
    const Point centre{wrist.x + dx / len * 4, wrist.y + dy / len * 4};
    Saved saved(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, std::atan2(dy, dx));
    const Rgb skin = shade(kSkin, light);
    if (open) {
        // The fingers are drawn before the palm so the palm covers their roots, and the thumb
        // afterwards so it lies over the palm.
        for (double spread : {-5.0, -1.5, 2.0, 5.5}) {
            const Point finger[2] = {{2, spread * 0.8}, {13, spread * 1.3}};
            tube(cr, finger, 2, 3.4, skin);
        }
    }
    ellipse(cr, 0, 0, 8.5, 7.5);
    fillInked(cr, skin);
    if (open) {
        const Point thumb[2] = {{0, -5}, {7, -11}};
        tube(cr, thumb, 2, 4, skin);
    }
}

void drawArm(cairo_t* cr, const std::array<Point, 3>& joints, bool openHand, double light) {
    tube(cr, joints.data(), 3, kArmWidth, shade(kSkin, light));
    drawHand(cr, joints[1], joints[2], openHand, light);
    // The sleeve goes on last and reaches halfway to the elbow, covering the top of the arm tube.
    const Point sleeve[2] = {joints[0], lerp(joints[0], joints[1], 0.5)};
    tube(cr, sleeve, 2, kSleeveWidth, shade(kShirt, light));
}

void drawStar(cairo_t* cr, double cx, double cy, double r) {
    // Clearing the path makes the first line_to act as a move_to. The ten points alternate between
    // radius r and 0.45 r, starting straight up.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double radius = (i % 2 == 0) ? r : r * 0.45;
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
    fillInked(cr, hex(0xFFD23C), 1.6);
}

// The torso in its own space: origin on the hip, tilted by the lean.
void drawTorso(cairo_t* cr, const Pose& pose, Point hip) {
    Saved saved(cr);
    cairo_translate(cr, hip.x, hip.y);
    cairo_rotate(cr, radians(pose.lean));
    // jeans seat and belt line
    roundedRect(cr, -21, -10, 45, 26, 9);
    fillInked(cr, kJeans);
    // neck
    roundedRect(cr, -4, -76, 13, 20, 4);
    fillInked(cr, shade(kSkin, 0.92));
    // T-shirt
    cairo_move_to(cr, -18, -64);
    cairo_curve_to(cr, -6, -67, 14, -67, 22, -63);
    cairo_curve_to(cr, 28, -50, 28, -20, 25, 2);
    cairo_line_to(cr, -21, 2);
    cairo_curve_to(cr, -23, -20, -24, -50, -18, -64);
    cairo_close_path(cr);
    // The gradient's span, -66 to 2, matches the shirt's height, lightening the shoulders and
    // darkening the hem.
    fillInkedVertical(cr, shade(kShirt, 1.12), shade(kShirt, 0.85), -66, 2);
    // collar
    cairo_move_to(cr, -3, -65);
    cairo_curve_to(cr, 0, -59, 7, -59, 10, -65);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // hem fold
    inkLine(cr, -20, -4, 24, -4, 1.4, shade(kShirt, 0.6));
    drawStar(cr, 15, -30, 8);
}

}  // namespace

void drawHero(cairo_t* cr, const Pose& pose) {
    const Skeleton s = solve(pose);
    drawArm(cr, s.farArm, false, kFarShade);
    drawLeg(cr, s.farLeg, pose.farFootTilt, kFarShade);
    drawLeg(cr, s.nearLeg, pose.nearFootTilt, 1.0);
    drawTorso(cr, pose, s.hip);
    drawHeadAt(cr, pose);
    drawArm(cr, s.nearArm, pose.openHand, 1.0);
}

}  // namespace mediagen::hero
