// The band's room behind the stage; the CD in their tape player ends the game.
#include "engine/room_kit.h"
#include "world/cut_scenes.h"
#include "world/layout/back_stage.h"
#include "world/rooms.h"

namespace kol {

namespace {

using namespace layout::back_stage;

// The closing video leads to the credits and the end of the program.
void PlayEnding(Game& g) {
    g.EndingMusic();
    PlayCutScene(g, CutScene::LoppuDemo);
}

// Ota walks to the thing; the hero reaches for it only where it is within his reach.
enum class Reach { OutOfReach, WithinReach };
void TakeAt(Game& g, Reach reach, const char* line) {
    g.TakeWalk();
    if (reach == Reach::WithinReach) g.PickUpObject();
    g.SetStatus(line);
    g.s.Walking = 0;
    g.s.PickUpPending = 0;
}

// Käytä: only the CD in the tape player does anything; the rest get the thing's line.
void UseOn(Game& g, const char* line, bool playsCd = false) {
    ChooseItemAndFlash(g);
    if (playsCd && ItemWasChosen(g) && g.s.SelectedItem == "cd") {
        PlayEnding(g);
        return;
    }
    g.SetStatus(line);
    g.RefreshScreen();
}

void AnswerClickedHotspot(Game& g) {
    constexpr bool kPlaysCd = true;
    AnswerHotspots(g, {
        {.area = kPoster,
         .name = kPosterName,
         .ota = [&] { TakeAt(g, Reach::OutOfReach, "Se on liimattu niin hyvin seinään kiinni ettei se irtoa!"); },
         .katso = [&] { LookAt(g, "Hei, toihan on Jorma Hendrix!"); },
         .kayta = [&] { UseOn(g, "Se on niin hieno et' emmä viitte mitään käyttää."); },
         .puhu = [&] { AnswerAndForgetClick(g, "Leilaa Leilaa Leilaaa!..."); }},
        {.area = kAmplifier,
         .name = kAmplifierName,
         .ota = [&] { TakeAt(g, Reach::WithinReach, "Ungh! Ungh! Se on niin painava että en mä jaksa."); },
         .katso = [&] { LookAt(g, "Se on Rahmals 100W putkivahvistin jousi kaiulla ja 12 tuumasella elementillä."); },
         .kayta = [&] { UseOn(g, "Enpäs käyttele!"); },
         .puhu = [&] { AnswerAndForgetClick(g, "Siinä ei oo mikrofonia. Sitäpaitsi se on kitaravahvari."); }},
        {.area = kGuitar,
         .name = kGuitarName,
         .ota = [&] { TakeAt(g, Reach::WithinReach, "Katsotaanpas... Hitsi! siinä on hälytys laitteisto."); },
         .katso = [&] { LookAt(g, "Se on Bigson merkkinen sähkökitara. Sitä on myös kaksikaulaisena."); },
         .kayta = [&] { UseOn(g, "Parempi etten sohella. Siinä on hälytys laitteet."); },
         .puhu = [&] { AnswerAndForgetClick(g, "Enmä ny kitaralle ala puhuu!"); }},
        {.area = kTapePlayer,
         .name = kTapePlayerName,
         .ota = [&] { TakeAt(g, Reach::WithinReach, "Se on niin iso etten mä viitti kanniskella sitä."); },
         .katso = [&] { LookAt(g, "Siinä on mankkari jonka kautta bändin taustamusiikit soitetaan."); },
         .kayta = [&] { UseOn(g, "Emmä sitä haluu tohon käyttää!", kPlaysCd); },
         .puhu = [&] { AnswerAndForgetClick(g, "En puhu! Onks teiän pelaajien pakko kokeilla kaikkea? Hä?"); }},
    });
}

void SetUpBackStage(Game& g) {
    StartRoom(g, {.room = kRoomBackStage, .background = kBackground, .hero = kHero});
    g.RefreshScreen();
}

}  // namespace

void BackStage(Game& g) {
    SetUpBackStage(g);
    for (;;) {
        ForgetClickPointAndDoEvents(g);
        AnswerClickedHotspot(g);
        TestExits(g, {ExitTo(g, kWayOut, kRoomBSEntertance, kWayOutName, kWayOutFloor)});
    }
}

}  // namespace kol
