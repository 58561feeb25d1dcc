#pragma once
// The town map: the four destinations, and its pictures by day and by night.
#include "engine/geometry.h"
#include "engine/media_names.h"
#include "engine/spot_name.h"

namespace kol::layout::kartta {

inline constexpr Rect kHouse{430, 307, 507, 366};
inline constexpr Rect kDentist{285, 210, 368, 285};
inline constexpr Rect kYard{300, 408, 593, 572};
inline constexpr Rect kAirport{25, 129, 245, 247};

// What the pointer names each spot; exits say where they lead.
inline constexpr SpotName kHouseName{"papan talolle"};
inline constexpr SpotName kDentistName{"hammaslääkärille"};
inline constexpr SpotName kYardName{"pihalle"};
inline constexpr SpotName kAirportName{"lentokentälle"};

inline constexpr const char* kDayPicture = media::kKarttaPicture;
inline constexpr const char* kNightPicture = media::kYoKarttaPicture;

}  // namespace kol::layout::kartta
