// The waiting hall upstairs at the airport: a broken luggage belt, a crowd, the guards' door,
// the way back down and the gate that leads, once grandpa has sent the hero, to the cave.
#include "engine/room_kit.h"
#include "world/rooms.h"

namespace kol {

namespace {

constexpr Rect kWayDown{689, 300, 800, 500};
constexpr Rect kGate{636, 58, 764, 180};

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

// A hotspot of the hall: its take and look lines, and either a talk line or an insult.
struct Spot {
    Rect area;
    const char* take;
    const char* look;
    const char* talk;
    const Insult* insult;
};

constexpr Spot kSpots[] = {
    {{507, 212, 800, 293},
     "Voi olla parempi etten mene varastamaan laukkuja.",
     "Siinä on liukuhihna joka kuljettaa matkatavaroita. Se näyttä olevan epäkunnossa...",
     "Ei mun tarvi liukuhihnalle mitään sanoa.",
     nullptr},
    {{0, 30, 363, 132}, "Mä en harrasta massa kidnappauksia.", "Siellä on paljon ihmisiä odottamassa.", nullptr,
     &kCrowdInsult},
    {{469, 71, 537, 180}, "Parempi etten pölli vartioiden ovea.", "Se on vartioiden ovi.", nullptr, &kGuardsInsult},
};

[[noreturn]] void GetThrownOut(Game& g, const Insult& insult) {
    g.DoEvents();
    SayLines(g, insult.lines);
    g.s.TalkChoice = 0;
    g.SetStatus("");
    g.ClearClick();
    g.EnterRoom(insult.thrownTo);
}

// Take and a plain talk line leave the click pending; the pass forgets it at its end.
void AnswerSpot(Game& g, const Spot& spot) {
    GameState& s = g.s;
    if (s.Verb == 1) g.SetStatus(spot.take);
    if (s.Verb == 2) LookAt(g, spot.look);
    if (s.Verb == 3) RefuseEveryItem(g);
    if (s.Verb == 4) {
        if (spot.insult != nullptr) GetThrownOut(g, *spot.insult);
        g.SetStatus(spot.talk);
    }
}

void TryTheGate(Game& g) {
    g.ClearClick();
    if (g.s.SentToLibrary == 0) g.SetStatus("En mä uskalla sinne mennä! Mullehan voi tapahtua vaikka mitä!");
    if (g.s.SentToLibrary == 1) {
        g.cutScenes.Airport();
        g.EnterRoom(kRoomLuola);
    }
}

}  // namespace

void OdotusSali(Game& g) {
    GameState& s = g.s;
    g.SetSpriteVisible(1, 0);
    StartRoom(g, {.room = kRoomOdotusSali,
                  .background = "background\\portit.bmp",
                  .heroX = 558,
                  .heroY = 212,
                  .walkMinX = 168,
                  .walkMaxX = 666});
    g.RefreshScreen();

    for (;;) {
        s.ClickX = 0;
        s.ClickY = 0;
        g.DoEvents();
        for (const Spot& spot : kSpots) {
            if (g.ClickIn(spot.area)) AnswerSpot(g, spot);
        }
        TestExits(g, {
                         ExitTo(g, kWayDown, kRoomPortaat),
                         {kGate, [&] { TryTheGate(g); }},
                     });
    }
}

}  // namespace kol
