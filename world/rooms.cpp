#include "world/rooms.h"

namespace kol {

const RoomTable& worldRooms() {
    static const RoomTable table = {&Kartta,  &PapanTalo, &HammasLekuri, &BSEntertance, &Piha,   &BackStage,
                                    &Airport, &Portaat,   &OdotusSali,   &Luola,        &Arkisto};
    return table;
}

}  // namespace kol
