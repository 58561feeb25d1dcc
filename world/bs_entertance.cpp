// The stage door: Poke the doorman, a Cola Cola machine and a poster.
#include "engine/room_kit.h"
#include "world/layout/bs_entertance.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol {

namespace {

using namespace layout::bs_entertance;

// Each row pairs an item name with the line the hero says when that item is used on Poke; none of
// these rows changes the story.
constexpr ItemLine kPokeItems[] = {
    {"vempu", "Emmä ny itteeni millekkään portsarille tarjoo!"},
    {"kolikko", "No onks järkee ensin pyytää ja sitten antaa takas?"},
    {"muotti", "Hei se muotti menee pilalle!"},
    {"purkka", "Hei! Mä haluun jäystää sitä purkkaa iha ite."},
    {"hampaat", "Mitä hittoo toi äijä näillä tekis?"},
};

// Only the "kolikko" row has an effect, and UseOnMachine applies it by clearing HasKolikko after
// the line is given.
constexpr ItemLine kMachineItems[] = {
    {"vempu", "Ootsä pelaaja ihan pöljä vai? Emmä nyt itteni tonne tunge"},
    {"kolikko", "Jes! Nyt mä sain pullon Cola Colaa."},
    {"muotti", "Hei se muotti menee pilalle!"},
    {"purkka", "Hei! Mä haluun jäystää sitä purkkaa iha ite."},
    {"hampaat", "Mä juon niin paljon Cola Colaa et mä tarviin nä hampaat koht ite!"},
};

// ChooseItemAndFlash does the choosing and flashing in one call, so nothing can happen between
// them; UseOnMachine spells the steps out for that reason.
void UseOnPoke(Game& g) {
    ChooseItemAndFlash(g);
    if (ItemWasChosen(g)) AnswerItem(g, kPokeItems);
    g.RefreshScreen();
}

// The steps are spelt out so that the coin can be spent after its line is answered and before the
// flash starts.
void UseOnMachine(Game& g) {
    g.WaitForItemChoice();
    g.RefuseAtRandom();
    if (ItemWasChosen(g)) {
        AnswerItem(g, kMachineItems);
        // Using the coin gives it up and sets no flag for the drink, so the cola exists only in
        // the spoken line.
        if (g.s.SelectedItem == "kolikko") storyOf(g.s).HasKolikko = 0;
    }
    g.StartFlash();
    g.RefreshScreen();
}

// Every chosen item gets the same refusal here, and unlike the other two Käytä handlers this one
// starts no flash.
void UseOnPoster(Game& g) {
    g.WaitForItemChoice();
    if (ItemWasChosen(g)) g.SetStatus("No enpä käyttele!");
    g.RefreshScreen();
}

// This runs after each spoken exchange, clearing TalkChoice to 0 and blanking the status line.
void EndExchangeLine(Game& g) {
    g.s.TalkChoice = 0;
    g.SetStatus("");
}

// The talk menu is closed and the sprites are hidden before EnterRoom. The [[noreturn]] mark means
// the talk loop is never resumed after this call.
[[noreturn]] void LetIn(Game& g) {
    g.CloseTalkMenu();
    g.HideSprites();
    g.EnterRoom(kRoomBackStage);
}

void ShowPass(Game& g) {
    GameState& s = g.s;
    // Either pass lets the hero answer "Siin o!". Only the right one passes the checks below.
    bool hasPass = storyOf(s).HasOikeaPassi == 1 || storyOf(s).HasVaaraPassi == 1;
    SayLines(g, {{"Mul on backstage passi!", 2000},
                 {"Poke: No näytä", 1500},
                 {hasPass ? "Siin o!" : "Ei mul sitä vielä olekkaa...", 2000}});
    EndExchangeLine(g);
    // With the wrong pass Poke refuses and the hero stays in the room. Only HasOikeaPassi reaches
    // LetIn, which does not return.
    if (storyOf(s).HasVaaraPassi == 1) {
        g.SayLine("Poke: Hei runkkari, ei tää oo sun passi!", 3000);
        EndExchangeLine(g);
    }
    if (storyOf(s).HasOikeaPassi == 1) {
        g.SayLine("Poke: Okei mee sitte.", 2000);
        EndExchangeLine(g);
        LetIn(g);
    }
}

void PokeExchange(Game& g, int line) {
    switch (line) {
        case 1:
            SayLines(g, {{"Hei Pääseks mä ziigaan bändin koppiin?", 2000},
                         {"Poke: Ala vetää runkkari, ellei sul oo backstage passii!", 4000}});
            EndExchangeLine(g);
            break;
        case 2:
            SayLines(g, {{"Hei Poke onks sul heittää femmaa et mä saan Cola Colaa?", 4000},
                         {"Poke: No jos sä lähet sit vetää! Tos on!", 3000}});
            storyOf(g.s).HasKolikko = 1;
            EndExchangeLine(g);
            break;
        case 3:
            ShowPass(g);
            break;
    }
}

// TalkLoop shows the four menu lines and passes the number of the chosen one to PokeExchange.
void TalkToPoke(Game& g) {
    g.TalkLoop({"Pääseks mä ziigaan bändin koppiin?", "Hei Poke onks sul heittää femmaa?", "Mul o Backstage passi.",
                "Heippa kaunis poika!"},
               [&](int line) { PokeExchange(g, line); });
}

// Ota and Puhu on Poke and the machine only set the status, while Ota on the poster goes through
// RefuseTake.
void AnswerClickedHotspot(Game& g) {
    AnswerHotspots(g, {
        {.area = kPoke,
         .name = kPokeName,
         .ota = [&] { g.SetStatus("No emmä ny tolt kauheelt korstolt mee mitää OTTAA!"); },
         .katso = [&] { LookAt(g, "Toi kauhee kaappi estää mun pääsyn tonne backstagelle!"); },
         .kayta = [&] { UseOnPoke(g); },
         .puhu = [&] { TalkToPoke(g); }},
        {.area = kMachine,
         .name = kMachineName,
         .ota = [&] { g.SetStatus("No emmä nyt tollasta rupee mukanani kanniskelee!"); },
         .katso = [&] { LookAt(g, "Siinä on Cola Cola automaatti. Juoma joka löytyy joka ROFO seikkailusta!"); },
         .kayta = [&] { UseOnMachine(g); },
         .puhu = [&] { g.SetStatus("Ootsä ihan tollo, pelaaja? Emmä ny koneelle ala puhuu!"); }},
        {.area = kPoster,
         .name = kPosterName,
         .ota = [&] { RefuseTake(g, "Emmä mitään porno julisteita tarvii!."); },
         .katso = [&] { LookAt(g, "Voi HELVETTI se on mun mutsiiiii!!!...."); },
         .kayta = [&] { UseOnPoster(g); },
         .puhu = [&] { g.SetStatus("Moro vaan, sä pölvästi pelaaja. Emmä nyt julisteille puhu!"); }},
    });
}

// Slot 1 is positioned at kFirstSprite, but HideSprites runs just before, and nothing here shows
// it again.
void SetUpEntrance(Game& g) {
    GameState& s = g.s;
    StartRoom(g, {.room = kRoomBSEntertance, .background = kBackground, .hero = kHero});
    g.HideSprites();
    s.SpriteX[1] = kFirstSprite.x;
    s.SpriteY[1] = kFirstSprite.y;
    g.RefreshScreen();
}

}  // namespace

// This loop calls DoEvents directly, where the other rooms call ForgetClickPointAndDoEvents.
void BSEntertance(Game& g) {
    SetUpEntrance(g);
    for (;;) {
        g.DoEvents();
        AnswerClickedHotspot(g);
        TestExits(g, {ExitTo(g, kWayToYard, kRoomPiha, kWayToYardName, kWayToYardFloor)});
    }
}

}  // namespace kol
