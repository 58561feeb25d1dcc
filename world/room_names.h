#pragma once
// Room number → the name of its procedure, for the reports of tools and tests.
#include <array>

#include "world/rooms.h"

namespace kol {

inline constexpr auto kRoomNames = std::to_array<const char*>({"Kartta", "PapanTalo", "HammasLekuri", "BSEntertance",
                                                               "Piha", "BackStage", "Airport", "Portaat",
                                                               "OdotusSali", "Luola", "Arkisto"});
static_assert(kRoomNames.size() == kRoomCount, "a name for every room of world/rooms.h");

}  // namespace kol
