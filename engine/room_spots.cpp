/*
 * Keeps, for one room at a time, the hotspots and exits its last pass set, and answers which of
 * them a point reaches and which are on screen. Setting either list for another room clears both
 * first; lookups give nothing while another room is current.
 */
#include "engine/room_spots.h"

#include <utility>

namespace kol {

namespace {

// Width and height must both exceed 1, so a zero rectangle 0,0,0,0 is left out of the shown list.
bool holdsAnyPoint(const Rect& r) { return r.right - r.left > 1 && r.bottom - r.top > 1; }

}  // namespace

bool spotShown(const GameState& s, const SpotName& name) {
    switch (name.shownWhile) {
        case SpotName::While::Always: return true;
        case SpotName::While::FloorObjectShown:
            // A slot outside 1..5 gives false instead of an out-of-range index.
            return name.slot >= 1 && name.slot <= 5 && s.ObjectVisible[std::size_t(name.slot)] == 1;
        case SpotName::While::SpriteShown:
            return name.slot >= 1 && name.slot <= 4 && s.SpriteVisible[std::size_t(name.slot)] == 1;
    }
    return false;
}

void RoomSpots::enter(int room) {
    // For the same room the lists stay, so setting the hotspots does not erase the exits set in
    // the same pass.
    if (room == room_) return;
    room_ = room;
    hotspots_.clear();
    exits_.clear();
}

void RoomSpots::setHotspots(int room, std::vector<PlacedSpot> hotspots) {
    enter(room);
    hotspots_ = std::move(hotspots);
}

void RoomSpots::setExits(int room, std::vector<PlacedSpot> exits) {
    enter(room);
    exits_ = std::move(exits);
}

const PlacedSpot* RoomSpots::at(const GameState& s, int x, int y) const {
    if (s.CurrentRoom != room_) return nullptr;
    for (const auto* list : {&hotspots_, &exits_}) {
        for (const PlacedSpot& spot : *list) {
            if (spot.area.contains(x, y) && spotShown(s, spot.name)) return &spot;
        }
    }
    return nullptr;
}

std::vector<PlacedSpot> RoomSpots::shown(const GameState& s) const {
    std::vector<PlacedSpot> result;
    if (s.CurrentRoom != room_) return result;
    for (const auto* list : {&hotspots_, &exits_}) {
        for (const PlacedSpot& spot : *list) {
            if (holdsAnyPoint(spot.area) && spotShown(s, spot.name)) result.push_back(spot);
        }
    }
    return result;
}

}  // namespace kol
