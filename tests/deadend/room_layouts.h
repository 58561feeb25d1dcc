#pragma once
// Where the player can click in each room: hotspots, which answer the verbs, and exits,
// which answer a click whatever the verb. The rectangles are the rooms' own (world/layout/);
// the player clicks the middle of each.
#include <span>

#include "engine/game.h"

namespace kol::deadend {

enum class PlaceKind {
    Hotspot,          // OTA, KATSO, KÄYTÄ and PUHU, PUHU answering with a line or two
    DialogueHotspot,  // the same, PUHU opening a menu of lines 1..3 and the farewell 4
    Exit,
};

struct Place {
    const char* name;
    Rect area;
    PlaceKind kind;
};

struct RoomLayout {
    std::span<const Place> places;
    bool barShown;  // the verbs and TAVARAT can be pressed
};

const RoomLayout& roomLayout(int room);

inline int middleX(const Rect& r) { return (r.left + r.right) / 2; }
inline int middleY(const Rect& r) { return (r.top + r.bottom) / 2; }

}  // namespace kol::deadend
