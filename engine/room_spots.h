#pragma once
// The named hotspots and exits of the room on screen, as its latest pass tested them: what a
// click at a point would reach, and everything that can be shown at once.
#include <vector>

#include "engine/game_state.h"
#include "engine/geometry.h"
#include "engine/spot_name.h"

namespace kol {

struct PlacedSpot {
    Rect area;
    SpotName name;
    bool exit = false;
    FloorSpan floor{};  // for an exit the hero walks to
};

class RoomSpots {
public:
    // What the pass of `room` tests; a pass of another room forgets the last room's spots.
    void setHotspots(int room, std::vector<PlacedSpot> hotspots);
    void setExits(int room, std::vector<PlacedSpot> exits);

    // The spot a left click at (x, y) reaches in the room on screen: the first shown hotspot
    // that holds the point, else the first exit that does; null for none.
    const PlacedSpot* at(const GameState& s, int x, int y) const;
    // Every spot of the room on screen that is shown and holds any point, hotspots first.
    std::vector<PlacedSpot> shown(const GameState& s) const;

private:
    void enter(int room);
    int room_ = -1;
    std::vector<PlacedSpot> hotspots_, exits_;
};

// Whether the thing the name belongs to is on screen.
bool spotShown(const GameState& s, const SpotName& name);

}  // namespace kol
