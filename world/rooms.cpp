#include "world/rooms.h"

namespace kol {

namespace {

// Written as a list of its own length, so that a missing or extra room does not compile.
constexpr RoomTable kRooms = std::to_array<RoomProc>({&Kartta, &PapanTalo, &HammasLekuri, &BSEntertance, &Piha,
                                                      &BackStage, &Airport, &Portaat, &OdotusSali, &Luola, &Arkisto});

}  // namespace

const RoomTable& worldRooms() { return kRooms; }

}  // namespace kol
