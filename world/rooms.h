#pragma once
// The eleven places of the town, one procedure each, and the table that numbers them.
#include "engine/game.h"

namespace kol {

void Kartta(Game& g);
void PapanTalo(Game& g);
void HammasLekuri(Game& g);
void BSEntertance(Game& g);
void Piha(Game& g);
void BackStage(Game& g);
void Airport(Game& g);
void Portaat(Game& g);
void OdotusSali(Game& g);
void Luola(Game& g);
void Arkisto(Game& g);

// Room number → procedure, as CurrentRoom and the saved game count them.
const RoomTable& worldRooms();

}  // namespace kol
