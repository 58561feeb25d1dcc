#pragma once
// The waiting hall: the luggage belt, the crowd, the guards' door, the way down and the gate.
#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/speaker.h"
#include "engine/spot_name.h"

namespace kol::layout::odotus_sali {

inline constexpr Rect kBelt{507, 212, 800, 293};
inline constexpr Rect kCrowd{0, 30, 363, 132};
inline constexpr Rect kGuardsDoor{469, 71, 537, 180};
inline constexpr Rect kWayDown{689, 300, 800, 500};
// Where the hero stands to take the exits he walks to.
inline constexpr FloorSpan kWayDownFloor{689, 800};
inline constexpr Rect kGate{636, 58, 764, 180};

// What the pointer names each spot; exits say where they lead.
inline constexpr SpotName kBeltName{"liukuhihna"};
inline constexpr SpotName kCrowdName{"ihmiset"};
inline constexpr SpotName kGuardsDoorName{"vartijoiden ovi"};
inline constexpr SpotName kWayDownName{"portaille"};
inline constexpr SpotName kGateName{"lähtöportti"};

// The crowd speaks from its middle, the guards from behind their door.
inline constexpr Speaker kSpeakers[] = {
    {"Ihmiset", {(kCrowd.left + kCrowd.right) / 2, kCrowd.top}, {215, 175, 255}},
    {"Vartijat", {(kGuardsDoor.left + kGuardsDoor.right) / 2, kGuardsDoor.top}, {255, 130, 115}},
};

inline constexpr HeroStart kHero{.x = 558, .y = 212, .walkMinX = 168, .walkMaxX = 666};
inline constexpr const char* kBackground = media::kOdotusSaliPicture;

}  // namespace kol::layout::odotus_sali
