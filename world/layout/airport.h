#pragma once
// The airport hall: the stairs up and the way back to the map along the bottom.
#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/spot_name.h"

namespace kol::layout::airport {

inline constexpr Rect kStairs{188, 138, 408, 406};
inline constexpr Rect kWayToMap{0, 470, 800, 500};
// Where the hero stands to take the exits he walks to.
inline constexpr FloorSpan kStairsFloor{260, 340};
inline constexpr FloorSpan kWayToMapFloor{0, 800};

// What the pointer names each spot; exits say where they lead.
inline constexpr SpotName kStairsName{"portaille"};
inline constexpr SpotName kWayToMapName{"kartalle"};

inline constexpr HeroStart kHero{.x = 10, .y = 220, .walkMinX = 0, .walkMaxX = 488};
inline constexpr const char* kBackground = media::kAirportPicture;

}  // namespace kol::layout::airport
