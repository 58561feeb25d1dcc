// The airport stairs: the two men, the WC door, the photo booth and the ways out.
#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "world/layout/portaat.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout::portaat;

// Points inside the men, the booth and the WC door; the men's left edge, kMen.left, is checked
// separately below and gets no line.
constexpr int kMenX = 450, kMenY = 200;
constexpr int kBoothX = 50, kBoothY = 300;
// What the booth says when the hero has no coin, and again once the coin has been spent on the
// photo.
constexpr const char* kPrice = "Valokuvat maksaa viisi markkaa, eikä mulla ole...";
constexpr int kWcX = 650, kWcY = 200;
// Every verb and every item tried on the WC door gets this same line; only the click with no verb
// shows nothing.
constexpr const char* kNoNeed = "Ei mul oo nyt hätä.";

class PortaatLines : public VerbLineTest {};
// Each case picks its verb (none for kNoVerb) and left-clicks the point. It then expects that
// line, or, for nullopt, an unchanged status and no new status line; the hero must stay on the
// stairs.
TEST_P(PortaatLines, AnswersTheClick) { expectLineIn(kRoomPortaat); }
INSTANTIATE_TEST_SUITE_P(
    Stairs, PortaatLines,
    ::testing::Values(VerbLine{"TakeMen", kOta, kMenX, kMenY, "Ei mun tartte noilta ottaa mitään."},
                      VerbLine{"LookAtMen", kKatso, kMenX, kMenY, "Siinä on kaksimiestä jotka juttelevat jostakin..."},
                      VerbLine{"MenEdgeIsOutside", kKatso, kMen.left, kMenY, std::nullopt},
                      VerbLine{"NoVerbOnMen", kNoVerb, kMenX, kMenY, std::nullopt},
                      VerbLine{"BoothWithoutCoin", kKatso, kBoothX, kBoothY, kPrice},
                      VerbLine{"TakeWcDoor", kOta, kWcX, kWcY, kNoNeed},
                      VerbLine{"LookAtWcDoor", kKatso, kWcX, kWcY, kNoNeed},
                      VerbLine{"TalkToWcDoor", kPuhu, kWcX, kWcY, kNoNeed},
                      VerbLine{"NoVerbOnWcDoor", kNoVerb, kWcX, kWcY, std::nullopt}),
    caseName<VerbLine>);

class PortaatExits : public ExitTest {};
TEST_P(PortaatExits, LeadOnward) { expectExitFrom(kRoomPortaat); }
// Each point must show the up-arrow pointer before the click and reach its room within the 60000
// ms wait. The four stair steps and the point at 96,180 all lead to the waiting hall; only the way
// down leads to the airport.
INSTANTIATE_TEST_SUITE_P(Stairs, PortaatExits,
                         ::testing::Values(ExitCase{"StairsStep1", 50, 60, kRoomOdotusSali},
                                           ExitCase{"StairsStep2", 130, 120, kRoomOdotusSali},
                                           ExitCase{"StairsStep3", 220, 200, kRoomOdotusSali},
                                           ExitCase{"StairsStep4", 300, 300, kRoomOdotusSali},
                                           ExitCase{"StairsBeatTheBooth", 96, 180, kRoomOdotusSali},
                                           ExitCase{"WayDown", 400, 480, kRoomAirport}),
                         caseName<ExitCase>);

class PortaatItems : public ItemUseTest {};
TEST_P(PortaatItems, AreRefusedByTheMenAndTheWcDoor) { expectAnswerIn(kRoomPortaat); }
// The refusal comes from a fixed random value, so the hero item and the coin on the men both give
// kDrawnRefusal. Pressing SELVÄ on the men leaves the panel prompt as the status, while on the WC
// door the coin and SELVÄ both get kNoNeed.
INSTANTIATE_TEST_SUITE_P(Stairs, PortaatItems,
                         ::testing::Values(ItemUse{"Hero", kMenX, kMenY, "vempu", kDrawnRefusal},
                                           ItemUse{"Coin", kMenX, kMenY, "kolikko", kDrawnRefusal},
                                           ItemUse{"Selva", kMenX, kMenY, "", kPanelPrompt},
                                           ItemUse{"CoinOnWcDoor", kWcX, kWcY, "kolikko", kNoNeed},
                                           ItemUse{"SelvaOnWcDoor", kWcX, kWcY, "", kNoNeed}),
                         itemUseName);

class PortaatTest : public RoomCaseTest {};

TEST_F(PortaatTest, EntryPlacesHeroAndTheTwoMen) {
    startInRoom(kRoomPortaat);
    EXPECT_EQ(room(), kRoomPortaat);
    expectHeroPlaced(s(), kHero);
    // Sprite slot 1 holds the two men; one source frame and one mask frame of their talk animation
    // are sampled to show their pictures were loaded.
    EXPECT_EQ(s().SpriteVisible[1], 1);
    EXPECT_EQ(s().SpriteX[1], kMenSprite.x);
    EXPECT_EQ(s().SpriteY[1], kMenSprite.y);
    EXPECT_EQ(s().SpriteSourceFrame[1][3], "animation\\talk3.bmp");
    EXPECT_EQ(s().SpriteMaskFrame[1][4], "animation\\mtalk.bmp");
}

TEST_F(PortaatTest, PointerIsUpArrowOverTheBoothButNotOverTheMenOrTheWcDoor) {
    startInRoom(kRoomPortaat);
    // The booth is marked as an exit (see the mark styles below), so it takes the up-arrow; the
    // men and the WC door are things and keep the default pointer.
    expectPointers({{kWcX, kWcY, Cursor::Default}, {kMenX, kMenY, Cursor::Default}, {kBoothX, kBoothY, Cursor::UpArrow}});
}

// The WC door is a thing of the room, no way out: named with the verb and outlined as the men
// are, while the ways out have an outline of their own.
TEST_F(PortaatTest, TheWcDoorIsNamedAndOutlinedAsAThing) {
    startInRoom(kRoomPortaat);
    pressVerb(kKatso);
    moveTo(kWcX, kWcY);
    EXPECT_EQ(game().pointerName.caption(), "KATSO vessan ovi");
    h().keyDown(kKeySpace);
    runFor(300);
    // Finds the mark whose top-left corner matches the area's. With none, it records a failure and
    // returns Exit, so a missing Spot mark fails twice while a missing Exit mark fails once.
    const auto styleAt = [&](const Rect& area) {
        for (const FormMark& mark : game().form.marks())
            if (mark.x == area.left && mark.y == area.top) return mark.style;
        ADD_FAILURE() << "no mark at " << area.left << ", " << area.top;
        return MarkStyle::Exit;
    };
    EXPECT_EQ(styleAt(kWcDoor), MarkStyle::Spot);
    EXPECT_EQ(styleAt(kMen), MarkStyle::Spot);
    EXPECT_EQ(styleAt(kWayDown), MarkStyle::Exit);
    EXPECT_EQ(styleAt(kPhotoBooth), MarkStyle::Exit);
    h().keyUp(kKeySpace);
    runFor(0);
}

TEST_F(PortaatTest, BoothTurnsTheCoinIntoAPhotoOnce) {
    startInRoom(kRoomPortaat, [](GameState& s) { storyOf(s).HasKolikko = 1; });
    leftClick(kBoothX, kBoothY);
    // Waits up to 60000 ms for the photo; the status must then say the coin went, and the price
    // line must never have been shown.
    ASSERT_TRUE(waitFor([&] { return storyOf(s()).HasValokuva == 1; }, 60000));
    runFor(300);
    EXPECT_EQ(cutScenesPlayed(), std::vector<std::string>{"PhotoDemo"});
    EXPECT_EQ(storyOf(s()).HasKolikko, 0);
    EXPECT_EQ(status(), "Siinä meni vitonen, mutta kuvista tuli hienot!") << "the coin is not spent unsaid";
    EXPECT_FALSE(saw(kPrice));

    // With the coin gone, a second click on the booth must give the price line, play no second
    // cut-scene and keep the hero on the stairs.
    moveTo(kBoothX, kBoothY);
    leftClick(kBoothX, kBoothY);
    runFor(300);
    EXPECT_EQ(status(), kPrice);
    EXPECT_EQ(cutScenesPlayed().size(), 1u);
    EXPECT_EQ(room(), kRoomPortaat);
}

// The men's talk in the order it must be heard, each line exactly once.
constexpr const char* kGossip[] = {
    "Toinen mies: Hei arvaa mitä mä kuulin?",
    "Ensimmäinen mies: No mitä?",
    "Toinen mies: No se korvike bändin keikka soitetaan playbackinä!",
};

// Clicks on the men while they talk only cut lines short; the talk must not start over.
class PortaatGossip : public RoomTest, public ::testing::WithParamInterface<int> {};

TEST_P(PortaatGossip, IsHeardToTheEndAndSetsTheFlag) {
    // Either no extra clicks or three, each 200 ms after the one before, landing while the talk
    // runs.
    const int clicksDuringTalk = GetParam();
    startInRoom(kRoomPortaat);
    pressVerb(kPuhu);
    leftClick(kMenX, kMenY);
    for (int i = 0; i < clicksDuringTalk; ++i) {
        runFor(200);
        leftClick(kMenX, kMenY);
    }
    ASSERT_TRUE(waitFor([&] { return storyOf(s()).HeardPlayback == 1; }, 20000));
    // Gives the last line time to be cleared before the status is checked.
    runFor(500);
    std::vector<std::string> spoken;
    // Keeps only the gossip lines among all status texts shown, in order; a talk that started over
    // would repeat them and fail the comparison.
    for (const std::string& line : statusLines()) {
        for (const char* g : kGossip) {
            if (line == g) spoken.push_back(line);
        }
    }
    EXPECT_EQ(spoken, std::vector<std::string>(std::begin(kGossip), std::end(kGossip)));
    EXPECT_EQ(status(), "");
    // No click may be left pending once the talk is over.
    EXPECT_EQ(s().ClickButton, 0);
}

INSTANTIATE_TEST_SUITE_P(Stairs, PortaatGossip, ::testing::Values(0, 3));

}  // namespace
}  // namespace kol::test
