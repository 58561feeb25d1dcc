#include "tests/soak/counted_rooms.h"

#include <utility>

#include "world/rooms.h"

namespace kol::soak {

namespace {

int running = 0;
std::array<long, 11> entries{};

template <int Room>
void countedRoom(Game& g) {
    struct Running {
        Running() { ++running; }
        ~Running() { --running; }
    } counted;
    ++entries[Room];
    worldRooms()[Room](g);
}

template <std::size_t... Room>
RoomTable makeTable(std::index_sequence<Room...>) {
    return {&countedRoom<int(Room)>...};
}

}  // namespace

const RoomTable& countedRooms() {
    static const RoomTable table = makeTable(std::make_index_sequence<11>{});
    return table;
}

int roomLoopsRunning() { return running; }

const std::array<long, 11>& roomEntries() { return entries; }

}  // namespace kol::soak
