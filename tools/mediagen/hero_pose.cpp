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

Pose walkPose(int frame) {
    const double phase = 2 * M_PI * frame / 6.0;
    auto legAt = [](double phi, double& tilt) {
        const double lift = std::max(0.0, -std::sin(phi));  // the leg swings through while lifted
        Limb limb{24 * std::cos(phi), 4 + 42 * lift};
        tilt = lift > 0 ? -0.55 * (limb.swing - limb.bend) : 0;
        return limb;
    };
    Pose p;
    p.lean = 4;
    p.nearLeg = legAt(phase, p.nearFootTilt);
    p.farLeg = legAt(phase + M_PI, p.farFootTilt);
    p.nearArm = {-22 * std::cos(phase), 18 + 8 * std::cos(phase)};
    p.farArm = {22 * std::cos(phase), 18 - 8 * std::cos(phase)};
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
