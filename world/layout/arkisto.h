#pragma once
// The archive: the nerd, his coffee cup, the screen, the archive door and the way back to the
// cave at the right edge.
#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/spot_name.h"

namespace kol::layout::arkisto {

inline constexpr Rect kNerd{195, 165, 315, 450};
inline constexpr Rect kCup{385, 330, 421, 377};
inline constexpr Rect kScreen{352, 76, 391, 126};
inline constexpr Rect kArchiveDoor{425, 62, 600, 330};
inline constexpr Rect kWayBack{760, 0, 800, 500};
// Where the hero stands to take the exits he walks to.
inline constexpr FloorSpan kWayBackFloor{700, 800};

// What the pointer names each spot; exits say where they lead.
inline constexpr SpotName kNerdName{"nörtti"};
inline constexpr SpotName kCupName{"kahvikuppi"};
inline constexpr SpotName kScreenName{"ruutu"};
inline constexpr SpotName kArchiveDoorName{"arkiston ovi"};
inline constexpr SpotName kWayBackName{"luolaan"};

// The nerd awake and asleep stand on the same spot.
inline constexpr Point kNerdSprite{229, 235};
// The nerd awake and asleep, drawn on the same spot.
inline constexpr const std::array<media::Sprite, 4>& kNerdFrames = media::kNerd;
inline constexpr const std::array<media::Sprite, 4>& kSleepingNerdFrames = media::kSnerd;

inline constexpr HeroStart kHero{.x = 622, .y = 187, .walkMinX = 450, .walkMaxX = 710};
inline constexpr const char* kBackground = media::kArkistoPicture;

}  // namespace kol::layout::arkisto
