// The airport stairs: two men gossiping, the photo booth, a WC door that leads nowhere, the
// stairs up to the waiting hall and the way down to the airport hall.
#include "engine/room_kit.h"
#include "world/rooms.h"

namespace kol {

namespace {

constexpr Rect kMen{374, 123, 545, 348};
constexpr Rect kWcDoor{576, 95, 714, 323};
// The staircase rises to the upper left, one rectangle per flight.
constexpr Rect kStairsUp1{0, 0, 93, 121};
constexpr Rect kStairsUp2{93, 52, 177, 186};
constexpr Rect kStairsUp3{177, 114, 264, 259};
constexpr Rect kStairsUp4{264, 182, 349, 380};
constexpr Rect kWayDown{167, 470, 800, 500};
constexpr Rect kPhotoBooth{0, 176, 99, 498};

constexpr Spoken kGossip[] = {
    {"Toinen mies: Hei arvaa mitä mä kuulin?", 2500},
    {"Ensimmäinen mies: No mitä?", 1800},
    {"Toinen mies: No se korvike bändin keikka soitetaan playbackinä!", 4000},
};

void ListenToMen(Game& g) {
    SayLines(g, kGossip);
    g.s.HeardPlayback = 1;
    g.SetStatus("");
    g.ClearClick();
}

void AnswerMen(Game& g) {
    GameState& s = g.s;
    if (s.Verb == 1) AnswerAndForgetClick(g, "Ei mun tartte noilta ottaa mitään.");
    if (s.Verb == 2) LookAt(g, "Siinä on kaksimiestä jotka juttelevat jostakin...");
    if (s.Verb == 3) RefuseEveryItem(g);
    if (s.Verb == 4) ListenToMen(g);
}

void UsePhotoBooth(Game& g) {
    GameState& s = g.s;
    g.ClearClick();
    if (s.HasKolikko == 1) {
        g.cutScenes.PhotoDemo();
        s.HasValokuva = 1;
        s.HasKolikko = 0;
        g.SetPointer(Cursor::Default);
    } else {
        g.SetStatus("Valokuvat maksaa viisi markkaa, eikä mulla ole...");
    }
}

}  // namespace

void Portaat(Game& g) {
    GameState& s = g.s;
    StartRoom(g, {.room = kRoomPortaat,
                  .background = "background\\portaat.bmp",
                  .heroX = 684,
                  .heroY = 222,
                  .walkMinX = 114,
                  .walkMaxX = 710});
    g.SetSprite(1, {"animation\\mtalk.bmp", "animation\\mtalk.bmp", "animation\\mtalk.bmp", "animation\\mtalk.bmp"},
                {"animation\\talk1.bmp", "animation\\talk2.bmp", "animation\\talk3.bmp", "animation\\talk4.bmp"});
    g.SetSpriteVisible(1, 1);
    s.SpriteX[1] = 371;
    s.SpriteY[1] = 101;
    g.RefreshScreen();

    for (;;) {
        g.DoEvents();
        if (g.ClickIn(kMen)) AnswerMen(g);
        TestExits(g, {
                         {kWcDoor, [&] { g.ClearClick(); g.WC(); }},
                         ExitTo(g, kStairsUp1, kRoomOdotusSali),
                         ExitTo(g, kStairsUp2, kRoomOdotusSali),
                         ExitTo(g, kStairsUp3, kRoomOdotusSali),
                         ExitTo(g, kStairsUp4, kRoomOdotusSali),
                         ExitTo(g, kWayDown, kRoomAirport),
                         {kPhotoBooth, [&] { UsePhotoBooth(g); }},
                     });
    }
}

}  // namespace kol
