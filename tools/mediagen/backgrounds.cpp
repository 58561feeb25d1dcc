/*
 * Renders every room background one after another, passing the same output target to each room's
 * drawing function. Each function draws and saves its own room.
 */
#include "tools/mediagen/backgrounds_rooms.h"
#include "tools/mediagen/modules.h"

namespace mediagen {

void generateBackgrounds(const Out& out) {
    for (auto draw : {room::drawGrandpasHouse, room::drawTownMap, room::drawYard, room::drawDentist,
                      room::drawStageDoor, room::drawBandRoom, room::drawAirportHall, room::drawStairs,
                      room::drawWaitingHall, room::drawCave, room::drawArchive})
        draw(out);
}

}  // namespace mediagen
