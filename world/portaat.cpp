// The airport stairs: two men gossiping, the photo booth, a WC door the hero has no need of,
// the stairs up to the waiting hall and the way down to the airport hall.
#include "engine/room_kit.h"
#include "world/cut_scenes.h"
#include "world/layout/portaat.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol {

namespace {

using namespace layout::portaat;

constexpr Spoken kGossip[] = {
    {"Toinen mies: Hei arvaa mitä mä kuulin?", 2500},
    {"Ensimmäinen mies: No mitä?", 1800},
    {"Toinen mies: No se korvike bändin keikka soitetaan playbackinä!", 4000},
};

// The gossip is the only place that sets HeardPlayback; the status is emptied and the click
// cleared so the lines are not started again on the next pass.
void ListenToMen(Game& g) {
    SayLines(g, kGossip);
    storyOf(g.s).HeardPlayback = 1;
    g.SetStatus("");
    g.ClearClick();
}

// Whatever the hero tries with the WC door, he says he does not need to go.
constexpr const char* kNoNeedLine = "Ei mul oo nyt hätä.";

void AnswerClickedHotspot(Game& g) {
    AnswerHotspots(g, {
        {.area = kMen,
         .name = kMenName,
         .ota = [&] { AnswerAndForgetClick(g, "Ei mun tartte noilta ottaa mitään."); },
         .katso = [&] { LookAt(g, "Siinä on kaksimiestä jotka juttelevat jostakin..."); },
         .kayta = [&] { RefuseEveryItem(g); },
         .puhu = [&] { ListenToMen(g); }},
        {.area = kWcDoor,
         .name = kWcDoorName,
         .ota = [&] { RefuseTake(g, kNoNeedLine); },
         .katso = [&] { LookAt(g, kNoNeedLine); },
         .kayta =
             [&] {
                 // An item is still chosen and flashed as for any use, but the answer does not
                 // depend on it: it is always the same refusal.
                 ChooseItemAndFlash(g);
                 AnswerAndForgetClick(g, kNoNeedLine);
             },
         .puhu = [&] { AnswerAndForgetClick(g, kNoNeedLine); }},
    });
}

// The click is cleared before the coin is checked, so both branches consume it; only HasKolikko ==
// 1 counts as having a coin, and any other value gets the price line.
void UsePhotoBooth(Game& g) {
    GameState& s = g.s;
    g.ClearClick();
    if (storyOf(s).HasKolikko == 1) {
        PlayCutScene(g, CutScene::PhotoDemo);
        // Example: with HasKolikko 1, one use leaves HasValokuva 1 and HasKolikko 0, so a second
        // use gets the price line and no second photo.
        storyOf(s).HasValokuva = 1;
        storyOf(s).HasKolikko = 0;
        g.SetPointer(Cursor::Default);
        g.SetStatus("Siinä meni vitonen, mutta kuvista tuli hienot!");
    } else {
        g.SetStatus("Valokuvat maksaa viisi markkaa, eikä mulla ole...");
    }
}

}  // namespace

void Portaat(Game& g) {
    GameState& s = g.s;
    StartRoom(g, {.room = kRoomPortaat, .background = kBackground, .hero = kHero});
    // The men are drawn as sprite 1 at kMenSprite's position and are placed before the first
    // refresh so that they appear with the room.
    g.SetSprite(1, kMenFrames);
    g.SetSpriteVisible(1, 1);
    s.SpriteX[1] = kMenSprite.x;
    s.SpriteY[1] = kMenSprite.y;
    g.RefreshScreen();

    for (;;) {
        g.DoEvents();
        AnswerClickedHotspot(g);
        // The four kStairsUp areas all lead to the waiting hall; the photo booth has no hotspot
        // entry and is answered here, through its own action.
        TestExits(g, {
                         ExitTo(g, kStairsUp[0], kRoomOdotusSali, kStairsUpName, kStairsUpFloor),
                         ExitTo(g, kStairsUp[1], kRoomOdotusSali, kStairsUpName, kStairsUpFloor),
                         ExitTo(g, kStairsUp[2], kRoomOdotusSali, kStairsUpName, kStairsUpFloor),
                         ExitTo(g, kStairsUp[3], kRoomOdotusSali, kStairsUpName, kStairsUpFloor),
                         ExitTo(g, kWayDown, kRoomAirport, kWayDownName, kWayDownFloor),
                         {kPhotoBooth, [&] { UsePhotoBooth(g); }, kPhotoBoothName},
                     });
    }
}

}  // namespace kol
