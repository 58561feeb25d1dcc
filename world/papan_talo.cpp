// Grandpa's house, the first room: grandpa without his teeth, grandma and her coffee.
#include "engine/room_kit.h"
#include "world/cut_scenes.h"
#include "world/layout/papan_talo.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol {

namespace {

using namespace layout::papan_talo;

constexpr ItemLine kGrandpaItems[] = {
    {"vempu", "No emmä nyt itteeni haluu tohon käyttää!"},
    {"kolikko", "No emmä ny rahojani tolle haluu antaa!"},
    {"muotti", "Hei se muotti menee pilalle!"},
    {"purkka", "Hei! Mä haluun jäystää sitä purkkaa iha ite."},
    {"hampaat", "Jospa mä menisin ensin juttelemaan."},
};

constexpr ItemLine kGrandmaItems[] = {
    {"vempu", "No hyi helvetti!"},
    {"kolikko", "Ei mun mummo oo mikään maksullinen palvelu"},
    {"muotti", "Hei se muotti menee pilalle!"},
    {"purkka", "Hei! Mä haluun jäystää sitä purkkaa iha ite."},
    {"hampaat", "Mummon omat hampaat on ihan hyvässä kunnossa."},
};

// Waits for the player to pick an item. If one was picked, the general refusal is shown first and
// AnswerItem then looks the item up in the given table. The screen is redrawn either way, so a
// cancelled choice also redraws.
void UseItemOn(Game& g, const std::string& refusal, std::span<const ItemLine> answers) {
    g.WaitForItemChoice();
    if (ItemWasChosen(g)) {
        g.SetStatus(refusal);
        AnswerItem(g, answers);
    }
    g.RefreshScreen();
}

// Never returns, because it ends in EnterRoom. Whatever line the exchange was in, the talk menu is
// hidden first.
[[noreturn]] void HandOverTeeth(Game& g) {
    g.HideTalkMenu();
    // The house closes for good now, and the archive's nerd can only be put to sleep with
    // grandma's coffee: she hands it over here if it was never taken.
    if (storyOf(g.s).HasKahvi == 0 && storyOf(g.s).NerdAwake == 1) {
        // Grandma only hands over the coffee here if the hero has none and the nerd is still
        // awake.
        g.SayLine("Mummo: No mitäpäs tässä. Otappas tästä kupillinen kuumaa kahvia.", 3700);
        storyOf(g.s).HasKahvi = 1;
    }
    // Setting SentToLibrary to 1 makes the map swap the house for an empty rectangle and lets the
    // waiting hall's gate lead to the cave. It must happen before EnterRoom, so the map is drawn
    // with the house already closed.
    storyOf(g.s).HasHampaat = 0;
    storyOf(g.s).SentToLibrary = 1;
    PlayCutScene(g, CutScene::Kirjasto);
    // The talk choice and click button are cleared so the map does not start with the talk click
    // that ended here.
    g.s.TalkChoice = 0;
    g.s.ClickButton = 0;
    g.EnterRoom(kRoomKartta);
}

// Choices 1 to 3 match the first three menu entries. Any other choice, such as the farewell,
// matches no case and only clears the status line.
void GrandpaExchange(Game& g, int line) {
    switch (line) {
        case 1:
            // While the hero holds the teeth, choice 1 hands them over and never comes back. The
            // plain greeting below therefore plays only when he has no teeth.
            if (storyOf(g.s).HasHampaat == 1) {
                SayLines(g,
                         {{"Sinä: Mulla on sulle uudet hampaat.", 2000},
                          {"Pappa: Kuules Vempu! Joskus oli sellaista kun heavy! Meneppäs kirjastoon ottamaan selvää!",
                           4500}});
                HandOverTeeth(g);
            }
            SayLines(g, {{"Sinä: Terve pappa.", 1500}, {"Pappa: Pdete Pdaan Vepdu.", 2500}});
            break;
        case 2:
            SayLines(g, {{"Sinä: Mitä kuuluu.", 1500},
                         {"Pappa: Pdidäpdä däpdä. Endpä idel?", 2500},
                         {"Sinä: Mitäsä yrität sanoo?!?.", 2500}});
            break;
        case 3:
            SayLines(g, {{"Sinä: Miks sun puheesta ei saa mittää selkoo?!?.", 3000},
                         {"Pappa: Pdodu Pdä Pdo Pdadoddadu mdu dedo dampaad.", 4500}});
            break;
    }
    g.SetStatus("");
}

void TalkToGrandpa(Game& g) {
    // The first menu entry offers the teeth only while HasHampaat is 1, matching choice 1 of
    // GrandpaExchange.
    const char* greeting = storyOf(g.s).HasHampaat == 1 ? "Mulla on sulle uudet hampaat." : "Terve pappa.";
    g.TalkLoop({greeting, "Mitäs kuuluu.", "Miks sun puheest ei saa mittää selvää?!", "Se on moro!"},
               [&](int line) { GrandpaExchange(g, line); });
}

void GrandmaExchange(Game& g, int line) {
    // Choice 1 sets TalkedToGrandma, which LeaveHouse requires before the hero may go.
    if (line == 1) {
        storyOf(g.s).TalkedToGrandma = 1;
        SayLines(g, {{"Terve mummo.", 1500}, {"Mummo: No terve vaan Vempu.", 2500}});
    }
    if (line == 2) {
        g.SayLine("Mitä kuuluu.", 1500);
        // Choice 2 sets HasKahvi every time it is picked, so repeating it changes nothing once the
        // cup is held.
        storyOf(g.s).HasKahvi = 1;
        SayLines(g, {{"Mummo: No mitäpäs tässä. Otappas tästä kupillinen kuumaa kahvia.", 3700},
                     {"No kiitos vaan. Mitäpäs tässä", 2700}});
    }
    if (line == 3) {
        SayLines(g, {{"Miksei paapan puheesta saa mittää selkoo?!?.", 3000},
                     {"Mummo: No pappa on kadottanut teko hampaat, enkä minä enää jaksa hakea uusia.....", 4500}});
    }
    g.SetStatus("");
}

void TalkToGrandma(Game& g) {
    g.TalkLoop({"Terve mummo.", "Mitäs kuuluu.", "Miks paapan puheest ei saa mittää selvää?!", "Heippa!"},
               [&](int line) { GrandmaExchange(g, line); });
}

void LeaveHouse(Game& g) {
    // The door stays shut until grandma has been greeted. Clearing the click keeps the next pass
    // from trying the door again.
    if (storyOf(g.s).TalkedToGrandma == 0) {
        g.SetStatus("En varmasti lähde ennenkun oon jutellu mummon kans");
        g.ClearClick();
        return;
    }
    g.EnterRoom(kRoomKartta);
}

void AnswerClickedHotspot(Game& g) {
    AnswerHotspots(g, {
        {.area = kGrandpa,
         .name = kGrandpaName,
         .ota = [&] { g.SetStatus("No jos sillä olis rulla tuoli niin ehkä sen saiski jonnekki..."); },
         .katso = [&] { LookAt(g, "No hyi helvate! Se on mun paapa, vaik se näyttääki joulupukilt."); },
         .kayta = [&] { UseItemOn(g, "No en varppina käytä!", kGrandpaItems); },
         .puhu = [&] { TalkToGrandpa(g); }},
        {.area = kGrandma,
         .name = kGrandmaName,
         .ota = [&] { RefuseTake(g, "Emmä haluu mun mummo ottaa."); },
         .katso = [&] { LookAt(g, "Se on mun mummoni kuka muni mun mammani..."); },
         .kayta = [&] { UseItemOn(g, "No en käytä!", kGrandmaItems); },
         .puhu = [&] { TalkToGrandma(g); }},
    });
}

// Grandpa is placed in sprite slot 1 and the clock in slot 2. Each slot gets its frames and
// visibility before its position, and the screen is drawn only after both are placed.
void SetUpHouse(Game& g) {
    GameState& s = g.s;
    g.SetStatus("Oikealla napilla liikutaan ja vasemmalla valitan toiminto ja kohde.", LineKind::Prompt);
    StartRoom(g, {.room = kRoomPapanTalo, .background = kBackground, .hero = kHero});
    g.SetSprite(1, kGrandpaFrames);
    g.SetSpriteVisible(1, 1);
    s.SpriteX[1] = kGrandpaSprite.x;
    s.SpriteY[1] = kGrandpaSprite.y;
    g.SetSprite(2, kClockFrames);
    g.SetSpriteVisible(2, 1);
    s.SpriteX[2] = kClockSprite.x;
    s.SpriteY[2] = kClockSprite.y;
    g.RefreshScreen();
    g.ClearClick();
}

}  // namespace

void PapanTalo(Game& g) {
    SetUpHouse(g);
    // The loop has no way out by return; the room is only left through EnterRoom, either from
    // LeaveHouse or from the teeth handover.
    for (;;) {
        ForgetClickPointAndDoEvents(g);
        AnswerClickedHotspot(g);
        TestExits(g, {{kWayOut, [&] { LeaveHouse(g); }, kWayOutName, kWayOutFloor}});
    }
}

}  // namespace kol
