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

// Where the hero stands to go through an exit he walks to: the span of his walking point, in
// pixels of the picture; a click on the exit walks him to its nearest point. The empty span
// (the default) marks an exit taken at once: the map's places, what lies off his floor, and
// what plays a clip.
struct FloorSpan {
    int left = 0, right = -1;
    constexpr bool walked() const { return left <= right; }
};

struct HeroStart {
    int x, y;
    int walkMinX, walkMaxX;
    bool facesLeft = false;
};

}  // namespace kol
