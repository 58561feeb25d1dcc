#pragma once
// The cave: the stone on the floor, the camera on the wall, the way back along the bottom and
// the passage to the archive.
#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/spot_name.h"

namespace kol::layout::luola {

inline constexpr Rect kStone{490, 420, 520, 450};
inline constexpr Rect kCamera{30, 80, 130, 130};
inline constexpr Rect kWayBack{435, 470, 800, 500};
// Where the hero stands to take the exits he walks to.
inline constexpr FloorSpan kWayBackFloor{435, 800};
inline constexpr Rect kPassage{157, 48, 280, 290};

// What the pointer names each spot; exits say where they lead. The stone and the camera are
// named while their pictures are shown (floor object 1, sprite slot 1).
inline constexpr SpotName kStoneName{"kivi", SpotName::While::FloorObjectShown, 1};
inline constexpr SpotName kCameraName{"kamera", SpotName::While::SpriteShown, 1};
inline constexpr SpotName kWayBackName{"odotussaliin"};
inline constexpr SpotName kPassageName{"arkistoon"};

inline constexpr Point kStoneObject{kStone.left, kStone.top};
inline constexpr Point kCameraSprite{kCamera.left, kCamera.top};
// Frames 1, 2, 3, 2: the camera turns forth and back.
inline constexpr std::array<media::Sprite, 4> kCameraFrames{media::kKamera[0], media::kKamera[1], media::kKamera[2],
                                                           media::kKamera[1]};
inline constexpr const media::Sprite& kStonePicture = media::kKiviIcon;

inline constexpr HeroStart kHero{.x = 696, .y = 197, .walkMinX = 435, .walkMaxX = 710, .facesLeft = true};
inline constexpr const char* kBackground = media::kLuolaPicture;

}  // namespace kol::layout::luola
