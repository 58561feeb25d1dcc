#pragma once
// The eleven places of the town, one procedure each, their numbers and the table that numbers
// them. Rooms answer items by key, so their keys are checked against the world's list.
#include <array>

#include "engine/game.h"
#include "world/item_keys.h"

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

// Room numbers, as CurrentRoom and the saved game count them.
constexpr int kRoomKartta = 0;
constexpr int kRoomPapanTalo = 1;
constexpr int kRoomHammasLekuri = 2;
constexpr int kRoomBSEntertance = 3;
constexpr int kRoomPiha = 4;
constexpr int kRoomBackStage = 5;
constexpr int kRoomAirport = 6;
constexpr int kRoomPortaat = 7;
constexpr int kRoomOdotusSali = 8;
constexpr int kRoomLuola = 9;
constexpr int kRoomArkisto = 10;
constexpr int kRoomCount = 11;

using RoomTable = std::array<RoomProc, kRoomCount>;

// Room number → procedure.
const RoomTable& worldRooms();

}  // namespace kol
