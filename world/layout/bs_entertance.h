#pragma once
// The stage door: Poke the doorman, the Cola Cola machine, the poster and the way back to the
// yard along the bottom.
#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/speaker.h"
#include "engine/spot_name.h"

namespace kol::layout::bs_entertance {

inline constexpr Rect kPoke{313, 81, 527, 376};
inline constexpr Rect kMachine{30, 172, 160, 422};
inline constexpr Rect kPoster{536, 196, 597, 289};
inline constexpr Rect kWayToYard{0, 460, 800, 500};
// Where the hero stands to take the exits he walks to.
inline constexpr FloorSpan kWayToYardFloor{0, 800};

// What the pointer names each spot; exits say where they lead.
inline constexpr SpotName kPokeName{"portsari"};
inline constexpr SpotName kMachineName{"automaatti"};
inline constexpr SpotName kPosterName{"juliste"};
inline constexpr SpotName kWayToYardName{"pihalle"};

inline constexpr Speaker kSpeakers[] = {
    {"Poke", {420, 76}, {255, 180, 80}},
};

// Where the first sprite slot stands; the room shows no sprite.
inline constexpr Point kFirstSprite{363, 205};

inline constexpr HeroStart kHero{.x = 20, .y = 230, .walkMinX = 0, .walkMaxX = 710};
inline constexpr const char* kBackground = media::kBSEntertancePicture;

}  // namespace kol::layout::bs_entertance
