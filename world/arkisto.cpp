// The archive: a nerd kept awake by his coffee guards the door behind which lies the CD. The
// hero's decaf, swapped for the nerd's cup, puts him to sleep.
#include "engine/room_kit.h"
#include "world/rooms.h"

namespace kol {

namespace {

constexpr Rect kCup{385, 330, 421, 377};
constexpr Rect kArchiveDoor{425, 62, 600, 330};
constexpr Rect kWayBack{760, 0, 800, 500};

constexpr int kNerdX = 229;
constexpr int kNerdY = 235;

// The nerd and the screen answer each verb with a line; no item helps with either.
struct Spot {
    Rect area;
    const char* take;
    const char* lookAwake;  // while the nerd is awake
    const char* lookAsleep;
    const char* talk;
};

constexpr Spot kNerd{{195, 165, 315, 450},
                     "En varmasti!",
                     "Siinä on nörtti joka vartioi arkistoa.",
                     "Siinä on nörtti joka nukkuu sikeästi.",
                     "Voi olla parempi etten paljasta itseäni puhumalla."};
constexpr Spot kScreen{{352, 76, 391, 126},
                       "En mä voi sitä ruutua mukanani kanniskella",
                       "Sieltä tulee pornoa.",
                       "Sieltä tulee pornoa.",
                       "En mä ruudulle puhu."};

void AnswerSpot(Game& g, const Spot& spot) {
    GameState& s = g.s;
    if (s.Verb == 1) AnswerAndForgetClick(g, spot.take);
    if (s.Verb == 2) LookAt(g, s.NerdAwake == 1 ? spot.lookAwake : spot.lookAsleep);
    if (s.Verb == 3) RefuseEveryItem(g);
    if (s.Verb == 4) AnswerAndForgetClick(g, spot.talk);
}

// The cup stands left of the hero's walking limit, so the walk always ends there, without
// a gesture.
void SwapCoffee(Game& g) {
    GameState& s = g.s;
    g.SetStatus("Jospas mä vaihtaisin sen mun omaan kuppiin...");
    g.TakeWalk();
    s.Walking = 0;
    s.PickUpPending = 0;
    s.HasKahvi = 0;
    s.NerdAwake = 0;
    g.SetSpriteVisible(1, 0);
    g.SetSpriteVisible(2, 1);
    AnswerAndForgetClick(g, "Kas näin!");
}

void AnswerCup(Game& g) {
    GameState& s = g.s;
    if (s.Verb == 1) {
        if (s.TastedDecaf == 0) AnswerAndForgetClick(g, "Siihen tarvittais kyllä kofeiinitonta kahvia...");
        if (s.TastedDecaf == 1) SwapCoffee(g);
    }
    if (s.Verb == 2) LookAt(g, "Siinä on kahvia jolla nörtti pysyy hereillä.");
    if (s.Verb == 3) {
        if (ChooseItemAndRefuse(g) && s.SelectedItem == "kahvi") {
            g.SetStatus("Ehkä pitäis ensin hakea toi vanha kuppi pois...");
        }
        g.RefreshScreen();
    }
    if (s.Verb == 4) AnswerAndForgetClick(g, "En mä nyt kahvikupille puhu.");
}

// The door does not look at whether the CD is already taken: every click gives it again.
void TryTheArchiveDoor(Game& g) {
    GameState& s = g.s;
    g.ClearClick();
    if (s.NerdAwake == 1) g.SetStatus("En mä voi mennä sinne niin kauan ku toi nörtti on tossa");
    if (s.NerdAwake == 0) {
        g.cutScenes.HaeCd();
        s.HasCd = 1;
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
    g.SetSprite(1,
                {"animation\\mnerd1.bmp", "animation\\mnerd2.bmp", "animation\\mnerd3.bmp", "animation\\mnerd4.bmp"},
                {"animation\\nerd1.bmp", "animation\\nerd2.bmp", "animation\\nerd3.bmp", "animation\\nerd4.bmp"});
    if (s.NerdAwake == 1) g.SetSpriteVisible(1, 1);
    s.SpriteX[1] = kNerdX;
    s.SpriteY[1] = kNerdY;
    g.SetSprite(2,
                {"animation\\msnerd1.bmp", "animation\\msnerd2.bmp", "animation\\msnerd3.bmp",
                 "animation\\msnerd4.bmp"},
                {"animation\\snerd1.bmp", "animation\\snerd2.bmp", "animation\\snerd3.bmp", "animation\\snerd4.bmp"});
    if (s.NerdAwake == 0) g.SetSpriteVisible(2, 1);
    s.SpriteX[2] = kNerdX;
    s.SpriteY[2] = kNerdY;
}

}  // namespace

void Arkisto(Game& g) {
    GameState& s = g.s;
    StartRoom(g, {.room = kRoomArkisto,
                  .background = "background\\arkisto.bmp",
                  .heroX = 622,
                  .heroY = 187,
                  .walkMinX = 450,
                  .walkMaxX = 710});
    PlaceNerd(g);
    g.RefreshScreen();

    for (;;) {
        s.ClickX = 0;
        s.ClickY = 0;
        g.DoEvents();
        if (g.ClickIn(kNerd.area)) AnswerSpot(g, kNerd);
        if (g.ClickIn(kCup)) AnswerCup(g);
        if (g.ClickIn(kScreen.area)) AnswerSpot(g, kScreen);
        TestExits(g, {
                         {kArchiveDoor, [&] { TryTheArchiveDoor(g); }},
                         {kWayBack, [&] { LeaveForTheCave(g); }},
                     });
    }
}

}  // namespace kol
