// The band's room behind the stage; the CD in their tape player ends the game.
#include "engine/room_kit.h"
#include "world/rooms.h"

namespace kol {

namespace {

struct Fixture {
    Rect area;
    bool reachable;  // Ota plays the reaching gesture
    bool playsCd;
    const char* ota;
    const char* katso;
    const char* kayta;
    const char* puhu;
};

constexpr Fixture kFixtures[] = {
    {{217, 97, 349, 258},
     false,
     false,
     "Se on liimattu niin hyvin seinään kiinni ettei se irtoa!",
     "Hei, toihan on Jorma Hendrix!",
     "Se on niin hieno et' emmä viitte mitään käyttää.",
     "Leilaa Leilaa Leilaaa!..."},
    {{197, 280, 367, 394},
     true,
     false,
     "Ungh! Ungh! Se on niin painava että en mä jaksa.",
     "Se on Rahmals 100W putkivahvistin jousi kaiulla ja 12 tuumasella elementillä.",
     "Enpäs käyttele!",
     "Siinä ei oo mikrofonia. Sitäpaitsi se on kitaravahvari."},
    {{397, 240, 445, 396},
     true,
     false,
     "Katsotaanpas... Hitsi! siinä on hälytys laitteisto.",
     "Se on Bigson merkkinen sähkökitara. Sitä on myös kaksikaulaisena.",
     "Parempi etten sohella. Siinä on hälytys laitteet.",
     "Enmä ny kitaralle ala puhuu!"},
    {{560, 279, 640, 425},
     true,
     true,
     "Se on niin iso etten mä viitti kanniskella sitä.",
     "Siinä on mankkari jonka kautta bändin taustamusiikit soitetaan.",
     "Emmä sitä haluu tohon käyttää!",
     "En puhu! Onks teiän pelaajien pakko kokeilla kaikkea? Hä?"},
};

constexpr Rect kExit{0, 0, 30, 500};

// The closing video leads to the credits and the end of the program.
void PlayEnding(Game& g) {
    g.EndingMusic();
    g.cutScenes.LoppuDemo();
}

void TakeAt(Game& g, const Fixture& fixture) {
    g.TakeWalk();
    if (fixture.reachable) g.PickUpObject();
    g.SetStatus(fixture.ota);
    g.s.Walking = 0;
    g.s.PickUpPending = 0;
}

void UseOn(Game& g, const Fixture& fixture) {
    ChooseItemAndFlash(g);
    if (fixture.playsCd && ItemWasChosen(g) && g.s.SelectedItem == "cd") {
        PlayEnding(g);
        return;
    }
    g.SetStatus(fixture.kayta);
    g.RefreshScreen();
}

void Respond(Game& g, const Fixture& fixture) {
    RespondToVerb(g, {
                         .ota = [&] { TakeAt(g, fixture); },
                         .katso = [&] { LookAt(g, fixture.katso); },
                         .kayta = [&] { UseOn(g, fixture); },
                         .puhu = [&] { AnswerAndForgetClick(g, fixture.puhu); },
                     });
}

void SetUpBackStage(Game& g) {
    StartRoom(g, {.room = kRoomBackStage,
                  .background = "background\\nauhahuone.bmp",
                  .heroX = 45,
                  .heroY = 220,
                  .walkMinX = 0,
                  .walkMaxX = 490,
                  .heroFacesLeft = true});
    g.RefreshScreen();
}

}  // namespace

void BackStage(Game& g) {
    GameState& s = g.s;
    SetUpBackStage(g);
    for (;;) {
        s.ClickX = 0;
        s.ClickY = 0;
        g.DoEvents();
        for (const Fixture& fixture : kFixtures) {
            if (g.ClickIn(fixture.area)) Respond(g, fixture);
        }
        TestExits(g, {ExitTo(g, kExit, kRoomBSEntertance)});
    }
}

}  // namespace kol
