#pragma once
// The band's room: the poster, the amplifier, the guitar, the tape player and the door back
// at the left edge.
#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/spot_name.h"

namespace kol::layout::back_stage {

inline constexpr Rect kPoster{217, 97, 349, 258};
inline constexpr Rect kAmplifier{197, 280, 367, 394};
inline constexpr Rect kGuitar{397, 240, 445, 396};
inline constexpr Rect kTapePlayer{560, 279, 640, 425};
inline constexpr Rect kWayOut{0, 0, 30, 500};
// Where the hero stands to take the exits he walks to.
inline constexpr FloorSpan kWayOutFloor{0, 100};

// What the pointer names each spot; exits say where they lead.
inline constexpr SpotName kPosterName{"juliste"};
inline constexpr SpotName kAmplifierName{"vahvistin"};
inline constexpr SpotName kGuitarName{"kitara"};
inline constexpr SpotName kTapePlayerName{"mankka"};
inline constexpr SpotName kWayOutName{"takaovelle"};

inline constexpr HeroStart kHero{.x = 45, .y = 220, .walkMinX = 0, .walkMaxX = 490, .facesLeft = true};
inline constexpr const char* kBackground = media::kBackStagePicture;

}  // namespace kol::layout::back_stage
