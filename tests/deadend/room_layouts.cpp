#include "tests/deadend/room_layouts.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kol::deadend {

namespace {

constexpr PlaceKind kSpot = PlaceKind::Hotspot;
constexpr PlaceKind kTalker = PlaceKind::DialogueHotspot;
constexpr PlaceKind kExit = PlaceKind::Exit;

// world/kartta.cpp: once grandpa has sent the hero off, the house is no destination and a
// click on it must change nothing.
constexpr Place kKartta[] = {
    {"house", {430, 307, 507, 366}, kExit},
    {"dentist", {285, 210, 368, 285}, kExit},
    {"yard", {300, 408, 593, 572}, kExit},
    {"airport", {25, 129, 245, 247}, kExit},
};

// world/papan_talo.cpp
constexpr Place kPapanTalo[] = {
    {"grandpa", {520, 260, 690, 470}, kTalker},
    {"grandma", {448, 203, 518, 396}, kTalker},
    {"way out", {10, 164, 140, 405}, kExit},
};

// world/hammas_lekuri.cpp
constexpr Place kHammasLekuri[] = {
    {"Sandra", {249, 180, 323, 297}, kTalker},
    {"door", {738, 213, 788, 473}, kExit},
};

// world/bs_entertance.cpp
constexpr Place kBSEntertance[] = {
    {"Poke", {313, 81, 527, 376}, kTalker},
    {"Cola machine", {30, 172, 160, 422}, kSpot},
    {"poster", {536, 196, 597, 289}, kSpot},
    {"way to the yard", {0, 460, 800, 500}, kExit},
};

// world/piha.cpp
constexpr Place kPiha[] = {
    {"dark spot", {200, 259, 282, 356}, kSpot},
    {"way to the map", {0, 450, 800, 500}, kExit},
    {"stage door", {323, 86, 515, 334}, kExit},
};

// world/back_stage.cpp
constexpr Place kBackStage[] = {
    {"poster", {217, 97, 349, 258}, kSpot},
    {"amplifier", {197, 280, 367, 394}, kSpot},
    {"guitar", {397, 240, 445, 396}, kSpot},
    {"tape player", {560, 279, 640, 425}, kSpot},
    {"way out", {0, 0, 30, 500}, kExit},
};

// world/airport.cpp
constexpr Place kAirport[] = {
    {"stairs", {188, 138, 408, 406}, kExit},
    {"way to the map", {0, 470, 800, 500}, kExit},
};

// world/portaat.cpp: the WC door leads nowhere; the four flights all lead up.
constexpr Place kPortaat[] = {
    {"two men", {374, 123, 545, 348}, kSpot},
    {"WC door", {576, 95, 714, 323}, kExit},
    {"stairs up 1", {0, 0, 93, 121}, kExit},
    {"stairs up 2", {93, 52, 177, 186}, kExit},
    {"stairs up 3", {177, 114, 264, 259}, kExit},
    {"stairs up 4", {264, 182, 349, 380}, kExit},
    {"way down", {167, 470, 800, 500}, kExit},
    {"photo booth", {0, 176, 99, 498}, kExit},
};

// world/odotus_sali.cpp
constexpr Place kOdotusSali[] = {
    {"luggage belt", {507, 212, 800, 293}, kSpot},
    {"crowd", {0, 30, 363, 132}, kSpot},
    {"guards' door", {469, 71, 537, 180}, kSpot},
    {"way down", {689, 300, 800, 500}, kExit},
    {"gate", {636, 58, 764, 180}, kExit},
};

// world/luola.cpp
constexpr Place kLuola[] = {
    {"stone", {490, 420, 520, 450}, kSpot},
    {"camera", {30, 80, 130, 130}, kSpot},
    {"way back", {435, 470, 800, 500}, kExit},
    {"passage", {157, 48, 280, 290}, kExit},
};

// world/arkisto.cpp
constexpr Place kArkisto[] = {
    {"nerd", {195, 165, 315, 450}, kSpot},
    {"nerd's cup", {385, 330, 421, 377}, kSpot},
    {"screen", {352, 76, 391, 126}, kSpot},
    {"archive door", {425, 62, 600, 330}, kExit},
    {"way back", {760, 0, 800, 500}, kExit},
};

// By room number.
const std::array<RoomLayout, 11> kLayouts = {{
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
}};

}  // namespace

const RoomLayout& roomLayout(int room) {
    if (room < 0 || room >= int(kLayouts.size())) throw std::out_of_range("no room " + std::to_string(room));
    return kLayouts[std::size_t(room)];
}

}  // namespace kol::deadend
