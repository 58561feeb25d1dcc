#pragma once
// What the soak knows of each room's hotspots, on the rooms' own rectangles (world/layout/):
// where the hero's Katso gets a fixed line, and an exit that always leaves (for the places
// without a verb bar or without anything to look at).
#include <span>

#include "engine/game.h"

namespace kol::soak {

struct Spot {
    const char* name;
    Rect area;
    const char* look;  // Katso's line, or nullptr where it depends on the story
};

struct SureExit {
    const char* name;
    Rect area;
    int room;  // where it leads
};

struct RoomSpots {
    std::span<const Spot> spots;
    std::span<const SureExit> exits;
};

const RoomSpots& roomSpots(int room);

struct Point {
    int x, y;
};

inline Point middle(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace kol::soak
