// The generated room pictures agree with the rooms' hotspots (world/layout/): what the
// generator draws at a hotspot lies inside the hotspot's rectangle, and no side of the
// rectangle lies far from the drawing. A drawing is told from what surrounds it by a few
// colours of its own: around its hotspot they appear nowhere else. The animated figures are
// sprites, checked against their hotspots in media_sprites_test.cpp. The exits all wear one
// marking of their own colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/screen/bmp_decoder.h"
#include "platform/files/media_index.h"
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

namespace {

namespace fs = std::filesystem;
using namespace kol::layout;
using kol::Pixel;
using kol::Rect;
using kol::Surface;

// Around a hotspot, as far as kMargin, its drawing's own colours appear only on the drawing;
// each side of the hotspot lies within kReach of the drawing (a side on the picture's edge
// may run on). A pixel within kTolerance of an own colour in each channel counts as one, and
// a drawing shows at least kEnough of them.
constexpr int kMargin = 48;
constexpr int kReach = 40;
constexpr int kTolerance = 2;
constexpr int kEnough = 20;

struct DrawnHotspot {
    const char* name;
    const char* picture;  // as the room loads it
    Rect area;
    std::vector<Pixel> ownColours;
};

std::ostream& operator<<(std::ostream& os, const DrawnHotspot& hotspot) { return os << hotspot.name; }

const std::vector<DrawnHotspot> kDrawnHotspots = {
    {"PapanTaloGrandma", papan_talo::kBackground, papan_talo::kGrandma, {0x221826, 0x492F28}},
    {"PapanTaloWayOut", papan_talo::kBackground, papan_talo::kWayOut, {0xFFBF33}},
    {"KarttaByDayHouse", kartta::kDayPicture, kartta::kHouse, {0xFFFFFF, 0xB23A2A}},
    {"KarttaByDayDentist", kartta::kDayPicture, kartta::kDentist, {0xF4F4F0, 0x3FA0A8, 0x9C999C}},
    {"KarttaByDayYard", kartta::kDayPicture, kartta::kYard, {0x6D6D73, 0x8A4A9A}},
    {"KarttaByDayAirport", kartta::kDayPicture, kartta::kAirport, {0xC0C3C9, 0x5A1A10}},
    {"KarttaByNightHouse", kartta::kNightPicture, kartta::kHouse, {0x492D1E, 0x41261C}},
    {"KarttaByNightDentist", kartta::kNightPicture, kartta::kDentist, {0x4D5574, 0x0F2F54}},
    {"KarttaByNightYard", kartta::kNightPicture, kartta::kYard, {0x212949, 0x3A2A4A, 0x191F3B}},
    {"KarttaByNightAirport", kartta::kNightPicture, kartta::kAirport, {0x3F4A77, 0x0A194D}},
    {"HammasLekuriSandra", hammas_lekuri::kBackground, hammas_lekuri::kSandra, {0xF0CD59, 0xB97790}},
    {"HammasLekuriDoor", hammas_lekuri::kBackground, hammas_lekuri::kDoor, {0xFFBF33}},
    {"BSEntertancePoke", bs_entertance::kBackground, bs_entertance::kPoke, {0x7F443B, 0x904B3E, 0xCF9C78}},
    {"BSEntertanceMachine", bs_entertance::kBackground, bs_entertance::kMachine, {0x421822, 0xC82A32}},
    {"BSEntertancePoster", bs_entertance::kBackground, bs_entertance::kPoster, {0xD0182C, 0xF183AA, 0xFEB4CD}},
    {"BSEntertanceWayToYard", bs_entertance::kBackground, bs_entertance::kWayToYard, {0xFFBF33}},
    {"PihaDarkSpot", piha::kBackground, piha::kDarkSpot, {0x121017, 0x414148}},
    {"PihaStageDoor", piha::kBackground, piha::kStageDoor, {0xFFBF33}},
    {"PihaWayToMap", piha::kBackground, piha::kWayToMap, {0xFFBF33}},
    {"BackStagePoster", back_stage::kBackground, back_stage::kPoster, {0x2F1A20, 0xFECA3E, 0xF39357}},
    {"BackStageAmplifier", back_stage::kBackground, back_stage::kAmplifier, {0xE8D8B0, 0x4F4644}},
    {"BackStageGuitar", back_stage::kBackground, back_stage::kGuitar, {0x8A5A2A, 0xC87422}},
    {"BackStageTapePlayer", back_stage::kBackground, back_stage::kTapePlayer, {0x26212B, 0x583921, 0x9599A2, 0x885933}},
    {"BackStageWayOut", back_stage::kBackground, back_stage::kWayOut, {0xFFBF33}},
    {"AirportStairs", airport::kBackground, airport::kStairs, {0xFFBF33}},
    {"AirportWayToMap", airport::kBackground, airport::kWayToMap, {0xFFBF33}},
    {"PortaatWcDoor", portaat::kBackground, portaat::kWcDoor, {0x8D929E, 0xF8F8F8, 0xB6BECA}},
    {"PortaatWayDown", portaat::kBackground, portaat::kWayDown, {0xFFBF33}},
    {"PortaatPhotoBooth", portaat::kBackground, portaat::kPhotoBooth, {0xDBB034, 0xAF312D, 0x34312E}},
    {"OdotusSaliBelt", odotus_sali::kBackground, odotus_sali::kBelt, {0x211D26, 0x19191F, 0x2D69A6}},
    {"OdotusSaliCrowd", odotus_sali::kBackground, odotus_sali::kCrowd, {0x7B4B2C, 0x758EA8, 0x894A2A, 0xD98136}},
    {"OdotusSaliGuardsDoor", odotus_sali::kBackground, odotus_sali::kGuardsDoor, {0x323C4E}},
    {"OdotusSaliWayDown", odotus_sali::kBackground, odotus_sali::kWayDown, {0xFFBF33}},
    {"OdotusSaliGate", odotus_sali::kBackground, odotus_sali::kGate, {0x868B96, 0x1C4991, 0x5A677A}},
    {"LuolaWayBack", luola::kBackground, luola::kWayBack, {0xFFBF33}},
    {"LuolaPassage", luola::kBackground, luola::kPassage, {0xFFBF33}},
    {"ArkistoCup", arkisto::kBackground, arkisto::kCup, {0x5A3420, 0xFFFFFF, 0xE4E6E3}},
    {"ArkistoScreen", arkisto::kBackground, arkisto::kScreen, {0x7A2A5A, 0x30323A}},
    {"ArkistoArchiveDoor", arkisto::kBackground, arkisto::kArchiveDoor, {0xFFD23A, 0x8D742D}},
    {"ArkistoWayBack", arkisto::kBackground, arkisto::kWayBack, {0xFFBF33}},
};

fs::path gameDir() {
    if (const char* dir = std::getenv("KOL_GAME_DIR")) return dir;
    return KOL_GAME_DIR;
}

Surface loadRoomPicture(const std::string& gamePath) {
    Surface picture;
    std::string reason;
    kol::MediaIndex media(gameDir());
    if (!kol::loadBmpFile(media.resolve(gamePath), picture, reason)) ADD_FAILURE() << gamePath << ": " << reason;
    return picture;
}

// Two colours alike differ by at most this much as numbers 0xRRGGBB.
constexpr Pixel kReachOfAlike = (kTolerance << 16) | (kTolerance << 8) | kTolerance;

bool alike(Pixel a, Pixel b) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > kTolerance) return false;
    }
    return true;
}

// The hotspot with its margin, within the picture; right and bottom are the last pixels in.
Rect surroundings(const Rect& area, const Surface& picture) {
    return {std::max(0, area.left - kMargin), std::max(0, area.top - kMargin),
            std::min(picture.width - 1, area.right + kMargin), std::min(picture.height - 1, area.bottom + kMargin)};
}

// Where the hotspot's own colours appear around it.
struct Drawing {
    int inside = 0;
    Rect bounds{1 << 20, 1 << 20, -1, -1};  // of the pixels inside
    int outside = 0;
    int firstOutsideX = -1, firstOutsideY = -1;
};

Drawing findDrawing(const Surface& picture, const DrawnHotspot& hotspot) {
    const Rect around = surroundings(hotspot.area, picture);
    const auto own = [&](Pixel p) {
        return std::any_of(hotspot.ownColours.begin(), hotspot.ownColours.end(), [&](Pixel c) { return alike(p, c); });
    };
    Drawing d;
    for (int y = around.top; y <= around.bottom; ++y) {
        for (int x = around.left; x <= around.right; ++x) {
            if (!own(picture.at(x, y))) continue;
            if (hotspot.area.contains(x, y)) {
                ++d.inside;
                d.bounds = {std::min(d.bounds.left, x), std::min(d.bounds.top, y), std::max(d.bounds.right, x),
                            std::max(d.bounds.bottom, y)};
            } else if (d.outside++ == 0) {
                d.firstOutsideX = x, d.firstOutsideY = y;
            }
        }
    }
    return d;
}

// For a failure's message: the colours the picture now shows only inside the hotspot, the
// most used first, to choose the row's own colours from.
std::string coloursOfItsOwnNow(const Surface& picture, const Rect& area) {
    const Rect around = surroundings(area, picture);
    std::set<Pixel> outside;
    std::map<Pixel, int> inside;
    for (int y = around.top; y <= around.bottom; ++y) {
        for (int x = around.left; x <= around.right; ++x) {
            if (area.contains(x, y)) ++inside[picture.at(x, y)];
            else outside.insert(picture.at(x, y));
        }
    }
    const auto seenOutside = [&](Pixel colour) {
        const auto from = outside.lower_bound(colour > kReachOfAlike ? colour - kReachOfAlike : 0);
        const auto to = outside.upper_bound(colour + kReachOfAlike);
        return std::any_of(from, to, [&](Pixel p) { return alike(p, colour); });
    };
    std::vector<std::pair<int, Pixel>> own;
    for (const auto& [colour, count] : inside) {
        if (count >= kEnough && !seenOutside(colour)) own.emplace_back(count, colour);
    }
    std::sort(own.rbegin(), own.rend());
    std::ostringstream text;
    text << "; colours of its own inside the hotspot now:" << std::hex << std::uppercase;
    for (std::size_t i = 0; i < own.size() && i < 6; ++i) text << " 0x" << own[i].second;
    if (own.empty()) text << " none";
    return text.str();
}

class HotspotDrawings : public ::testing::TestWithParam<DrawnHotspot> {};

TEST_P(HotspotDrawings, LieInsideTheirHotspotsAndReachEachSide) {
    const DrawnHotspot& hotspot = GetParam();
    const Rect& area = hotspot.area;
    const Surface picture = loadRoomPicture(hotspot.picture);
    ASSERT_FALSE(picture.empty());
    const Drawing d = findDrawing(picture, hotspot);
    const auto hint = [&] { return coloursOfItsOwnNow(picture, area); };
    EXPECT_EQ(d.outside, 0) << "the drawing runs out of its hotspot, first at " << d.firstOutsideX << ","
                            << d.firstOutsideY << hint();
    ASSERT_GE(d.inside, kEnough) << "too little of the drawing found" << hint();
    const struct {
        const char* name;
        bool onPictureEdge;
        int gap;  // between the side and the drawing
    } sides[] = {
        {"left", area.left <= 0, d.bounds.left - area.left},
        {"top", area.top <= 0, d.bounds.top - area.top},
        {"right", area.right >= picture.width, area.right - d.bounds.right},
        {"bottom", area.bottom >= picture.height, area.bottom - d.bounds.bottom},
    };
    for (const auto& side : sides) {
        if (side.onPictureEdge) continue;
        EXPECT_LE(side.gap, kReach) << side.name << " side" << hint();
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, HotspotDrawings, ::testing::ValuesIn(kDrawnHotspots),
                         [](const ::testing::TestParamInfo<DrawnHotspot>& info) { return info.param.name; });

// Every way out of every room wears the same golden marking, and nothing else in a room does.
constexpr Pixel kExitGold = 0xFFBF33;

struct RoomExits {
    const char* picture;
    std::vector<Rect> exits;
};

const std::vector<RoomExits> kRoomExits = {
    {papan_talo::kBackground, {papan_talo::kWayOut}},
    {piha::kBackground, {piha::kWayToMap, piha::kStageDoor}},
    {hammas_lekuri::kBackground, {hammas_lekuri::kDoor}},
    {bs_entertance::kBackground, {bs_entertance::kWayToYard}},
    {back_stage::kBackground, {back_stage::kWayOut}},
    {airport::kBackground, {airport::kStairs, airport::kWayToMap}},
    {portaat::kBackground,
     {portaat::kStairsUp[0], portaat::kStairsUp[1], portaat::kStairsUp[2], portaat::kStairsUp[3], portaat::kWayDown}},
    {odotus_sali::kBackground, {odotus_sali::kWayDown}},
    {luola::kBackground, {luola::kWayBack, luola::kPassage}},
    {arkisto::kBackground, {arkisto::kWayBack}},
};

TEST(RoomExits, AreMarkedInTheExitGoldWhichNothingElseWears) {
    for (const RoomExits& room : kRoomExits) {
        SCOPED_TRACE(room.picture);
        const Surface picture = loadRoomPicture(room.picture);
        if (picture.empty()) continue;
        std::vector<int> marked(room.exits.size(), 0);
        int elsewhere = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (!alike(picture.at(x, y), kExitGold)) continue;
                // Two flights of a staircase touch: their shared edge lies inside the exit.
                bool inExit = false;
                for (std::size_t i = 0; i < room.exits.size(); ++i) {
                    const Rect& e = room.exits[i];
                    inExit = inExit || (e.left <= x && x <= e.right && e.top <= y && y <= e.bottom);
                    marked[i] += e.contains(x, y);
                }
                elsewhere += !inExit;
            }
        }
        EXPECT_EQ(elsewhere, 0) << "exit gold outside the exits";
        for (std::size_t i = 0; i < marked.size(); ++i) EXPECT_GE(marked[i], kEnough) << "exit " << i << " unmarked";
    }
}

}  // namespace
