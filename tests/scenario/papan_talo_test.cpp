// Grandpa's house: grandpa and grandma, their conversations, the teeth and the way out.
#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "tests/scenario/room_steps.h"
#include "world/layout/papan_talo.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout::papan_talo;

// Click points inside the grandpa, grandma and way-out hotspots.
constexpr int kGrandpaX = 600, kGrandpaY = 360;
constexpr int kGrandmaX = 480, kGrandmaY = 300;
constexpr int kWayOutX = 70, kWayOutY = 300;
// The status line a new game shows when it starts in this room.
constexpr const char* kEntryLine = "Oikealla napilla liikutaan ja vasemmalla valitan toiminto ja kohde.";
// The way out answers with this line until TalkedToGrandma is set. Only the greeting to grandma
// sets it.
constexpr const char* kStayLine = "En varmasti lähde ennenkun oon jutellu mummon kans";

class PapanTaloLines : public VerbLineTest {};

TEST_P(PapanTaloLines, AnswersTheClick) { expectLineIn(kRoomPapanTalo); }

// Beyond the plain answers, the three edge cases expect no line. Clicks on kGrandpa.left,
// kGrandpa.bottom and kGrandma.top lie outside those hotspots.
INSTANTIATE_TEST_SUITE_P(
    House, PapanTaloLines,
    ::testing::Values(VerbLine{"TakeGrandpa", kOta, kGrandpaX, kGrandpaY,
                               "No jos sillä olis rulla tuoli niin ehkä sen saiski jonnekki..."},
                      VerbLine{"LookAtGrandpa", kKatso, kGrandpaX, kGrandpaY,
                               "No hyi helvate! Se on mun paapa, vaik se näyttääki joulupukilt."},
                      VerbLine{"TakeGrandma", kOta, kGrandmaX, kGrandmaY, "Emmä haluu mun mummo ottaa."},
                      VerbLine{"LookAtGrandma", kKatso, kGrandmaX, kGrandmaY,
                               "Se on mun mummoni kuka muni mun mammani..."},
                      VerbLine{"GrandpaLeftEdgeIsOutside", kKatso, kGrandpa.left, kGrandpaY, std::nullopt},
                      VerbLine{"GrandpaBottomEdgeIsOutside", kKatso, kGrandpaX, kGrandpa.bottom, std::nullopt},
                      VerbLine{"GrandmaTopEdgeIsOutside", kKatso, kGrandmaX, kGrandma.top, std::nullopt}),
    caseName<VerbLine>);

class PapanTaloItems : public ItemUseTest {};

TEST_P(PapanTaloItems, AnswersTheItem) { expectAnswerIn(kRoomPapanTalo); }

// Each item has its own answer per person, and SELVÄ with nothing picked gives kPanelPrompt. The
// teeth case also carries a check that runs after the answer.
INSTANTIATE_TEST_SUITE_P(
    House, PapanTaloItems,
    ::testing::Values(
        ItemUse{"HeroOnGrandpa", kGrandpaX, kGrandpaY, "vempu", "No emmä nyt itteeni haluu tohon käyttää!"},
        ItemUse{"CoinOnGrandpa", kGrandpaX, kGrandpaY, "kolikko", "No emmä ny rahojani tolle haluu antaa!"},
        ItemUse{"MouldOnGrandpa", kGrandpaX, kGrandpaY, "muotti", "Hei se muotti menee pilalle!"},
        ItemUse{"GumOnGrandpa", kGrandpaX, kGrandpaY, "purkka", "Hei! Mä haluun jäystää sitä purkkaa iha ite."},
        ItemUse{"TeethOnGrandpaAreKept", kGrandpaX, kGrandpaY, "hampaat", "Jospa mä menisin ensin juttelemaan.",
                [](GameState& s) {
                    // Using the teeth on grandpa only gives a hint. The hero keeps them and is not
                    // sent to the library; that happens through the talk menu at 480.
                    EXPECT_EQ(storyOf(s).HasHampaat, 1);
                    EXPECT_EQ(storyOf(s).SentToLibrary, 0);
                }},
        ItemUse{"CoffeeOnGrandpa", kGrandpaX, kGrandpaY, "kahvi", "No en varppina käytä!"},
        ItemUse{"SelvaOnGrandpa", kGrandpaX, kGrandpaY, "", kPanelPrompt},
        ItemUse{"HeroOnGrandma", kGrandmaX, kGrandmaY, "vempu", "No hyi helvetti!"},
        ItemUse{"CoinOnGrandma", kGrandmaX, kGrandmaY, "kolikko", "Ei mun mummo oo mikään maksullinen palvelu"},
        ItemUse{"MouldOnGrandma", kGrandmaX, kGrandmaY, "muotti", "Hei se muotti menee pilalle!"},
        ItemUse{"GumOnGrandma", kGrandmaX, kGrandmaY, "purkka", "Hei! Mä haluun jäystää sitä purkkaa iha ite."},
        ItemUse{"TeethOnGrandma", kGrandmaX, kGrandmaY, "hampaat", "Mummon omat hampaat on ihan hyvässä kunnossa."},
        ItemUse{"PassOnGrandma", kGrandmaX, kGrandmaY, "vääräpassi", "No en käytä!"},
        ItemUse{"SelvaOnGrandma", kGrandmaX, kGrandmaY, "", kPanelPrompt}),
    itemUseName);

// The coffee talk's lines, each with its number and ending with kCleared. Both coffee exchanges
// share it.
const std::vector<Said> kCoffee = {{"Mitä kuuluu.", 1500},
                                   {"Mummo: No mitäpäs tässä. Otappas tästä kupillinen kuumaa kahvia.", 3700},
                                   {"No kiitos vaan. Mitäpäs tässä", 2700},
                                   kCleared};

class PapanTaloTalk : public ExchangeTest {};

TEST_P(PapanTaloTalk, SpeaksTheExchange) { expectExchangeIn(kRoomPapanTalo); }

// Each Exchange gives a name, a click point and a menu choice from 1 to 3, then the expected
// lines. An optional setup and an optional check after the talk follow.
INSTANTIATE_TEST_SUITE_P(
    House, PapanTaloTalk,
    ::testing::Values(
        Exchange{"GreetGrandpa", kGrandpaX, kGrandpaY, 1, {{"Sinä: Terve pappa.", 1500}, {"Pappa: Pdete Pdaan Vepdu.", 2500}, kCleared}},
        Exchange{"AskGrandpa",
                 kGrandpaX,
                 kGrandpaY,
                 2,
                 {{"Sinä: Mitä kuuluu.", 1500},
                  {"Pappa: Pdidäpdä däpdä. Endpä idel?", 2500},
                  {"Sinä: Mitäsä yrität sanoo?!?.", 2500},
                  kCleared}},
        Exchange{"GrandpasMumbling",
                 kGrandpaX,
                 kGrandpaY,
                 3,
                 {{"Sinä: Miks sun puheesta ei saa mittää selkoo?!?.", 3000},
                  {"Pappa: Pdodu Pdä Pdo Pdadoddadu mdu dedo dampaad.", 4500},
                  kCleared}},
        Exchange{"GreetGrandma",
                 kGrandmaX,
                 kGrandmaY,
                 1,
                 {{"Terve mummo.", 1500}, {"Mummo: No terve vaan Vempu.", 2500}, kCleared},
                 {},
                 [](GameState& s) { EXPECT_EQ(storyOf(s).TalkedToGrandma, 1); }},
        Exchange{"CoffeeFromGrandma",
                 kGrandmaX,
                 kGrandmaY,
                 2,
                 kCoffee,
                 {},
                 [](GameState& s) {
                     // The coffee talk sets HasKahvi but leaves TalkedToGrandma at 0, so it does
                     // not open the way out.
                     EXPECT_EQ(storyOf(s).HasKahvi, 1);
                     EXPECT_EQ(storyOf(s).TalkedToGrandma, 0);
                 }},
        Exchange{"SecondCoffeeKeepsOne",
                 kGrandmaX,
                 kGrandmaY,
                 2,
                 kCoffee,
                 [](GameState& s) { storyOf(s).HasKahvi = 1; },
                 [](GameState& s) { EXPECT_EQ(storyOf(s).HasKahvi, 1); }},
        Exchange{"LostTeeth",
                 kGrandmaX,
                 kGrandmaY,
                 3,
                 {{"Miksei paapan puheesta saa mittää selkoo?!?.", 3000},
                  {"Mummo: No pappa on kadottanut teko hampaat, enkä minä enää jaksa hakea uusia.....", 4500},
                  kCleared},
                 {},
                 [](GameState& s) { EXPECT_EQ(storyOf(s).TalkedToGrandma, 0); }}),
    exchangeName);

class PapanTaloTest : public RoomTest {};

// This room is where a new game begins. The hero faces direction 2 and both sprites are placed at
// their layout points with their frame files.
TEST_F(PapanTaloTest, NewGameStartsHere) {
    startInRoom(kRoomPapanTalo);
    EXPECT_EQ(room(), kRoomPapanTalo);
    EXPECT_EQ(status(), kEntryLine);
    expectHeroPlaced(s(), kHero);
    EXPECT_EQ(s().HeroFacing, 2);
    // Grandpa's third frame is the picture numbered 3, the clock shows its first picture twice.
    EXPECT_EQ(s().SpriteVisible[1], 1);
    EXPECT_EQ(s().SpriteX[1], kGrandpaSprite.x);
    EXPECT_EQ(s().SpriteY[1], kGrandpaSprite.y);
    EXPECT_EQ(s().SpriteSourceFrame[1][3], "animation\\vaari3.bmp");
    EXPECT_EQ(s().SpriteMaskFrame[1][4], "animation\\mvaari2.bmp");
    EXPECT_EQ(s().SpriteVisible[2], 1);
    EXPECT_EQ(s().SpriteX[2], kClockSprite.x);
    EXPECT_EQ(s().SpriteY[2], kClockSprite.y);
    EXPECT_EQ(s().SpriteSourceFrame[2][3], "animation\\kello.bmp");
    EXPECT_EQ(s().SpriteMaskFrame[2][4], "animation\\mkello3.bmp");
}

// Three steps are checked. The way out refuses at first, and still refuses after the coffee and
// lost-teeth talks. It opens only after the greeting, choice 1.
TEST_F(PapanTaloTest, OnlyGreetingGrandmaOpensTheWayOut) {
    startInRoom(kRoomPapanTalo);
    moveTo(kWayOutX, kWayOutY);
    EXPECT_EQ(game().form.cursor(), Cursor::UpArrow);
    leftClick(kWayOutX, kWayOutY);
    runFor(100);
    EXPECT_EQ(status(), kStayLine);
    EXPECT_EQ(room(), kRoomPapanTalo);

    openTalk(kGrandmaX, kGrandmaY);
    choose(2);
    choose(3);
    clickMenuLine(4);
    runFor(100);
    // The menu must be closed before the way-out click, so that the click is taken as a click in
    // the room.
    ASSERT_FALSE(game().TalkMenuShown());
    leftClick(kWayOutX, kWayOutY);
    runFor(100);
    EXPECT_EQ(status(), kStayLine);
    EXPECT_EQ(room(), kRoomPapanTalo);

    openTalk(kGrandmaX, kGrandmaY);
    choose(1);
    clickMenuLine(4);
    runFor(100);
    pressVerb(kKatso);  // the way out works with any verb
    leftClick(kWayOutX, kWayOutY);
    // After the greeting, the way out leads to kRoomKartta within 1000.
    EXPECT_TRUE(waitFor([&] { return room() == kRoomKartta; }, 1000));
}

TEST_F(PapanTaloTest, FarewellClosesTheMenuWithoutALine) {
    startInRoom(kRoomPapanTalo);
    openTalk(kGrandpaX, kGrandpaY);
    EXPECT_EQ(game().menuLine1.caption(), "Terve pappa.");
    EXPECT_EQ(game().menuLine4.caption(), "Se on moro!");
    std::size_t shown = statusLines().size();
    clickMenuLine(4);
    runFor(300);
    EXPECT_FALSE(game().TalkMenuShown());
    EXPECT_EQ(statusLines().size(), shown);
    EXPECT_EQ(s().ClickButton, 0);
}

TEST_F(PapanTaloTest, TheNewTeethSendTheHeroToTheLibrary) {
    startInRoom(kRoomPapanTalo, [](GameState& s) {
        storyOf(s).HasHampaat = 1;
        storyOf(s).TalkedToGrandma = 1;
    });
    openTalk(kGrandpaX, kGrandpaY);
    EXPECT_EQ(game().menuLine1.caption(), "Mulla on sulle uudet hampaat.");
    clickMenuLine(1);
    ASSERT_TRUE(waitFor([&] { return room() == kRoomKartta; }, 60000));
    EXPECT_TRUE(saw("Sinä: Mulla on sulle uudet hampaat."));
    EXPECT_TRUE(saw("Pappa: Kuules Vempu! Joskus oli sellaista kun heavy! Meneppäs kirjastoon ottamaan selvää!"));
    EXPECT_EQ(cutScenesPlayed(), std::vector<std::string>{"Kirjasto"});
    EXPECT_EQ(storyOf(s()).HasHampaat, 0);
    EXPECT_EQ(storyOf(s()).SentToLibrary, 1);
    EXPECT_FALSE(game().TalkMenuShown());
    EXPECT_EQ(s().TalkChoice, 0);
}

// OTA on grandma takes her point as the object target and walks the hero there. For kGrandmaX 480,
// the wait ends once HeroX + 80 reaches 460, so at HeroX 380, and the room does not change.
TEST_F(PapanTaloTest, TakingWalksTowardsThePointAndTakesNothing) {
    startInRoom(kRoomPapanTalo);
    pressVerb(kOta);
    leftClick(kGrandmaX, kGrandmaY);
    EXPECT_EQ(s().ObjectTargetX, kGrandmaX);
    EXPECT_EQ(s().ObjectTargetY, kGrandmaY);
    ASSERT_TRUE(waitFor([&] { return s().HeroX + 80 >= kGrandmaX - 20; }, 5000));
    EXPECT_EQ(room(), kRoomPapanTalo);
}

}  // namespace
}  // namespace kol::test
