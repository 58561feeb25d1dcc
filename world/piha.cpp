// The yard behind the concert hall: a dark corner with somebody's backstage pass.
#include "engine/room_kit.h"
#include "world/rooms.h"

namespace kol {

namespace {

constexpr Rect kDarkSpot{200, 259, 282, 356};
constexpr Rect kBottomStrip{0, 450, 800, 500};
constexpr Rect kDoor{323, 86, 515, 334};

void TakePass(Game& g) {
    WalkAndReach(g);
    g.s.HasVaaraPassi = 1;
    g.SetStatus("Hei! Täällähän on jonkun backstagepassi!");
}

void UseOnDarkSpot(Game& g) {
    ChooseItemAndFlash(g);
    g.SetStatus("Emmä haluu käyttää mitään sinne.");
    g.RefreshScreen();
}

void DarkSpot(Game& g) {
    RespondToVerb(g, {
                         .ota = [&] { TakePass(g); },
                         .katso = [&] { LookAt(g, "Siellä on pimeää..."); },
                         .kayta = [&] { UseOnDarkSpot(g); },
                         .puhu = [&] { AnswerAndForgetClick(g, "Emmä nyt sille rupee puhumaan."); },
                     });
}

void SetUpYard(Game& g) {
    StartRoom(g, {.room = kRoomPiha,
                  .background = "background\\piha.bmp",
                  .heroX = 700,
                  .heroY = 205,
                  .walkMinX = 248,
                  .walkMaxX = 710});
    g.HideSprites();
    g.RefreshScreen();
}

}  // namespace

void Piha(Game& g) {
    SetUpYard(g);
    for (;;) {
        g.DoEvents();
        if (g.ClickIn(kDarkSpot)) DarkSpot(g);
        TestExits(g, {ExitTo(g, kBottomStrip, kRoomKartta), ExitTo(g, kDoor, kRoomBSEntertance)});
    }
}

}  // namespace kol
