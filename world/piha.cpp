// The yard behind the concert hall: a dark corner with somebody's backstage pass.
#include "engine/room_kit.h"
#include "world/layout/piha.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol {

namespace {

using namespace layout::piha;

// Sets HasVaaraPassi to 1 without checking it first, so taking again repeats the same line and
// leaves the flag at 1.
void TakePass(Game& g) {
    WalkAndReach(g);
    storyOf(g.s).HasVaaraPassi = 1;
    g.SetStatus("Hei! Täällähän on jonkun backstagepassi!");
}

void UseOnDarkSpot(Game& g) {
    ChooseItemAndFlash(g);
    g.SetStatus("Emmä haluu käyttää mitään sinne.");
    g.RefreshScreen();
}

void AnswerClickedHotspot(Game& g) {
    AnswerHotspots(g, {
        {.area = kDarkSpot,
         .name = kDarkSpotName,
         .ota = [&] { TakePass(g); },
         .katso = [&] { LookAt(g, "Siellä on pimeää..."); },
         .kayta = [&] { UseOnDarkSpot(g); },
         .puhu = [&] { AnswerAndForgetClick(g, "Emmä nyt sille rupee puhumaan."); }},
    });
}

// Sprites are hidden before the first refresh, so the first screen drawn in the yard shows none.
void SetUpYard(Game& g) {
    StartRoom(g, {.room = kRoomPiha, .background = kBackground, .hero = kHero});
    g.HideSprites();
    g.RefreshScreen();
}

}  // namespace

// The loop never ends by itself; each pass handles events, then a click on the dark spot, then the
// two exits, to the map and to the backstage entrance.
void Piha(Game& g) {
    SetUpYard(g);
    for (;;) {
        g.DoEvents();
        AnswerClickedHotspot(g);
        TestExits(g, {ExitTo(g, kWayToMap, kRoomKartta, kWayToMapName, kWayToMapFloor),
                      ExitTo(g, kStageDoor, kRoomBSEntertance, kStageDoorName, kStageDoorFloor)});
    }
}

}  // namespace kol
