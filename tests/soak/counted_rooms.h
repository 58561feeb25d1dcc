#pragma once
// The world's rooms, each wrapped so that the soak knows how many room loops run at once and
// how often each room was entered.
#include <array>

#include "world/rooms.h"

namespace kol::soak {

const RoomTable& countedRooms();
// Room procedures running now (started and not yet left).
int roomLoopsRunning();
// Times each room was entered, by room number.
const std::array<long, kRoomCount>& roomEntries();

}  // namespace kol::soak
