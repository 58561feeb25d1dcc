#pragma once
// The shapes a room's layout is made of: hotspot and exit rectangles, the corners where
// pictures stand, and where the hero enters. No includes: the rooms' layout headers and the
// media generator use it as well.

namespace kol {

// A point is inside when left < x < right and top < y < bottom: the edges are outside.
struct Rect {
    int left, top, right, bottom;
    constexpr bool contains(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

// The top-left corner of a sprite or a floor object in the play picture.
struct Point {
    int x, y;
};

struct HeroStart {
    int x, y;
    int walkMinX, walkMaxX;
    bool facesLeft = false;
};

}  // namespace kol
