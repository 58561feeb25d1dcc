// The cave: a stone on the floor and a camera that guards the passage to the archive until
// the stone knocks it out.
#include "engine/room_kit.h"
#include "world/layout/luola.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol {

namespace {

using namespace layout::luola;

void TakeStone(Game& g) {
    GameState& s = g.s;
    g.SetStatus("No tän kerran.");
    // Only the walk's own stop plays a gesture here, when the walk reaches the stone.
    g.TakeWalk();
    s.Walking = 0;
    s.PickUpPending = 0;
    storyOf(s).KiviOnFloor = 0;
    g.RefreshScreen();
    storyOf(s).HasKivi = 1;
    s.ObjectVisible[1] = 0;
}

void ThrowStoneAtCamera(Game& g) {
    GameState& s = g.s;
    g.SetStatus("Hyvä idea!");
    storyOf(s).CameraWatching = 0;
    g.SetSpriteVisible(1, 0);
    storyOf(s).HasKivi = 0;
}

void UseOnCamera(Game& g) {
    if (ChooseItemAndRefuse(g) && g.s.SelectedItem == "kivi") ThrowStoneAtCamera(g);
    g.RefreshScreen();
}

// Ota and Puhu leave the click pending; the pass forgets it at its end. Once the stone is
// taken, Ota gets no answer from either.
void AnswerClickedHotspot(Game& g) {
    const GameState& s = g.s;
    AnswerHotspots(g, {
        {.area = kStone,
         .name = kStoneName,
         .ota = [&] { if (storyOf(s).KiviOnFloor == 1) TakeStone(g); },
         .katso = [&] { LookAt(g, "Siinä on kivi."); },
         .kayta = [&] { RefuseEveryItem(g); },
         .puhu = [&] { g.SetStatus("En mä nyt kiville rupee puhuun!"); }},
        {.area = kCamera,
         .name = kCameraName,
         .ota = [&] { if (storyOf(s).KiviOnFloor == 1) g.SetStatus("En mä yllä sinne asti..."); },
         .katso = [&] { LookAt(g, "Siellä on valvonta kamera."); },
         .kayta = [&] { UseOnCamera(g); },
         .puhu = [&] { g.SetStatus("Siinä kamerassa ei ole mikrofonia."); }},
    });
}

void TryThePassage(Game& g) {
    g.ClearClick();
    if (storyOf(g.s).CameraWatching == 1) {
        g.SetStatus("En mä voi mennä siitä kun toi kamera on tossa.");
    } else {
        g.EnterRoom(kRoomArkisto);
    }
}

void PlaceStoneAndCamera(Game& g) {
    GameState& s = g.s;
    if (storyOf(s).KiviOnFloor == 1) {
        s.ObjectVisible[1] = 1;
        s.ObjectX[1] = kStoneObject.x;
        s.ObjectY[1] = kStoneObject.y;
        g.LoadPicture(g.floorObjectMasks[1], kStonePicture.mask);
        g.LoadPicture(g.floorObjectPictures[1], kStonePicture.picture);
    }
    if (storyOf(s).CameraWatching == 1) {
        g.SetSprite(1, kCameraFrames);
        g.SetSpriteVisible(1, 1);
        s.SpriteX[1] = kCameraSprite.x;
        s.SpriteY[1] = kCameraSprite.y;
    }
}

}  // namespace

void Luola(Game& g) {
    StartRoom(g, {.room = kRoomLuola, .background = kBackground, .hero = kHero});
    PlaceStoneAndCamera(g);
    g.RefreshScreen();

    for (;;) {
        ForgetClickPointAndDoEvents(g);
        AnswerClickedHotspot(g);
        TestExits(g, {
                         ExitTo(g, kWayBack, kRoomOdotusSali, kWayBackName, kWayBackFloor),
                         {kPassage, [&] { TryThePassage(g); }, kPassageName},
                     });
    }
}

}  // namespace kol
