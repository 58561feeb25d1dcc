// The waiting hall upstairs at the airport: a broken luggage belt, a crowd, the guards' door,
// the way back down and the gate that leads, once grandpa has sent the hero, to the cave.
#include "engine/room_kit.h"
#include "world/cut_scenes.h"
#include "world/layout/odotus_sali.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol {

namespace {

using namespace layout::odotus_sali;

// Shouting at people here gets the hero thrown out, to the given room.
struct Insult {
    Spoken lines[2];
    int thrownTo;
};

constexpr Insult kCrowdInsult{{{"Sinä: HEI TE KAIKKI DORKAT SIELLÄ! HAISTAKAA MUN PYLLYÄ!", 3000},
                               {"Ihmiset: NYT JUMALAUTA SÄ LÄHET VETÄÄN!!!!", 2500}},
                              kRoomPortaat};
constexpr Insult kGuardsInsult{{{"Sinä: HEI VARTJIAT! HAISTAKAA PASKA!", 3000},
                                {"Vartijat: NYT SÄ LÄHET VETÄÄN! JUMALAUTA!", 2500}},
                               kRoomAirport};

[[noreturn]] void GetThrownOut(Game& g, const Insult& insult) {
    g.DoEvents();
    SayLines(g, insult.lines);
    g.s.TalkChoice = 0;
    g.SetStatus("");
    g.ClearClick();
    g.EnterRoom(insult.thrownTo);
}

// Take and the belt's talk line leave the click pending; the pass forgets it at its end. No
// item helps with anything here.
void AnswerClickedHotspot(Game& g) {
    AnswerHotspots(g, {
        {.area = kBelt,
         .name = kBeltName,
         .ota = [&] { g.SetStatus("Voi olla parempi etten mene varastamaan laukkuja."); },
         .katso = [&] {
             LookAt(g, "Siinä on liukuhihna joka kuljettaa matkatavaroita. Se näyttä olevan epäkunnossa...");
         },
         .kayta = [&] { RefuseEveryItem(g); },
         .puhu = [&] { g.SetStatus("Ei mun tarvi liukuhihnalle mitään sanoa."); }},
        {.area = kCrowd,
         .name = kCrowdName,
         .ota = [&] { g.SetStatus("Mä en harrasta massa kidnappauksia."); },
         .katso = [&] { LookAt(g, "Siellä on paljon ihmisiä odottamassa."); },
         .kayta = [&] { RefuseEveryItem(g); },
         .puhu = [&] { GetThrownOut(g, kCrowdInsult); }},
        {.area = kGuardsDoor,
         .name = kGuardsDoorName,
         .ota = [&] { g.SetStatus("Parempi etten pölli vartioiden ovea."); },
         .katso = [&] { LookAt(g, "Se on vartioiden ovi."); },
         .kayta = [&] { RefuseEveryItem(g); },
         .puhu = [&] { GetThrownOut(g, kGuardsInsult); }},
    });
}

void TryTheGate(Game& g) {
    g.ClearClick();
    if (storyOf(g.s).SentToLibrary == 0) g.SetStatus("En mä uskalla sinne mennä! Mullehan voi tapahtua vaikka mitä!");
    if (storyOf(g.s).SentToLibrary == 1) {
        PlayCutScene(g, CutScene::Airport);
        g.EnterRoom(kRoomLuola);
    }
}

}  // namespace

void OdotusSali(Game& g) {
    g.SetSpriteVisible(1, 0);
    StartRoom(g, {.room = kRoomOdotusSali, .background = kBackground, .hero = kHero});
    g.RefreshScreen();

    for (;;) {
        ForgetClickPointAndDoEvents(g);
        AnswerClickedHotspot(g);
        TestExits(g, {
                         ExitTo(g, kWayDown, kRoomPortaat, kWayDownName, kWayDownFloor),
                         {kGate, [&] { TryTheGate(g); }, kGateName},
                     });
    }
}

}  // namespace kol
