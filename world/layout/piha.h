#pragma once
// The yard: the dark spot by the wall, the stage door and the way back to the map along the
// bottom.
#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/spot_name.h"

namespace kol::layout::piha {

inline constexpr Rect kDarkSpot{200, 259, 282, 356};
inline constexpr Rect kWayToMap{0, 450, 800, 500};
inline constexpr Rect kStageDoor{323, 86, 515, 334};
// Where the hero stands to take the exits he walks to.
inline constexpr FloorSpan kWayToMapFloor{0, 800};
inline constexpr FloorSpan kStageDoorFloor{380, 460};

// What the pointer names each spot; exits say where they lead.
inline constexpr SpotName kDarkSpotName{"pimeä nurkka"};
inline constexpr SpotName kWayToMapName{"kartalle"};
inline constexpr SpotName kStageDoorName{"takaovelle"};

inline constexpr HeroStart kHero{.x = 700, .y = 205, .walkMinX = 248, .walkMaxX = 710};
inline constexpr const char* kBackground = media::kPihaPicture;

}  // namespace kol::layout::piha
