// The stage door: Poke, the Cola Cola machine, the poster, the passes and the way back.
#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "tests/scenario/room_steps.h"
#include "world/layout/bs_entertance.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout::bs_entertance;

// Click points inside Poke, the machine and the poster.
constexpr int kPokeX = 420, kPokeY = 230;
constexpr int kMachineX = 90, kMachineY = 300;
constexpr int kPosterX = 560, kPosterY = 240;
// Checked after every coin use on the machine, together with the coin count dropping to 0.
constexpr const char* kBottleLine = "Jes! Nyt mä sain pullon Cola Colaa.";

class BSEntertanceLines : public VerbLineTest {};

TEST_P(BSEntertanceLines, AnswersTheClick) { expectLineIn(kRoomBSEntertance); }

// The last case clicks exactly on kPoster.left and gets no line, so the poster's left edge lies
// outside it.
INSTANTIATE_TEST_SUITE_P(
    StageDoor, BSEntertanceLines,
    ::testing::Values(
        VerbLine{"TakePoke", kOta, kPokeX, kPokeY, "No emmä ny tolt kauheelt korstolt mee mitää OTTAA!"},
        VerbLine{"LookAtPoke", kKatso, kPokeX, kPokeY, "Toi kauhee kaappi estää mun pääsyn tonne backstagelle!"},
        VerbLine{"TakeMachine", kOta, kMachineX, kMachineY, "No emmä nyt tollasta rupee mukanani kanniskelee!"},
        VerbLine{"LookAtMachine", kKatso, kMachineX, kMachineY,
                 "Siinä on Cola Cola automaatti. Juoma joka löytyy joka ROFO seikkailusta!"},
        VerbLine{"TalkToMachine", kPuhu, kMachineX, kMachineY,
                 "Ootsä ihan tollo, pelaaja? Emmä ny koneelle ala puhuu!"},
        VerbLine{"TakePoster", kOta, kPosterX, kPosterY, "Emmä mitään porno julisteita tarvii!."},
        VerbLine{"LookAtPoster", kKatso, kPosterX, kPosterY, "Voi HELVETTI se on mun mutsiiiii!!!...."},
        VerbLine{"TalkToPoster", kPuhu, kPosterX, kPosterY,
                 "Moro vaan, sä pölvästi pelaaja. Emmä nyt julisteille puhu!"},
        VerbLine{"PosterLeftEdgeIsOutside", kKatso, kPoster.left, kPosterY, std::nullopt}),
    caseName<VerbLine>);

class BSEntertanceItems : public ItemUseTest {};

TEST_P(BSEntertanceItems, AnswersTheItem) { expectAnswerIn(kRoomBSEntertance); }

// A coin on Poke is refused and kept, while a coin on the machine is spent. The right pass on Poke
// only gives a prompt and stays in the room; passes are shown by talking instead. The empty item
// gets kPanelPrompt on Poke and the poster, but the drawn refusal on the machine, like coffee.
INSTANTIATE_TEST_SUITE_P(
    StageDoor, BSEntertanceItems,
    ::testing::Values(
        ItemUse{"HeroOnPoke", kPokeX, kPokeY, "vempu", "Emmä ny itteeni millekkään portsarille tarjoo!"},
        ItemUse{"CoinOnPoke", kPokeX, kPokeY, "kolikko", "No onks järkee ensin pyytää ja sitten antaa takas?",
                [](GameState& s) { EXPECT_EQ(storyOf(s).HasKolikko, 1); }},
        ItemUse{"MouldOnPoke", kPokeX, kPokeY, "muotti", "Hei se muotti menee pilalle!"},
        ItemUse{"GumOnPoke", kPokeX, kPokeY, "purkka", "Hei! Mä haluun jäystää sitä purkkaa iha ite."},
        ItemUse{"TeethOnPoke", kPokeX, kPokeY, "hampaat", "Mitä hittoo toi äijä näillä tekis?"},
        ItemUse{"PassOnPokeKeepsThePrompt", kPokeX, kPokeY, "oikeapassi", "Käytä passia jossa on sinun kuva...",
                [](GameState& s) { EXPECT_EQ(s.CurrentRoom, kRoomBSEntertance); }},
        ItemUse{"SelvaOnPoke", kPokeX, kPokeY, "", kPanelPrompt},
        ItemUse{"CoinBuysABottle", kMachineX, kMachineY, "kolikko", kBottleLine,
                [](GameState& s) { EXPECT_EQ(storyOf(s).HasKolikko, 0); }},
        ItemUse{"HeroInTheMachine", kMachineX, kMachineY, "vempu",
                "Ootsä pelaaja ihan pöljä vai? Emmä nyt itteni tonne tunge"},
        ItemUse{"MouldOnMachine", kMachineX, kMachineY, "muotti", "Hei se muotti menee pilalle!"},
        ItemUse{"GumOnMachine", kMachineX, kMachineY, "purkka", "Hei! Mä haluun jäystää sitä purkkaa iha ite."},
        ItemUse{"TeethOnMachine", kMachineX, kMachineY, "hampaat",
                "Mä juon niin paljon Cola Colaa et mä tarviin nä hampaat koht ite!"},
        ItemUse{"CoffeeOnMachineIsRefused", kMachineX, kMachineY, "kahvi", kDrawnRefusal},
        ItemUse{"SelvaOnMachineIsRefused", kMachineX, kMachineY, "", kDrawnRefusal},
        ItemUse{"AnythingOnPoster", kPosterX, kPosterY, "kivi", "No enpä käyttele!"},
        ItemUse{"SelvaOnPoster", kPosterX, kPosterY, "", kPanelPrompt}),
    itemUseName);

// Every pass exchange opens with these two lines.
const std::vector<Said> kAskForPass = {{"Mul on backstage passi!", 2000}, {"Poke: No näytä", 1500}};

// Puts kAskForPass before the given lines, e.g. showing({kShown, kCleared}) gives four lines.
std::vector<Said> showing(const std::vector<Said>& rest) {
    std::vector<Said> lines = kAskForPass;
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// kShown comes before each judgement of a pass: kRebuke for the wrong one, kLetIn for the right
// one.
const Said kShown{"Siin o!", 2000};
const Said kRebuke{"Poke: Hei runkkari, ei tää oo sun passi!", 3000};
const Said kLetIn{"Poke: Okei mee sitte.", 2000};
// Choice 2 asks for money. It ends with kCleared, as every exchange here does.
const std::vector<Said> kFiver = {{"Hei Poke onks sul heittää femmaa et mä saan Cola Colaa?", 4000},
                                  {"Poke: No jos sä lähet sit vetää! Tos on!", 3000},
                                  kCleared};

class BSEntertanceTalk : public ExchangeTest {};

TEST_P(BSEntertanceTalk, SpeaksTheExchange) { expectExchangeIn(kRoomBSEntertance); }

// Each case gives the talk choice, the lines in order, an optional set-up, an optional check and,
// for the right pass, the room reached. A second fiver leaves exactly one coin, not two. With both
// passes the wrong one is rebuked and the right one then lets the hero in, within one choice.
INSTANTIATE_TEST_SUITE_P(
    StageDoor, BSEntertanceTalk,
    ::testing::Values(
        Exchange{
            "AskToGetIn",
            kPokeX,
            kPokeY,
            1,
            {{"Hei Pääseks mä ziigaan bändin koppiin?", 2000},
             {"Poke: Ala vetää runkkari, ellei sul oo backstage passii!", 4000},
             kCleared}},
        Exchange{
            "FiverGivesTheCoin",
            kPokeX,
            kPokeY,
            2,
            kFiver,
            {},
            [](GameState& s) { EXPECT_EQ(storyOf(s).HasKolikko, 1); }},
        Exchange{
            "SecondFiverKeepsOneCoin",
            kPokeX,
            kPokeY,
            2,
            kFiver,
            [](GameState& s) { storyOf(s).HasKolikko = 1; },
            [](GameState& s) { EXPECT_EQ(storyOf(s).HasKolikko, 1); }},
        Exchange{"NoPassYet", kPokeX, kPokeY, 3, showing({{"Ei mul sitä vielä olekkaa...", 2000}, kCleared})},
        Exchange{"WrongPassIsRebuked", kPokeX, kPokeY, 3,
                 showing({kShown, kCleared, kRebuke, kCleared}),
                 [](GameState& s) { storyOf(s).HasVaaraPassi = 1; }},
        Exchange{"RightPassLetsIn", kPokeX, kPokeY, 3, showing({kShown, kCleared, kLetIn, kCleared}),
                 [](GameState& s) { storyOf(s).HasOikeaPassi = 1; },
                 [](GameState& s) {
                     // ClickButton is back at 0 once the right pass has let the hero through.
                     EXPECT_EQ(s.ClickButton, 0);
                     EXPECT_EQ(storyOf(s).HasOikeaPassi, 1);
                 },
                 kRoomBackStage},
        Exchange{"BothPassesRebukeThenLetIn",
                 kPokeX,
                 kPokeY,
                 3,
                 showing({kShown, kCleared, kRebuke, kCleared, kLetIn, kCleared}),
                 [](GameState& s) {
                     storyOf(s).HasVaaraPassi = 1;
                     storyOf(s).HasOikeaPassi = 1;
                 },
                 {},
                 kRoomBackStage}),
    exchangeName);

class BSEntertanceExit : public ExitTest {};

TEST_P(BSEntertanceExit, LeadsBackToTheYard) { expectExitFrom(kRoomBSEntertance); }

// The second case clicks at x 5, one pixel below the strip's top, with Puhu chosen. The exit
// therefore works at its far left and while a talk verb is set.
INSTANTIATE_TEST_SUITE_P(StageDoor, BSEntertanceExit,
                         ::testing::Values(ExitCase{"Strip", 400, 480, kRoomPiha},
                                           ExitCase{"StripWhileTalking", 5, kWayToYard.top + 1, kRoomPiha,
                                                    [](GameState& s) { s.Verb = kPuhu; }}),
                         caseName<ExitCase>);

class BSEntertanceTest : public RoomTest {};

TEST_F(BSEntertanceTest, EntryPlacesTheHeroAndHidesTheSprites) {
    // Sprite 1, sprite 3 (through setSprite3Visible) and object 2 are made visible first, so the
    // zeros afterwards come from the entry. Sprite 1 is also moved to kFirstSprite.
    startInRoom(kRoomBSEntertance, [](GameState& s) {
        s.SpriteVisible[1] = 1;
        s.setSprite3Visible(1);
        s.ObjectVisible[2] = 1;
    });
    EXPECT_EQ(room(), kRoomBSEntertance);
    expectHeroPlaced(s(), kHero);
    EXPECT_EQ(s().SpriteVisible[1], 0);
    EXPECT_EQ(s().SpriteVisible[3], 0);
    EXPECT_EQ(s().SpriteX[1], kFirstSprite.x);
    EXPECT_EQ(s().SpriteY[1], kFirstSprite.y);
    EXPECT_EQ(s().ObjectVisible[2], 0);
}

TEST_F(BSEntertanceTest, ASpentCoinCanBeAskedForAgain) {
    randomSequence({kRefusalDraw});
    startInRoom(kRoomBSEntertance);
    openTalk(kPokeX, kPokeY);
    choose(2);
    clickMenuLine(4);
    runFor(100);
    useItemOn(kMachineX, kMachineY, "kolikko");
    EXPECT_EQ(status(), kBottleLine);
    EXPECT_EQ(storyOf(s()).HasKolikko, 0);
    openTalk(kPokeX, kPokeY);
    choose(2);
    EXPECT_EQ(storyOf(s()).HasKolikko, 1);
}

}  // namespace
}  // namespace kol::test
