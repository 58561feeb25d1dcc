// Prints what the world places on screen, paths as in the game folder:
//   room_layouts        one line a room picture: name|picture|hero|figures|hotspots|exits, the hero
//                       as x,y,min x,max x,picture@mask ("-" on the map), each figure as
//                       picture@x,y@mask, each spot as label=left,top,right,bottom ("-" for none);
//   room_layouts panel  the panel as picture@mask, then each icon as picture@x,y@mask (the
//                       first of the items that share a cell);
//   room_layouts balloon  the talk balloon as picture@mask;
//   room_layouts bar    the verb bar's picture.
#include <cstdio>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/media_names.h"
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
#include "world/items.h"
#include "world/rooms.h"

namespace {

using namespace kol;
using namespace kol::layout;

// A sprite placed at a fixed point, printed as picture@x,y@mask.
struct Figure {
    media::Sprite sprite;
    Point at;
};

struct Spot {
    SpotName name;
    Rect area;
};

struct Picture {
    const char* name;
    const char* file;
};

// One row per room. Each entry in `pictures` becomes its own output line sharing the room's hero,
// figures and spots. The map has two pictures (day and night), so it prints two lines.
struct Room {
    int number;
    std::span<const Picture> pictures;
    const HeroStart* hero;  // none on the map
    std::span<const Figure> figures;
    std::span<const Spot> hotspots;
    std::span<const Spot> exits;
};

constexpr Picture kKarttaPictures[] = {{"kartta", kartta::kDayPicture}, {"kartta_yo", kartta::kNightPicture}};
constexpr Spot kKarttaExits[] = {{kartta::kHouseName, kartta::kHouse},
                                 {kartta::kDentistName, kartta::kDentist},
                                 {kartta::kYardName, kartta::kYard},
                                 {kartta::kAirportName, kartta::kAirport}};

constexpr Picture kPapanTaloPictures[] = {{"papan_talo", papan_talo::kBackground}};
constexpr Figure kPapanTaloFigures[] = {{papan_talo::kGrandpaFrames[0], papan_talo::kGrandpaSprite},
                                        {papan_talo::kClockFrames[0], papan_talo::kClockSprite}};
constexpr Spot kPapanTaloHotspots[] = {{papan_talo::kGrandpaName, papan_talo::kGrandpa},
                                       {papan_talo::kGrandmaName, papan_talo::kGrandma}};
constexpr Spot kPapanTaloExits[] = {{papan_talo::kWayOutName, papan_talo::kWayOut}};

constexpr Picture kHammasLekuriPictures[] = {{"hammas_lekuri", hammas_lekuri::kBackground}};
constexpr Spot kHammasLekuriHotspots[] = {{hammas_lekuri::kSandraName, hammas_lekuri::kSandra}};
constexpr Spot kHammasLekuriExits[] = {{hammas_lekuri::kDoorName, hammas_lekuri::kDoor}};

constexpr Picture kBSEntertancePictures[] = {{"bs_entertance", bs_entertance::kBackground}};
constexpr Spot kBSEntertanceHotspots[] = {{bs_entertance::kPokeName, bs_entertance::kPoke},
                                          {bs_entertance::kMachineName, bs_entertance::kMachine},
                                          {bs_entertance::kPosterName, bs_entertance::kPoster}};
constexpr Spot kBSEntertanceExits[] = {{bs_entertance::kWayToYardName, bs_entertance::kWayToYard}};

constexpr Picture kPihaPictures[] = {{"piha", piha::kBackground}};
constexpr Spot kPihaHotspots[] = {{piha::kDarkSpotName, piha::kDarkSpot}};
constexpr Spot kPihaExits[] = {{piha::kWayToMapName, piha::kWayToMap}, {piha::kStageDoorName, piha::kStageDoor}};

constexpr Picture kBackStagePictures[] = {{"back_stage", back_stage::kBackground}};
constexpr Spot kBackStageHotspots[] = {{back_stage::kPosterName, back_stage::kPoster},
                                       {back_stage::kAmplifierName, back_stage::kAmplifier},
                                       {back_stage::kGuitarName, back_stage::kGuitar},
                                       {back_stage::kTapePlayerName, back_stage::kTapePlayer}};
constexpr Spot kBackStageExits[] = {{back_stage::kWayOutName, back_stage::kWayOut}};

constexpr Picture kAirportPictures[] = {{"airport", airport::kBackground}};
constexpr Spot kAirportExits[] = {{airport::kStairsName, airport::kStairs},
                                  {airport::kWayToMapName, airport::kWayToMap}};

constexpr Picture kPortaatPictures[] = {{"portaat", portaat::kBackground}};
constexpr Figure kPortaatFigures[] = {{portaat::kMenFrames[0], portaat::kMenSprite}};
constexpr Spot kPortaatHotspots[] = {{portaat::kMenName, portaat::kMen}, {portaat::kWcDoorName, portaat::kWcDoor}};
// The four stair areas share one name. Each is printed as its own label=rect entry.
constexpr Spot kPortaatExits[] = {{portaat::kStairsUpName, portaat::kStairsUp[0]},
                                  {portaat::kStairsUpName, portaat::kStairsUp[1]},
                                  {portaat::kStairsUpName, portaat::kStairsUp[2]},
                                  {portaat::kStairsUpName, portaat::kStairsUp[3]},
                                  {portaat::kWayDownName, portaat::kWayDown},
                                  {portaat::kPhotoBoothName, portaat::kPhotoBooth}};

constexpr Picture kOdotusSaliPictures[] = {{"odotus_sali", odotus_sali::kBackground}};
constexpr Spot kOdotusSaliHotspots[] = {{odotus_sali::kBeltName, odotus_sali::kBelt},
                                        {odotus_sali::kCrowdName, odotus_sali::kCrowd},
                                        {odotus_sali::kGuardsDoorName, odotus_sali::kGuardsDoor}};
constexpr Spot kOdotusSaliExits[] = {{odotus_sali::kWayDownName, odotus_sali::kWayDown},
                                     {odotus_sali::kGateName, odotus_sali::kGate}};

constexpr Picture kLuolaPictures[] = {{"luola", luola::kBackground}};
constexpr Figure kLuolaFigures[] = {{luola::kCameraFrames[0], luola::kCameraSprite},
                                    {luola::kStonePicture, luola::kStoneObject}};
constexpr Spot kLuolaHotspots[] = {{luola::kStoneName, luola::kStone}, {luola::kCameraName, luola::kCamera}};
constexpr Spot kLuolaExits[] = {{luola::kWayBackName, luola::kWayBack}, {luola::kPassageName, luola::kPassage}};

constexpr Picture kArkistoPictures[] = {{"arkisto", arkisto::kBackground}};
constexpr Figure kArkistoFigures[] = {{arkisto::kNerdFrames[0], arkisto::kNerdSprite}};
constexpr Spot kArkistoHotspots[] = {{arkisto::kNerdName, arkisto::kNerd},
                                     {arkisto::kCupName, arkisto::kCup},
                                     {arkisto::kScreenName, arkisto::kScreen}};
constexpr Spot kArkistoExits[] = {{arkisto::kArchiveDoorName, arkisto::kArchiveDoor},
                                  {arkisto::kWayBackName, arkisto::kWayBack}};

// By room number.
constexpr Room kRooms[] = {
    {kRoomKartta, kKarttaPictures, nullptr, {}, {}, kKarttaExits},
    {kRoomPapanTalo, kPapanTaloPictures, &papan_talo::kHero, kPapanTaloFigures, kPapanTaloHotspots, kPapanTaloExits},
    {kRoomHammasLekuri, kHammasLekuriPictures, &hammas_lekuri::kHero, {}, kHammasLekuriHotspots,
     kHammasLekuriExits},
    {kRoomBSEntertance, kBSEntertancePictures, &bs_entertance::kHero, {}, kBSEntertanceHotspots,
     kBSEntertanceExits},
    {kRoomPiha, kPihaPictures, &piha::kHero, {}, kPihaHotspots, kPihaExits},
    {kRoomBackStage, kBackStagePictures, &back_stage::kHero, {}, kBackStageHotspots, kBackStageExits},
    {kRoomAirport, kAirportPictures, &airport::kHero, {}, {}, kAirportExits},
    {kRoomPortaat, kPortaatPictures, &portaat::kHero, kPortaatFigures, kPortaatHotspots, kPortaatExits},
    {kRoomOdotusSali, kOdotusSaliPictures, &odotus_sali::kHero, {}, kOdotusSaliHotspots, kOdotusSaliExits},
    {kRoomLuola, kLuolaPictures, &luola::kHero, kLuolaFigures, kLuolaHotspots, kLuolaExits},
    {kRoomArkisto, kArkistoPictures, &arkisto::kHero, kArkistoFigures, kArkistoHotspots, kArkistoExits},
};

// Evaluated at compile time. It checks that there is exactly one row per kRoomCount and that row n
// is room n, so kRooms can be indexed by room number. Adding a room to world/rooms.h without a
// matching row here stops the build.
constexpr bool everyRoomInItsPlace() {
    if (std::size(kRooms) != kRoomCount) return false;
    for (int room = 0; room < kRoomCount; ++room)
        if (kRooms[room].number != room) return false;
    return true;
}
static_assert(everyRoomInItsPlace(), "one row for each room of world/rooms.h, in the order of their numbers");

// A label the contact sheet splits on neither spaces nor its separators.
std::string label(const SpotName& name) {
    // Replaces spaces, '=' and '|' with '_'. For example, "Poke door" becomes "Poke_door", so the
    // label never breaks the line's fields.
    std::string text = name.text;
    for (char& c : text) c = c == ' ' || c == '=' || c == '|' ? '_' : c;
    return text;
}

// Printed in the order left, top, right, bottom.
std::string rect(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

std::string spots(std::span<const Spot> spots) {
    std::string line;
    for (const Spot& spot : spots) line += (line.empty() ? "" : " ") + label(spot.name) + "=" + rect(spot.area);
    // Entries are separated by spaces. An empty list prints "-", unlike figures(), which prints
    // nothing for a room without figures.
    return line.empty() ? "-" : line;
}

std::string sprite(const media::Sprite& s) { return media::withSlashes(s.picture) + "@" + media::withSlashes(s.mask); }

// A null hero (the map) prints "-". Otherwise the sprite is the first walk frame, turned by
// facesLeft.
std::string hero(const HeroStart* hero) {
    if (!hero) return "-";
    return std::to_string(hero->x) + "," + std::to_string(hero->y) + "," + std::to_string(hero->walkMinX) + "," +
           std::to_string(hero->walkMaxX) + "," + sprite(media::facing(media::kHeroWalk[0], hero->facesLeft));
}

std::string placed(std::string_view picture, Point at, std::string_view mask) {
    return media::withSlashes(picture) + "@" + std::to_string(at.x) + "," + std::to_string(at.y) + "@" +
           media::withSlashes(mask);
}

std::string figures(std::span<const Figure> figures) {
    std::string line;
    for (const Figure& f : figures) line += (line.empty() ? "" : " ") + placed(f.sprite.picture, f.at, f.sprite.mask);
    return line;
}

// Prints the six pipe-separated fields described at the top of the file, one line per room
// picture, in room-number order.
void printRooms() {
    for (const Room& room : kRooms) {
        for (const Picture& picture : room.pictures) {
            std::printf("%s|%s|%s|%s|%s|%s\n", picture.name, media::withSlashes(picture.file).c_str(),
                        hero(room.hero).c_str(), figures(room.figures).c_str(), spots(room.hotspots).c_str(),
                        spots(room.exits).c_str());
        }
    }
}

void printPanel() {
    std::printf("%s\n", sprite(media::kPanel).c_str());
    // Records each icon cell already printed. insert() returns false in .second for a repeated
    // cell, so only the first item in kItems at a given position is listed.
    std::set<std::pair<int, int>> cells;
    for (const ItemRow& row : kItems) {
        if (!cells.insert({row.iconX, row.iconY}).second) continue;
        std::printf("%s\n", placed(row.icon, {row.iconX, row.iconY}, row.mask).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // With no argument the tool prints the rooms. Any extra arguments are ignored.
    const std::string_view what = argc > 1 ? argv[1] : "rooms";
    if (what == "rooms") printRooms();
    else if (what == "panel") printPanel();
    else if (what == "balloon") std::printf("%s\n", sprite(media::kBalloon).c_str());
    else if (what == "bar") std::printf("%s\n", media::withSlashes(media::kVerbBarPicture).c_str());
    else return std::fprintf(stderr, "usage: room_layouts [rooms | panel | balloon | bar]\n"), 2;
    return 0;
}
