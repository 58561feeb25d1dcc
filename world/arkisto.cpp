// The archive: a nerd kept awake by his coffee guards the door behind which lies the CD. The
// hero's decaf, swapped for the nerd's cup, puts him to sleep.
#include "engine/room_kit.h"
#include "world/cut_scenes.h"
#include "world/layout/arkisto.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol {

namespace {

using namespace layout::arkisto;

// The cup stands left of the hero's walking limit, so the walk always ends there, without
// a gesture.
void SwapCoffee(Game& g) {
    GameState& s = g.s;
    g.SetStatus("Jospas mä vaihtaisin sen mun omaan kuppiin...");
    g.TakeWalk();
    s.Walking = 0;
    s.PickUpPending = 0;
    storyOf(s).HasKahvi = 0;
    storyOf(s).NerdAwake = 0;
    g.SetSpriteVisible(1, 0);
    g.SetSpriteVisible(2, 1);
    AnswerAndForgetClick(g, "Kas näin!");
}

void TakeCup(Game& g) {
    GameState& s = g.s;
    if (storyOf(s).TastedDecaf == 0) AnswerAndForgetClick(g, "Siihen tarvittais kyllä kofeiinitonta kahvia...");
    if (storyOf(s).TastedDecaf == 1) SwapCoffee(g);
}

void UseOnCup(Game& g) {
    if (ChooseItemAndRefuse(g) && g.s.SelectedItem == "kahvi") {
        g.SetStatus("Ehkä pitäis ensin hakea toi vanha kuppi pois...");
    }
    g.RefreshScreen();
}

void LookAtNerd(Game& g) {
    const bool awake = storyOf(g.s).NerdAwake == 1;
    LookAt(g, awake ? "Siinä on nörtti joka vartioi arkistoa." : "Siinä on nörtti joka nukkuu sikeästi.");
}

// No item helps with the nerd or the screen.
void AnswerClickedHotspot(Game& g) {
    AnswerHotspots(g, {
        {.area = kNerd,
         .name = kNerdName,
         .ota = [&] { AnswerAndForgetClick(g, "En varmasti!"); },
         .katso = [&] { LookAtNerd(g); },
         .kayta = [&] { RefuseEveryItem(g); },
         .puhu = [&] { AnswerAndForgetClick(g, "Voi olla parempi etten paljasta itseäni puhumalla."); }},
        {.area = kCup,
         .name = kCupName,
         .ota = [&] { TakeCup(g); },
         .katso = [&] { LookAt(g, "Siinä on kahvia jolla nörtti pysyy hereillä."); },
         .kayta = [&] { UseOnCup(g); },
         .puhu = [&] { AnswerAndForgetClick(g, "En mä nyt kahvikupille puhu."); }},
        {.area = kScreen,
         .name = kScreenName,
         .ota = [&] { AnswerAndForgetClick(g, "En mä voi sitä ruutua mukanani kanniskella"); },
         .katso = [&] { LookAt(g, "Sieltä tulee pornoa."); },
         .kayta = [&] { RefuseEveryItem(g); },
         .puhu = [&] { AnswerAndForgetClick(g, "En mä ruudulle puhu."); }},
    });
}

// The door does not look at whether the CD is already taken: every click gives it again.
void TryTheArchiveDoor(Game& g) {
    GameState& s = g.s;
    g.ClearClick();
    if (storyOf(s).NerdAwake == 1) g.SetStatus("En mä voi mennä sinne niin kauan ku toi nörtti on tossa");
    if (storyOf(s).NerdAwake == 0) {
        PlayCutScene(g, CutScene::HaeCd);
        storyOf(s).HasCd = 1;
        s.DayTime = 0;
        g.SetStatus("Kas näin. Nyt mulla on KÅRNin cd!");
    }
}

void LeaveForTheCave(Game& g) {
    g.ClearClick();
    g.SetSpriteVisible(1, 0);
    g.SetSpriteVisible(2, 0);
    g.EnterRoom(kRoomLuola);
}

// Slot 1 holds the nerd awake, slot 2 asleep, on the same spot; NerdAwake shows one of them.
// A slot it does not show keeps the visibility it had.
void PlaceNerd(Game& g) {
    GameState& s = g.s;
    g.SetSprite(1, kNerdFrames);
    if (storyOf(s).NerdAwake == 1) g.SetSpriteVisible(1, 1);
    s.SpriteX[1] = kNerdSprite.x;
    s.SpriteY[1] = kNerdSprite.y;
    g.SetSprite(2, kSleepingNerdFrames);
    if (storyOf(s).NerdAwake == 0) g.SetSpriteVisible(2, 1);
    s.SpriteX[2] = kNerdSprite.x;
    s.SpriteY[2] = kNerdSprite.y;
}

}  // namespace

void Arkisto(Game& g) {
    StartRoom(g, {.room = kRoomArkisto, .background = kBackground, .hero = kHero});
    PlaceNerd(g);
    g.RefreshScreen();

    for (;;) {
        ForgetClickPointAndDoEvents(g);
        AnswerClickedHotspot(g);
        TestExits(g, {
                         {kArchiveDoor, [&] { TryTheArchiveDoor(g); }, kArchiveDoorName},
                         {kWayBack, [&] { LeaveForTheCave(g); }, kWayBackName, kWayBackFloor},
                     });
    }
}

}  // namespace kol
