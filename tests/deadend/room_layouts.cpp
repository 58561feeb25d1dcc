/*
 * Lists, for each room number, the named places a player can click and whether the verb bar is
 * shown. The rectangles come from the rooms' own layout headers. Each place is tagged as a plain
 * hotspot, a talker whose PUHU opens a menu of lines, or an exit that answers a click whatever the
 * verb. roomLayout is the only way in, and it checks the room number before it indexes the table.
 */
#include "tests/deadend/room_layouts.h"

#include <array>
#include <stdexcept>
#include <string>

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

namespace kol::deadend {

namespace {

using namespace layout;

// These short names keep each table row on one line. The kind tells whether a place answers the
// verbs, opens a dialogue menu, or answers a plain click.
constexpr PlaceKind kSpot = PlaceKind::Hotspot;
constexpr PlaceKind kTalker = PlaceKind::DialogueHotspot;
constexpr PlaceKind kExit = PlaceKind::Exit;

// world/kartta.cpp: once grandpa has sent the hero off, the house is no destination and a
// click on it must change nothing.
constexpr Place kKartta[] = {
    {"house", kartta::kHouse, kExit},
    {"dentist", kartta::kDentist, kExit},
    {"yard", kartta::kYard, kExit},
    {"airport", kartta::kAirport, kExit},
};

// world/papan_talo.cpp
constexpr Place kPapanTalo[] = {
    {"grandpa", papan_talo::kGrandpa, kTalker},
    {"grandma", papan_talo::kGrandma, kTalker},
    {"way out", papan_talo::kWayOut, kExit},
};

// world/hammas_lekuri.cpp
constexpr Place kHammasLekuri[] = {
    {"Sandra", hammas_lekuri::kSandra, kTalker},
    {"door", hammas_lekuri::kDoor, kExit},
};

// world/bs_entertance.cpp
constexpr Place kBSEntertance[] = {
    {"Poke", bs_entertance::kPoke, kTalker},
    {"Cola machine", bs_entertance::kMachine, kSpot},
    {"poster", bs_entertance::kPoster, kSpot},
    {"way to the yard", bs_entertance::kWayToYard, kExit},
};

// world/piha.cpp
constexpr Place kPiha[] = {
    {"dark spot", piha::kDarkSpot, kSpot},
    {"way to the map", piha::kWayToMap, kExit},
    {"stage door", piha::kStageDoor, kExit},
};

// world/back_stage.cpp
constexpr Place kBackStage[] = {
    {"poster", back_stage::kPoster, kSpot},
    {"amplifier", back_stage::kAmplifier, kSpot},
    {"guitar", back_stage::kGuitar, kSpot},
    {"tape player", back_stage::kTapePlayer, kSpot},
    {"way out", back_stage::kWayOut, kExit},
};

// world/airport.cpp
constexpr Place kAirport[] = {
    {"stairs", airport::kStairs, kExit},
    {"way to the map", airport::kWayToMap, kExit},
};

// world/portaat.cpp: the WC door is a thing, not a way out; the four flights all lead up.
constexpr Place kPortaat[] = {
    {"two men", portaat::kMen, kSpot},
    {"WC door", portaat::kWcDoor, kSpot},
    {"stairs up 1", portaat::kStairsUp[0], kExit},
    {"stairs up 2", portaat::kStairsUp[1], kExit},
    {"stairs up 3", portaat::kStairsUp[2], kExit},
    {"stairs up 4", portaat::kStairsUp[3], kExit},
    {"way down", portaat::kWayDown, kExit},
    {"photo booth", portaat::kPhotoBooth, kExit},
};

// world/odotus_sali.cpp
constexpr Place kOdotusSali[] = {
    {"luggage belt", odotus_sali::kBelt, kSpot},
    {"crowd", odotus_sali::kCrowd, kSpot},
    {"guards' door", odotus_sali::kGuardsDoor, kSpot},
    {"way down", odotus_sali::kWayDown, kExit},
    {"gate", odotus_sali::kGate, kExit},
};

// world/luola.cpp
constexpr Place kLuola[] = {
    {"stone", luola::kStone, kSpot},
    {"camera", luola::kCamera, kSpot},
    {"way back", luola::kWayBack, kExit},
    {"passage", luola::kPassage, kExit},
};

// world/arkisto.cpp
constexpr Place kArkisto[] = {
    {"nerd", arkisto::kNerd, kSpot},
    {"nerd's cup", arkisto::kCup, kSpot},
    {"screen", arkisto::kScreen, kSpot},
    {"archive door", arkisto::kArchiveDoor, kExit},
    {"way back", arkisto::kWayBack, kExit},
};

// By room number.
constexpr auto kLayouts = std::to_array<RoomLayout>({
    {kKartta, false},
    {kPapanTalo, true},
    {kHammasLekuri, true},
    {kBSEntertance, true},
    {kPiha, true},
    {kBackStage, true},
    {kAirport, true},
    {kPortaat, true},
    {kOdotusSali, true},
    {kLuola, true},
    {kArkisto, true},
});
// The table is indexed by room number, so its rows must follow the room numbering. The assert
// catches a room added or removed without a matching row here, but not two rows in the wrong
// order.
static_assert(kLayouts.size() == kRoomCount, "every room needs its layout here");

}  // namespace

// Returns a reference into a constant table that lives for the whole program; its places span
// points at the static arrays above.
const RoomLayout& roomLayout(int room) {
    // Valid rooms run from 0 to 10 for these eleven rows; room 11 or -1 throws out_of_range naming
    // the number, such as "no room 11".
    if (room < 0 || room >= int(kLayouts.size())) throw std::out_of_range("no room " + std::to_string(room));
    return kLayouts[std::size_t(room)];
}

}  // namespace kol::deadend
