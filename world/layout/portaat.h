#pragma once
// The airport stairs: the two men, the WC door, the staircase up, the way down and the photo
// booth.
#include <array>

#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/speaker.h"
#include "engine/spot_name.h"

namespace kol::layout::portaat {

inline constexpr Rect kMen{374, 123, 545, 348};
inline constexpr Rect kWcDoor{576, 95, 714, 323};
// The staircase rises to the upper left, one rectangle per flight, the lowest last.
inline constexpr std::array<Rect, 4> kStairsUp{{
    {0, 0, 93, 121},
    {93, 52, 177, 186},
    {177, 114, 264, 259},
    {264, 182, 349, 380},
}};
inline constexpr Rect kWayDown{167, 470, 800, 500};
// Where the hero stands to take the exits he walks to.
// Every flight of the staircase is climbed from its foot.
inline constexpr FloorSpan kStairsUpFloor{264, 349};
inline constexpr FloorSpan kWayDownFloor{167, 800};
inline constexpr Rect kPhotoBooth{0, 176, 99, 498};

// What the pointer names each spot; exits say where they lead.
inline constexpr SpotName kMenName{"miehet"};
inline constexpr SpotName kWcDoorName{"vessan ovi"};
inline constexpr SpotName kStairsUpName{"odotussaliin"};
inline constexpr SpotName kWayDownName{"aulaan"};
inline constexpr SpotName kPhotoBoothName{"kuvakoppi"};

inline constexpr Point kMenSprite{371, 101};
inline constexpr const std::array<media::Sprite, 4>& kMenFrames = media::kMenTalking;

// The first man stands on the left, the second on the right.
inline constexpr Speaker kSpeakers[] = {
    {"Ensimmäinen mies", {kMenSprite.x + 48, 138}, {120, 230, 235}},
    {"Toinen mies", {kMenSprite.x + 132, 146}, {255, 232, 110}},
};

inline constexpr HeroStart kHero{.x = 684, .y = 222, .walkMinX = 114, .walkMaxX = 710};
inline constexpr const char* kBackground = media::kPortaatPicture;

}  // namespace kol::layout::portaat
