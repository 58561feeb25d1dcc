#pragma once
// Grandpa's house: grandpa in his armchair, grandma, the clock on the wall and the way out.
#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/speaker.h"
#include "engine/spot_name.h"

namespace kol::layout::papan_talo {

inline constexpr Rect kGrandpa{520, 260, 690, 470};
inline constexpr Rect kGrandma{448, 203, 518, 396};
inline constexpr Rect kWayOut{10, 164, 140, 405};
// Where the hero stands to take the exits he walks to: anywhere on the floor along the door.
inline constexpr FloorSpan kWayOutFloor{10, 140};

// What the pointer names each spot; exits say where they lead.
inline constexpr SpotName kGrandpaName{"pappa"};
inline constexpr SpotName kGrandmaName{"mummo"};
inline constexpr SpotName kWayOutName{"kartalle"};

inline constexpr Point kGrandpaSprite{kGrandpa.left, kGrandpa.top};
inline constexpr Point kClockSprite{697, 144};
// Grandpa nods through frames 0, 1, 3, 2; the pendulum swings out one way and the other.
inline constexpr std::array<media::Sprite, 4> kGrandpaFrames{media::kVaari[0], media::kVaari[1], media::kVaari[3],
                                                            media::kVaari[2]};
inline constexpr std::array<media::Sprite, 4> kClockFrames{media::kKello[0], media::kKello[1], media::kKello[0],
                                                          media::kKello[2]};

// Where grandpa's and grandma's lines show, and in what colour.
inline constexpr Speaker kSpeakers[] = {
    {"Pappa", {610, 292}, {150, 205, 255}},
    {"Mummo", {483, 198}, {255, 165, 205}},
};

inline constexpr HeroStart kHero{.x = 70, .y = 230, .walkMinX = 0, .walkMaxX = 556};
inline constexpr const char* kBackground = media::kPapanTaloPicture;

}  // namespace kol::layout::papan_talo
