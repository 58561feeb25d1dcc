// The cave: a stone on the floor and a camera that guards the passage to the archive until
// the stone knocks it out.
#include "engine/room_kit.h"
#include "world/rooms.h"

namespace kol {

namespace {

constexpr Rect kStone{490, 420, 520, 450};
constexpr Rect kCamera{30, 80, 130, 130};
constexpr Rect kWayBack{435, 470, 800, 500};
constexpr Rect kPassage{157, 48, 280, 290};

void TakeStone(Game& g) {
    GameState& s = g.s;
    g.SetStatus("No tän kerran.");
    // Only the walk's own stop plays a gesture here, when the walk reaches the stone.
    g.TakeWalk();
    s.Walking = 0;
    s.PickUpPending = 0;
    s.KiviOnFloor = 0;
    g.RefreshScreen();
    s.HasKivi = 1;
    s.ObjectVisible[1] = 0;
}

// Ota and Puhu leave the click pending; the pass forgets it at its end.
void AnswerStone(Game& g) {
    GameState& s = g.s;
    if (s.Verb == 1 && s.KiviOnFloor == 1) TakeStone(g);
    if (s.Verb == 2) LookAt(g, "Siinä on kivi.");
    if (s.Verb == 3) RefuseEveryItem(g);
    if (s.Verb == 4) g.SetStatus("En mä nyt kiville rupee puhuun!");
}

void ThrowStoneAtCamera(Game& g) {
    GameState& s = g.s;
    g.SetStatus("Hyvä idea!");
    s.CameraWatching = 0;
    g.SetSpriteVisible(1, 0);
    s.HasKivi = 0;
}

void AnswerCamera(Game& g) {
    GameState& s = g.s;
    if (s.Verb == 1 && s.KiviOnFloor == 1) g.SetStatus("En mä yllä sinne asti...");
    if (s.Verb == 2) LookAt(g, "Siellä on valvonta kamera.");
    if (s.Verb == 3) {
        if (ChooseItemAndRefuse(g) && s.SelectedItem == "kivi") ThrowStoneAtCamera(g);
        g.RefreshScreen();
    }
    if (s.Verb == 4) g.SetStatus("Siinä kamerassa ei ole mikrofonia.");
}

void TryThePassage(Game& g) {
    g.ClearClick();
    if (g.s.CameraWatching == 1) {
        g.SetStatus("En mä voi mennä siitä kun toi kamera on tossa.");
    } else {
        g.EnterRoom(kRoomArkisto);
    }
}

void PlaceStoneAndCamera(Game& g) {
    GameState& s = g.s;
    if (s.KiviOnFloor == 1) {
        s.ObjectVisible[1] = 1;
        s.ObjectX[1] = 490;
        s.ObjectY[1] = 420;
        g.LoadPicture(g.floorObjectMasks[1], "objects\\mkivi.bmp");
        g.LoadPicture(g.floorObjectPictures[1], "objects\\kivi.bmp");
    }
    // Frames 1, 2, 3, 2: the camera turns forth and back.
    if (s.CameraWatching == 1) {
        g.SetSprite(1,
                    {"animation\\mkamera1.bmp", "animation\\mkamera2.bmp", "animation\\mkamera3.bmp",
                     "animation\\mkamera2.bmp"},
                    {"animation\\kamera1.bmp", "animation\\kamera2.bmp", "animation\\kamera3.bmp",
                     "animation\\kamera2.bmp"});
        g.SetSpriteVisible(1, 1);
        s.SpriteX[1] = 30;
        s.SpriteY[1] = 80;
    }
}

}  // namespace

void Luola(Game& g) {
    GameState& s = g.s;
    StartRoom(g, {.room = kRoomLuola,
                  .background = "background\\luola.bmp",
                  .heroX = 696,
                  .heroY = 197,
                  .walkMinX = 435,
                  .walkMaxX = 710,
                  .heroFacesLeft = true});
    PlaceStoneAndCamera(g);
    g.RefreshScreen();

    for (;;) {
        s.ClickX = 0;
        s.ClickY = 0;
        g.DoEvents();
        if (g.ClickIn(kStone)) AnswerStone(g);
        if (g.ClickIn(kCamera)) AnswerCamera(g);
        TestExits(g, {
                         ExitTo(g, kWayBack, kRoomOdotusSali),
                         {kPassage, [&] { TryThePassage(g); }},
                     });
    }
}

}  // namespace kol
