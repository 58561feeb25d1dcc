#pragma once
// One function per place; each writes its background into background/.
#include "tools/mediagen/media_out.h"

namespace mediagen::room {

void drawGrandpasHouse(const Out& out);  // papantalo.bmp
void drawTownMap(const Out& out);        // kartta.bmp and yökartta.bmp
void drawYard(const Out& out);           // piha.bmp
void drawDentist(const Out& out);        // hammas.bmp
void drawStageDoor(const Out& out);      // enterbs.bmp
void drawBandRoom(const Out& out);       // nauhahuone.bmp
void drawAirportHall(const Out& out);    // airport.bmp
void drawStairs(const Out& out);         // portaat.bmp
void drawWaitingHall(const Out& out);    // portit.bmp
void drawCave(const Out& out);           // luola.bmp
void drawArchive(const Out& out);        // arkisto.bmp

}  // namespace mediagen::room
