// The town map: four destinations and nothing else; no hero, no bar.
#include "engine/room_kit.h"
#include "world/layout/kartta.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol {

namespace {

using namespace layout::kartta;

// Holds no point: the house once grandpa has sent the hero off.
constexpr Rect kNowhere{0, 0, 0, 0};

[[noreturn]] void GoTo(Game& g, int room) {
    g.ShowBar(true);
    g.ClearClick();
    g.EnterRoom(room);
}

void SetUpMap(Game& g) {
    GameState& s = g.s;
    s.CurrentRoom = kRoomKartta;
    g.SetStatus("Oikealla napilla liikutaan ja vasemmalla valitan toiminto ja kohde.", LineKind::Prompt);
    g.LoadPicture(g.roomPicture, s.DayTime == 1 ? kDayPicture : kNightPicture);
    g.HideSprites();
    s.HeroVisible = 0;
    g.ShowBar(false);
    g.RefreshScreen();
    g.ClearClick();
}

}  // namespace

void Kartta(Game& g) {
    SetUpMap(g);
    for (;;) {
        g.ShowBar(false);
        g.DoEvents();
        const Rect& house = storyOf(g.s).SentToLibrary == 0 ? kHouse : kNowhere;
        TestExits(g, {
                         {house, [&] { GoTo(g, kRoomPapanTalo); }, kHouseName},
                         {kDentist, [&] { GoTo(g, kRoomHammasLekuri); }, kDentistName},
                         {kYard, [&] { GoTo(g, kRoomPiha); }, kYardName},
                         {kAirport, [&] { GoTo(g, kRoomAirport); }, kAirportName},
                     });
    }
}

}  // namespace kol
