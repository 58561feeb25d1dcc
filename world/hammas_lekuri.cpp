// The dentist's reception: Sandra behind the counter makes false teeth from a mould.
#include "engine/room_kit.h"
#include "world/layout/hammas_lekuri.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol {

namespace {

using namespace layout::hammas_lekuri;

// There is no row for "hampaat" or for either pass. The "muotti" row only hints at talking,
// because the mould is handed over in SandraExchange case 3.
constexpr ItemLine kSandraItems[] = {
    {"vempu", "Olisihan se ihan kivaa, mutta ei se kuiteskaa suostu..."},
    {"kolikko", "Vitonen ei riitä..."},
    {"muotti", "Jospa vaikka juttelisin ensin."},
    {"purkka", "Hei! Mä haluun jäystää sitä purkkaa iha ite."},
};

// The counter keeps the hero out of reach: the walk stops at the room's left limit.
void ReachForSandra(Game& g) {
    // "Selvä." is shown before the walk, and Sandra's rebuke replaces it once WalkAndReach has
    // ended.
    g.SetStatus("Selvä.");
    WalkAndReach(g);
    g.SetStatus("Vastaanotto apulainen: NÄPIT IRTI PERVO!.");
    g.RefreshScreen();
}

void UseOnSandra(Game& g) {
    ChooseItemAndFlash(g);
    if (ItemWasChosen(g)) AnswerItem(g, kSandraItems);
    g.RefreshScreen();
}

void SandraExchange(Game& g, int line) {
    GameState& s = g.s;
    switch (line) {
        case 1:
            SayLines(g, {{"Terve mä oon Vempu. Kuka aä oot?", 1500},
                         {"Nainen: Mun nimi on Sandra. Sandra Puudutusaine.", 1500}});
            g.SetStatus("");
            break;
        case 2:
            SayLines(g, {{"Mitä sä ajattelit tehdä illalla?", 1500}, {"Sandra: Nukkua varmaankin.", 1500}});
            break;
        case 3:
            SayLines(g,
                     {{"Mitä täällä tehdään?", 1500}, {"Sandra: Täällä tehdään teko hampaita muottia vastaan.", 1500}});
            if (storyOf(s).HasMuotti != 0) {
                SayLines(g, {{"Hei mul on muotti!", 1500},
                             {"Sandra: No anna se tänne jotta minä voin tehdä hampaat.", 3250}});
                storyOf(s).HasHampaat = 1;
                storyOf(s).HasMuotti = 0;
                g.SayLine("Sandra: Kas tässä, hampaat on valmiit.", 2500);
                g.SetStatus("");
            }
            break;
    }
}

// TalkLoop shows the four menu lines and passes the chosen number to SandraExchange.
void TalkToSandra(Game& g) {
    g.TalkLoop(
        {"Terve mä oon Vempu", "Mitä sä ajattelit tehdä illalla?",
         "Voitko kertoa nopeasti mutta sille lyhyesti ja kuitenkin selkeästi, että mitää täällä tehdään?", "Hei hei"},
        [&](int line) { SandraExchange(g, line); });
}

void AnswerClickedHotspot(Game& g) {
    AnswerHotspots(g, {
        {.area = kSandra,
         .name = kSandraName,
         .ota = [&] { ReachForSandra(g); },
         .katso = [&] { LookAt(g, "Siellä on kaunis nainen"); },
         .kayta = [&] { UseOnSandra(g); },
         .puhu = [&] { TalkToSandra(g); }},
    });
}

// Only sprite slot 1 is hidden here. No other sprite is set up for this room.
void SetUpReception(Game& g) {
    StartRoom(g, {.room = kRoomHammasLekuri, .background = kBackground, .hero = kHero});
    g.SetSpriteVisible(1, 0);
    g.RefreshScreen();
}

}  // namespace

// The door is the only exit, and it leads back to the town map.
void HammasLekuri(Game& g) {
    SetUpReception(g);
    for (;;) {
        ForgetClickPointAndDoEvents(g);
        AnswerClickedHotspot(g);
        TestExits(g, {ExitTo(g, kDoor, kRoomKartta, kDoorName, kDoorFloor)});
    }
}

}  // namespace kol
