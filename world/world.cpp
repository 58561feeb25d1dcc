#include "world/world.h"

#include "world/items.h"
#include "world/rooms.h"

namespace kol {

const World& gameWorld() {
    static const World world{
        .rooms = worldRooms(),
        .firstRoom = kRoomPapanTalo,
        .roomWithoutBar = kRoomKartta,
        .items = kItems,
        .pairs = kItemPairs,
    };
    return world;
}

}  // namespace kol
