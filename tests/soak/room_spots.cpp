#include "tests/soak/room_spots.h"

#include <array>

namespace kol::soak {

namespace {

constexpr Spot kPapanTalo[] = {
    {"pappa", {520, 260, 690, 470}, "No hyi helvate! Se on mun paapa, vaik se näyttääki joulupukilt."},
    {"mummo", {448, 203, 518, 396}, "Se on mun mummoni kuka muni mun mammani..."},
};
constexpr Spot kHammasLekuri[] = {
    {"Sandra", {249, 180, 323, 297}, "Siellä on kaunis nainen"},
};
constexpr Spot kBSEntertance[] = {
    {"Poke", {313, 81, 527, 376}, "Toi kauhee kaappi estää mun pääsyn tonne backstagelle!"},
    {"automaatti", {30, 172, 160, 422}, "Siinä on Cola Cola automaatti. Juoma joka löytyy joka ROFO seikkailusta!"},
    {"juliste", {536, 196, 597, 289}, "Voi HELVETTI se on mun mutsiiiii!!!...."},
};
constexpr Spot kPiha[] = {
    {"pimeä nurkka", {200, 259, 282, 356}, "Siellä on pimeää..."},
};
constexpr Spot kBackStage[] = {
    {"juliste", {217, 97, 349, 258}, "Hei, toihan on Jorma Hendrix!"},
    {"vahvistin", {197, 280, 367, 394},
     "Se on Rahmals 100W putkivahvistin jousi kaiulla ja 12 tuumasella elementillä."},
    {"kitara", {397, 240, 445, 396}, "Se on Bigson merkkinen sähkökitara. Sitä on myös kaksikaulaisena."},
    {"mankka", {560, 279, 640, 425}, "Siinä on mankkari jonka kautta bändin taustamusiikit soitetaan."},
};
constexpr Spot kPortaat[] = {
    {"miehet", {374, 123, 545, 348}, "Siinä on kaksimiestä jotka juttelevat jostakin..."},
};
constexpr Spot kOdotusSali[] = {
    {"liukuhihna", {507, 212, 800, 293},
     "Siinä on liukuhihna joka kuljettaa matkatavaroita. Se näyttä olevan epäkunnossa..."},
    {"ihmiset", {0, 30, 363, 132}, "Siellä on paljon ihmisiä odottamassa."},
    {"vartijoiden ovi", {469, 71, 537, 180}, "Se on vartioiden ovi."},
};
constexpr Spot kLuola[] = {
    {"kivi", {490, 420, 520, 450}, "Siinä on kivi."},
    {"kamera", {30, 80, 130, 130}, "Siellä on valvonta kamera."},
};
constexpr Spot kArkisto[] = {
    {"kuppi", {385, 330, 421, 377}, "Siinä on kahvia jolla nörtti pysyy hereillä."},
    {"ruutu", {352, 76, 391, 126}, "Sieltä tulee pornoa."},
    {"nörtti", {195, 165, 315, 450}, nullptr},
};

// The map's ways out that are open whatever the story (the house closes when grandpa sends
// the hero off).
constexpr SureExit kKarttaExits[] = {
    {"hammaslääkäri", {285, 210, 368, 285}, kRoomHammasLekuri},
    {"piha", {300, 408, 593, 572}, kRoomPiha},
    {"lentokenttä", {25, 129, 245, 247}, kRoomAirport},
};
constexpr SureExit kHammasLekuriExits[] = {{"ovi", {738, 213, 788, 473}, kRoomKartta}};
constexpr SureExit kBSEntertanceExits[] = {{"pois", {0, 460, 800, 500}, kRoomPiha}};
constexpr SureExit kPihaExits[] = {{"pois", {0, 450, 800, 500}, kRoomKartta}};
constexpr SureExit kBackStageExits[] = {{"ovi", {0, 0, 30, 500}, kRoomBSEntertance}};
constexpr SureExit kAirportExits[] = {
    {"portaat", {188, 138, 408, 406}, kRoomPortaat},
    {"pois", {0, 470, 800, 500}, kRoomKartta},
};
constexpr SureExit kPortaatExits[] = {{"alas", {167, 470, 800, 500}, kRoomAirport}};
constexpr SureExit kOdotusSaliExits[] = {{"alas", {689, 300, 800, 500}, kRoomPortaat}};
constexpr SureExit kLuolaExits[] = {{"takaisin", {435, 470, 800, 500}, kRoomOdotusSali}};
constexpr SureExit kArkistoExits[] = {{"takaisin", {760, 0, 800, 500}, kRoomLuola}};

const std::array<RoomSpots, 11> kRooms = {{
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
}};

}  // namespace

const RoomSpots& roomSpots(int room) { return kRooms.at(static_cast<std::size_t>(room)); }

}  // namespace kol::soak
