#pragma once
// Vempu's skeleton: a pose is a handful of joint angles; the figure is drawn from it
// (hero_figure.cpp) facing right in a 320 x 320 block, his walking point on x = 80 and
// the lower of his soles on row 270.
#include <array>

namespace mediagen::hero {

inline constexpr int kBlock = 320;
inline constexpr double kWalkPointX = 80;
inline constexpr double kFootRow = 270;

// Body measures in block pixels.
inline constexpr double kThigh = 48;
inline constexpr double kShin = 46;
inline constexpr double kUpperArm = 36;
inline constexpr double kForearm = 34;
inline constexpr double kShoulderAboveHip = 54;
inline constexpr double kNeckAboveHip = 66;
inline constexpr double kHeadAboveNeck = 32;

struct Point {
    double x = 0, y = 0;
};

// Angles in degrees. `swing` is the upper bone's angle from hanging straight down,
// positive towards where he faces. `bend` folds the lower bone: a knee backwards, an
// elbow forwards.
struct Limb {
    double swing = 0;
    double bend = 0;
};

struct Pose {
    double hipShift = 0;  // crouching pushes the hip back behind the feet
    double lean = 0;      // torso tilt forward about the hip
    double headTilt = 0;  // head tilt forward on top of the lean
    Limb nearLeg, farLeg;
    double nearFootTilt = 0, farFootTilt = 0;  // toe down is positive
    Limb nearArm, farArm;                       // swings are absolute, not torso-relative
    bool openHand = false;                      // the near hand spread to take something
};

Pose standingPose();
// frame 0..5 of the walking cycle
Pose walkPose(int frame);
Pose reachPose();
Pose stoopPose();

// The sneaker is drawn 1.2 times its path's size; its sole points in the foot's own frame
// (origin at the ankle, x forward).
inline constexpr double kShoeScale = 1.2;
inline constexpr Point kHeel{-10 * kShoeScale, 14 * kShoeScale};
inline constexpr Point kToe{25 * kShoeScale, 14 * kShoeScale};

// Where each joint lands for a pose, with the hip lifted so the lower sole is on row 270.
struct Skeleton {
    Point hip, neck, headCentre, nearShoulder, farShoulder;
    std::array<Point, 3> nearLeg, farLeg;  // hip, knee, ankle
    std::array<Point, 3> nearArm, farArm;  // shoulder, elbow, wrist
};

Skeleton solve(const Pose& pose);

// A point at `length` from `from` along an angle measured from straight down, forward positive.
Point along(Point from, double degrees, double length);
double radians(double degrees);

}  // namespace mediagen::hero
