// The airport hall: a passage between the town map and the stairs.
#include "engine/room_kit.h"
#include "world/layout/airport.h"
#include "world/rooms.h"

namespace kol {

void Airport(Game& g) {
    using namespace layout::airport;
    g.SetSpriteVisible(1, 0);
    StartRoom(g, {.room = kRoomAirport, .background = kBackground, .hero = kHero});
    g.RefreshScreen();

    for (;;) {
        ForgetClickPointAndDoEvents(g);
        TestExits(g, {ExitTo(g, kStairs, kRoomPortaat, kStairsName, kStairsFloor), ExitTo(g, kWayToMap, kRoomKartta, kWayToMapName, kWayToMapFloor)});
    }
}

}  // namespace kol
