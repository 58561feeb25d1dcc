// The yard: the pass in the dark spot and the two ways out.
#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "tests/scenario/room_steps.h"
#include "world/layout/piha.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout::piha;

// A click point inside kDarkSpot.
constexpr int kSpotX = 240, kSpotY = 300;
// The spot gives this same line for any item and for SELVÄ alike.
constexpr const char* kUseLine = "Emmä haluu käyttää mitään sinne.";
constexpr const char* kPassLine = "Hei! Täällähän on jonkun backstagepassi!";

class PihaLines : public VerbLineTest {};

TEST_P(PihaLines, AnswersTheClick) { expectLineIn(kRoomPiha); }

// The right and top edges of kDarkSpot lie outside it, so those clicks give no line.
INSTANTIATE_TEST_SUITE_P(
    Yard, PihaLines,
    ::testing::Values(VerbLine{"LookAtSpot", kKatso, kSpotX, kSpotY, "Siellä on pimeää..."},
                      VerbLine{"TalkToSpot", kPuhu, kSpotX, kSpotY, "Emmä nyt sille rupee puhumaan."},
                      VerbLine{"SpotRightEdgeIsOutside", kKatso, kDarkSpot.right, kSpotY, std::nullopt},
                      VerbLine{"SpotTopEdgeIsOutside", kPuhu, kSpotX, kDarkSpot.top, std::nullopt}),
    caseName<VerbLine>);

class PihaItems : public ItemUseTest {};

TEST_P(PihaItems, AnswersEveryItemAlike) { expectAnswerIn(kRoomPiha); }

INSTANTIATE_TEST_SUITE_P(Yard, PihaItems,
                         ::testing::Values(ItemUse{"Hero", kSpotX, kSpotY, "vempu", kUseLine},
                                           ItemUse{"Gum", kSpotX, kSpotY, "purkka", kUseLine},
                                           ItemUse{"Selva", kSpotX, kSpotY, "", kUseLine}),
                         itemUseName);

// Whatever passes the hero holds, the spot hands out the plain one again.
class PihaTake : public RoomTest, public ::testing::WithParamInterface<std::function<void(GameState&)>> {};

// OTA on the spot walks the hero left. The pass line comes when he stops at kHero.walkMinX, with
// both Walking and PickUpPending cleared.
TEST_P(PihaTake, GivesThePassAtTheWalkingLimit) {
    startInRoom(kRoomPiha, GetParam());
    pressVerb(kOta);
    leftClick(kSpotX, kSpotY);
    ASSERT_TRUE(waitFor([&] { return status() == kPassLine; }, 10000));
    EXPECT_EQ(storyOf(s()).HasVaaraPassi, 1);
    EXPECT_EQ(s().HeroX, kHero.walkMinX);
    EXPECT_EQ(s().Walking, 0);
    EXPECT_EQ(s().PickUpPending, 0);
}

// The three starting states are no pass, the stranger's pass and the hero's own pass. Each one
// ends with HasVaaraPassi set to 1.
INSTANTIATE_TEST_SUITE_P(Yard, PihaTake,
                         ::testing::Values([](GameState&) {}, [](GameState& s) { storyOf(s).HasVaaraPassi = 1; },
                                           [](GameState& s) { storyOf(s).HasOikeaPassi = 1; }));

class PihaExits : public ExitTest {};

TEST_P(PihaExits, LeaveAtOnceWhateverTheVerb) { expectExitFrom(kRoomPiha); }

// Each exit case sets a different verb first, and the door is tried with both PUHU and OTA, so the
// exits do not depend on the verb.
INSTANTIATE_TEST_SUITE_P(
    Yard, PihaExits,
    ::testing::Values(ExitCase{"StripToMap", 400, 480, kRoomKartta, [](GameState& s) { s.Verb = kKatso; }},
                      ExitCase{"DoorToEntrance", 400, 200, kRoomBSEntertance, [](GameState& s) { s.Verb = kPuhu; }},
                      ExitCase{"DoorWhileTaking", 400, 200, kRoomBSEntertance, [](GameState& s) { s.Verb = kOta; }}),
    caseName<ExitCase>);

class PihaTest : public RoomTest {};

// Sprite 2 and object 5 are set before entry, so the checks show that entering the yard clears
// them.
TEST_F(PihaTest, EntryClearsSpritesAndObjects) {
    startInRoom(kRoomPiha, [](GameState& s) {
        s.SpriteVisible[2] = 1;
        s.ObjectVisible[5] = 1;
    });
    EXPECT_EQ(room(), kRoomPiha);
    expectHeroPlaced(s(), kHero);
    EXPECT_EQ(s().SpriteVisible[2], 0);
    EXPECT_EQ(s().ObjectVisible[5], 0);
}

// The click at (650, 100) hits nothing. The pointer then moves to the door point, and still
// neither the click nor the hover leaves the yard. ClickButton goes back to 0.
TEST_F(PihaTest, ClickOutsideEverythingIsDropped) {
    startInRoom(kRoomPiha);
    pressVerb(kKatso);
    leftClick(650, 100);
    moveTo(400, 200);
    runFor(300);
    EXPECT_EQ(room(), kRoomPiha);
    EXPECT_EQ(s().ClickButton, 0);
}

}  // namespace
}  // namespace kol::test
