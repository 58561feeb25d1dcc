/*
 * Wraps each world room in a template that counts room procedures running and entries per room,
 * and builds the table of those wrappers from an index sequence.
 */
#include "tests/soak/counted_rooms.h"

#include <utility>

namespace kol::soak {

namespace {

int running = 0;
std::array<long, kRoomCount> entries{};

template <int Room>
void countedRoom(Game& g) {
    struct Running {
        // The destructor also runs when the room is left by an exception, so running stays exact.
        Running() { ++running; }
        ~Running() { --running; }
    } counted;
    ++entries[Room];
    worldRooms()[Room](g);
}

template <std::size_t... Room>
RoomTable makeTable(std::index_sequence<Room...>) {
    // Expands to countedRoom<0> through countedRoom<kRoomCount - 1>.
    return {&countedRoom<int(Room)>...};
}

}  // namespace

const RoomTable& countedRooms() {
    static const RoomTable table = makeTable(std::make_index_sequence<kRoomCount>{});
    return table;
}

int roomLoopsRunning() { return running; }

const std::array<long, kRoomCount>& roomEntries() { return entries; }

}  // namespace kol::soak
