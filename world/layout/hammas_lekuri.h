#pragma once
// The dentist's reception: Sandra behind the counter and the door out.
#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/speaker.h"
#include "engine/spot_name.h"

namespace kol::layout::hammas_lekuri {

inline constexpr Rect kSandra{249, 180, 323, 297};
inline constexpr Rect kDoor{738, 213, 788, 473};
// Where the hero stands to take the exits he walks to.
inline constexpr FloorSpan kDoorFloor{700, 788};

// What the pointer names each spot; exits say where they lead.
inline constexpr SpotName kSandraName{"nainen"};
inline constexpr SpotName kDoorName{"kartalle"};

// Sandra's lines, under each name she goes by.
inline constexpr Point kSandraHead{287, 186};
inline constexpr SpeechColor kSandraColor{150, 240, 150};
inline constexpr Speaker kSpeakers[] = {
    {"Sandra", kSandraHead, kSandraColor},
    {"Nainen", kSandraHead, kSandraColor},
    {"Vastaanotto apulainen", kSandraHead, kSandraColor},
};

inline constexpr HeroStart kHero{.x = 663, .y = 209, .walkMinX = 290, .walkMaxX = 736};
inline constexpr const char* kBackground = media::kHammasLekuriPicture;

}  // namespace kol::layout::hammas_lekuri
