#pragma once
// Two small rooms of the tests' own, built from the engine's pieces like the real rooms.
#include "world/rooms.h"

namespace kol::test {

constexpr Rect kThing{300, 300, 400, 400};
constexpr Rect kFarThing{720, 420, 790, 480};  // beyond the walking limit
constexpr Rect kExitToB{700, 0, 800, 200};
constexpr Rect kExitToA{0, 0, 50, 500};

struct TestRoomLog {
    int entriesA = 0;
    int entriesB = 0;
    bool scriptFinished = false;  // set after the third exchange's long line
    bool showSprite = false;
    const void* firstStackMark = nullptr;
    const void* lastStackMark = nullptr;
};
extern TestRoomLog testRoomLog;

// Room 1: a thing with all four verbs and an exit to room 2. Room 2: a thing that can be
// looked at and an exit back.
const RoomTable& testRooms();

}  // namespace kol::test
