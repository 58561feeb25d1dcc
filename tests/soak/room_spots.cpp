/*
 * Tables, by room number, of hotspots, each with the Katso line the hero says there or nullptr,
 * and of exits known to lead to a given room; all areas come from the rooms' layout headers.
 * roomSpots hands out one row; the random player clicks inside its spots and falls back to a click
 * anywhere when a room has none.
 */
#include "tests/soak/room_spots.h"

#include <array>

#include "world/layout/airport.h"
#include "world/layout/arkisto.h"
#include "world/layout/back_stage.h"
#include "world/layout/bs_entertance.h"
#include "world/layout/hammas_lekuri.h"
#include "world/layout/kartta.h"
#include "world/layout/luola.h"
#include "world/layout/odotus_sali.h"
#include "world/layout/papan_talo.h"
#include "world/layout/piha.h"
#include "world/layout/portaat.h"
#include "world/rooms.h"

namespace kol::soak {

namespace {

using namespace layout;

// Each row gives the name used in notes, the layout rectangle and the fixed Katso line.
constexpr Spot kPapanTalo[] = {
    {"pappa", papan_talo::kGrandpa, "No hyi helvate! Se on mun paapa, vaik se näyttääki joulupukilt."},
    {"mummo", papan_talo::kGrandma, "Se on mun mummoni kuka muni mun mammani..."},
};
constexpr Spot kHammasLekuri[] = {
    {"Sandra", hammas_lekuri::kSandra, "Siellä on kaunis nainen"},
};
constexpr Spot kBSEntertance[] = {
    {"Poke", bs_entertance::kPoke, "Toi kauhee kaappi estää mun pääsyn tonne backstagelle!"},
    {"automaatti", bs_entertance::kMachine,
     "Siinä on Cola Cola automaatti. Juoma joka löytyy joka ROFO seikkailusta!"},
    {"juliste", bs_entertance::kPoster, "Voi HELVETTI se on mun mutsiiiii!!!...."},
};
constexpr Spot kPiha[] = {
    {"pimeä nurkka", piha::kDarkSpot, "Siellä on pimeää..."},
};
constexpr Spot kBackStage[] = {
    {"juliste", back_stage::kPoster, "Hei, toihan on Jorma Hendrix!"},
    {"vahvistin", back_stage::kAmplifier,
     "Se on Rahmals 100W putkivahvistin jousi kaiulla ja 12 tuumasella elementillä."},
    {"kitara", back_stage::kGuitar, "Se on Bigson merkkinen sähkökitara. Sitä on myös kaksikaulaisena."},
    {"mankka", back_stage::kTapePlayer, "Siinä on mankkari jonka kautta bändin taustamusiikit soitetaan."},
};
constexpr Spot kPortaat[] = {
    {"miehet", portaat::kMen, "Siinä on kaksimiestä jotka juttelevat jostakin..."},
};
constexpr Spot kOdotusSali[] = {
    {"liukuhihna", odotus_sali::kBelt,
     "Siinä on liukuhihna joka kuljettaa matkatavaroita. Se näyttä olevan epäkunnossa..."},
    {"ihmiset", odotus_sali::kCrowd, "Siellä on paljon ihmisiä odottamassa."},
    {"vartijoiden ovi", odotus_sali::kGuardsDoor, "Se on vartioiden ovi."},
};
constexpr Spot kLuola[] = {
    {"kivi", luola::kStone, "Siinä on kivi."},
    {"kamera", luola::kCamera, "Siellä on valvonta kamera."},
};
// The nerd's line depends on the story, so his look is nullptr; he can still be clicked, but a
// check that matches lines has to skip him.
constexpr Spot kArkisto[] = {
    {"kuppi", arkisto::kCup, "Siinä on kahvia jolla nörtti pysyy hereillä."},
    {"ruutu", arkisto::kScreen, "Sieltä tulee pornoa."},
    {"nörtti", arkisto::kNerd, nullptr},
};

// The map's ways out that are open whatever the story (the house closes when grandpa sends
// the hero off).
constexpr SureExit kKarttaExits[] = {
    {"hammaslääkäri", kartta::kDentist, kRoomHammasLekuri},
    {"piha", kartta::kYard, kRoomPiha},
    {"lentokenttä", kartta::kAirport, kRoomAirport},
};
// Most rooms list just one exit, leading back towards the map.
constexpr SureExit kHammasLekuriExits[] = {{"ovi", hammas_lekuri::kDoor, kRoomKartta}};
constexpr SureExit kBSEntertanceExits[] = {{"pois", bs_entertance::kWayToYard, kRoomPiha}};
constexpr SureExit kPihaExits[] = {{"pois", piha::kWayToMap, kRoomKartta}};
constexpr SureExit kBackStageExits[] = {{"ovi", back_stage::kWayOut, kRoomBSEntertance}};
constexpr SureExit kAirportExits[] = {
    {"portaat", airport::kStairs, kRoomPortaat},
    {"pois", airport::kWayToMap, kRoomKartta},
};
constexpr SureExit kPortaatExits[] = {{"alas", portaat::kWayDown, kRoomAirport}};
constexpr SureExit kOdotusSaliExits[] = {{"alas", odotus_sali::kWayDown, kRoomPortaat}};
constexpr SureExit kLuolaExits[] = {{"takaisin", luola::kWayBack, kRoomOdotusSali}};
constexpr SureExit kArkistoExits[] = {{"takaisin", arkisto::kWayBack, kRoomLuola}};

// By room number.
constexpr auto kRooms = std::to_array<RoomSpots>({
    {{}, kKarttaExits},
    {kPapanTalo, {}},
    {kHammasLekuri, kHammasLekuriExits},
    {kBSEntertance, kBSEntertanceExits},
    {kPiha, kPihaExits},
    {kBackStage, kBackStageExits},
    {{}, kAirportExits},
    {kPortaat, kPortaatExits},
    {kOdotusSali, kOdotusSaliExits},
    {kLuola, kLuolaExits},
    {kArkisto, kArkistoExits},
});
// Catches a missing or extra row, but not rows out of order: the table's position must equal the
// room number.
static_assert(kRooms.size() == kRoomCount, "every room needs its row of spots and exits here");

}  // namespace

// at() throws std::out_of_range for a room outside 0..kRoomCount-1. The first and seventh rows
// have no spots, and the second has no sure exit.
const RoomSpots& roomSpots(int room) { return kRooms.at(static_cast<std::size_t>(room)); }

}  // namespace kol::soak
