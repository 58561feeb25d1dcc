#include "tools/mediagen/hero_pose.h"

#include <algorithm>
#include <cmath>

namespace mediagen::hero {

double radians(double degrees) { return degrees * M_PI / 180.0; }

Point along(Point from, double degrees, double length) {
    const double a = radians(degrees);
    return {from.x + length * std::sin(a), from.y + length * std::cos(a)};
}

namespace {

// A point `height` above `from` on a body tilted forward by `degrees`, `ahead` pixels in front.
Point above(Point from, double degrees, double height, double ahead = 0) {
    const double a = radians(degrees);
    return {from.x + height * std::sin(a) + ahead * std::cos(a), from.y - height * std::cos(a) + ahead * std::sin(a)};
}

std::array<Point, 3> leg(Point hip, Limb limb) {
    const Point knee = along(hip, limb.swing, kThigh);
    return {hip, knee, along(knee, limb.swing - limb.bend, kShin)};
}

std::array<Point, 3> arm(Point shoulder, Limb limb) {
    const Point elbow = along(shoulder, limb.swing, kUpperArm);
    return {shoulder, elbow, along(elbow, limb.swing + limb.bend, kForearm)};
}

double soleDepth(Point ankle, double tilt) {
    const double a = radians(tilt);
    auto depth = [&](Point p) { return ankle.y + p.x * std::sin(a) + p.y * std::cos(a); };
    return std::max(depth(kHeel), depth(kToe));
}

Skeleton solveAt(const Pose& pose, Point hip) {
    Skeleton s;
    s.hip = hip;
    s.neck = above(hip, pose.lean, kNeckAboveHip, 2);
    s.headCentre = above(s.neck, pose.lean + pose.headTilt, kHeadAboveNeck, 4);
    s.nearShoulder = above(hip, pose.lean, kShoulderAboveHip, 1);
    s.farShoulder = above(hip, pose.lean, kShoulderAboveHip, -3);
    s.nearLeg = leg({hip.x + 2, hip.y}, pose.nearLeg);
    s.farLeg = leg({hip.x - 3, hip.y}, pose.farLeg);
    s.nearArm = arm(s.nearShoulder, pose.nearArm);
    s.farArm = arm(s.farShoulder, pose.farArm);
    return s;
}

}  // namespace

Skeleton solve(const Pose& pose) {
    const double x = kWalkPointX + pose.hipShift;
    const Skeleton trial = solveAt(pose, {x, 0});
    const double lowest =
        std::max(soleDepth(trial.nearLeg[2], pose.nearFootTilt), soleDepth(trial.farLeg[2], pose.farFootTilt));
    return solveAt(pose, {x, kFootRow - lowest});
}

Pose standingPose() {
    Pose p;
    p.nearLeg = {4, 2};
    p.farLeg = {-4, 2};
    p.nearArm = {-3, 14};
    p.farArm = {5, 12};
    return p;
}

namespace {

// The leg angles that put the ankle at `toAnkle` from the leg's hip, the knee bending forward.
Limb legReaching(Point toAnkle) {
    const double reach = std::min(std::hypot(toAnkle.x, toAnkle.y), kThigh + kShin - 0.5);
    const double towards = std::atan2(toAnkle.x, toAnkle.y) * 180.0 / M_PI;
    const auto angleAt = [&](double near, double far) {
        return std::acos((near * near + reach * reach - far * far) / (2 * near * reach)) * 180.0 / M_PI;
    };
    const double atHip = angleAt(kThigh, kShin), atAnkle = angleAt(kShin, kThigh);
    return {towards + atHip, atHip + atAnkle};
}

// How far below the ankle the lower of heel and toe lies, the foot tilted toe down by `tilt`.
double soleBelowAnkle(double tilt) { return soleDepth({0, 0}, tilt); }

// One foot in one frame of the walk: how far ahead of the walking point its ankle is, how high
// it is lifted off the floor, and its tilt (toe down positive).
struct FootPlan {
    double ahead, lift, tilt;
};

// Six frames of 20 pixels each make two steps. A foot on the floor moves back 20 pixels a frame
// under the body, so it stays put on the floor while the figure moves; the other swings
// through, lifted. Frame 0 is the contact pose (the near heel strikes ahead, the far toe
// pushes off behind); the far foot follows the same plan three frames later.
constexpr FootPlan kNearFoot[6] = {{30, 0, -12}, {10, 0, 0}, {-10, 0, 0}, {-30, 0, 24}, {-10, 16, 22}, {10, 8, -6}};
// The hip above a flat foot's ankle: lower in the contact poses, higher while passing.
constexpr double kHipHeight[6] = {85, 89, 89, 85, 89, 89};

}  // namespace

Pose walkPose(int frame) {
    const FootPlan& near = kNearFoot[frame % 6];
    const FootPlan& far = kNearFoot[(frame + 3) % 6];
    const double floorBelowHip = kHipHeight[frame % 6] + soleBelowAnkle(0);
    const auto ankle = [&](const FootPlan& foot, double legX) {
        return Point{foot.ahead - legX, floorBelowHip - soleBelowAnkle(foot.tilt) - foot.lift};
    };
    Pose p;
    p.lean = 4;
    p.nearLeg = legReaching(ankle(near, 2));
    p.farLeg = legReaching(ankle(far, -3));
    p.nearFootTilt = near.tilt;
    p.farFootTilt = far.tilt;
    // Each arm swings against its own side's leg; an arm swinging forward bends more.
    const double stride = near.ahead / 30;
    p.nearArm = {-22 * stride, 14 + 12 * std::max(0.0, -stride)};
    p.farArm = {22 * stride, 14 + 12 * std::max(0.0, stride)};
    return p;
}

// Both gestures keep his hands and head within 80 pixels in front of the walking point, so
// the mirrored frames stay inside the block.
Pose reachPose() {
    Pose p;
    p.lean = 2;
    p.headTilt = 6;
    p.nearLeg = {12, 4};
    p.farLeg = {-8, 6};
    p.farFootTilt = 8;
    p.nearArm = {55, 10};
    p.farArm = {-14, 20};
    return p;
}

Pose stoopPose() {
    Pose p;
    p.hipShift = -20;
    p.lean = 40;
    p.headTilt = -20;  // he still looks ahead at what he picks up
    p.nearLeg = {75, 110};
    p.farLeg = {65, 115};
    p.nearArm = {20, 10};
    p.farArm = {4, 30};
    p.openHand = true;
    return p;
}

}  // namespace mediagen::hero
