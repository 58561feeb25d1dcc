// The airport hall: a passage between the town map and the stairs.
#include "engine/room_kit.h"
#include "world/rooms.h"

namespace kol {

namespace {
constexpr Rect kStairs{188, 138, 408, 406};
constexpr Rect kBottomStrip{0, 470, 800, 500};
}  // namespace

void Airport(Game& g) {
    GameState& s = g.s;
    g.SetSpriteVisible(1, 0);
    g.LoadPicture(g.roomPicture, "background\\airport.bmp");
    g.LoadHeroPicture("ANIM\\m0.BMP", "ANIM\\0.BMP");
    s.HeroVisible = 1;
    s.CurrentRoom = kRoomAirport;
    s.HeroX = 10;
    s.HeroY = 220;
    s.WalkMaxX = 488;
    s.WalkMinX = 0;
    g.HideObjects();
    g.RefreshScreen();

    for (;;) {
        s.ClickX = 0;
        s.ClickY = 0;
        g.DoEvents();
        TestExits(g, {
                         {kStairs, [&] { g.ClearClick(); g.EnterRoom(kRoomPortaat); }},
                         {kBottomStrip, [&] { g.ClearClick(); g.EnterRoom(kRoomKartta); }},
                     });
    }
}

}  // namespace kol
