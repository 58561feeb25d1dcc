// The cave: taking the stone, knocking the camera out and the passage to the archive.
#include <algorithm>

#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "world/layout/luola.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout::luola;

constexpr int kStoneX = 505, kStoneY = 435;
constexpr int kCameraX = 80, kCameraY = 100;
constexpr int kPassageX = 200, kPassageY = 150;
// The refusal given at the passage for as long as CameraWatching is 1.
// PassageRefusesAsLongAsTheCameraWatches counts it twice.
constexpr const char* kCameraWatches = "En mä voi mennä siitä kun toi kamera on tossa.";

// The stone is in the inventory and off the floor, while the camera is left watching.
const SetUp kStoneTaken = [](GameState& s) {
    storyOf(s).KiviOnFloor = 0;
    storyOf(s).HasKivi = 1;
};
// The camera is out and the stone is off the floor. These are the only two flags set; HasKivi
// keeps its default.
const SetUp kCameraGone = [](GameState& s) {
    storyOf(s).KiviOnFloor = 0;
    storyOf(s).CameraWatching = 0;
};

class LuolaLines : public VerbLineTest {};
TEST_P(LuolaLines, AnswersTheClick) { expectLineIn(kRoomLuola); }
// With the stone taken, Katso still answers at the stone's place, but Ota there gets no line. Ota
// on the camera also gets no line then, instead of the "out of reach" answer. The stone area's
// top-left corner counts as outside.
INSTANTIATE_TEST_SUITE_P(
    Cave, LuolaLines,
    ::testing::Values(VerbLine{"LookAtStone", kKatso, kStoneX, kStoneY, "Siinä on kivi."},
                      VerbLine{"LookAtStonesPlaceWhenTaken", kKatso, kStoneX, kStoneY, "Siinä on kivi.", kStoneTaken},
                      VerbLine{"TalkToStone", kPuhu, kStoneX, kStoneY, "En mä nyt kiville rupee puhuun!"},
                      VerbLine{"TakeStonesPlaceWhenTaken", kOta, kStoneX, kStoneY, std::nullopt, kStoneTaken},
                      VerbLine{"StoneTopLeftCornerIsOutside", kKatso, kStone.left, kStone.top, std::nullopt},
                      VerbLine{"TakeCamera", kOta, kCameraX, kCameraY, "En mä yllä sinne asti..."},
                      VerbLine{"TakeCameraWhenStoneTaken", kOta, kCameraX, kCameraY, std::nullopt, kStoneTaken},
                      VerbLine{"LookAtCamera", kKatso, kCameraX, kCameraY, "Siellä on valvonta kamera."},
                      VerbLine{"TalkToCamera", kPuhu, kCameraX, kCameraY, "Siinä kamerassa ei ole mikrofonia."},
                      VerbLine{"PassageWhileCameraWatches", kKatso, kPassageX, kPassageY, kCameraWatches}),
    caseName<VerbLine>);

class LuolaExits : public ExitTest {};
TEST_P(LuolaExits, LeadOnward) { expectExitFrom(kRoomLuola); }
// The passage leads to the archive only under kCameraGone. WayBack at 600,480 returns to the
// waiting hall whatever the flags are.
INSTANTIATE_TEST_SUITE_P(Cave, LuolaExits,
                         ::testing::Values(ExitCase{"WayBack", 600, 480, kRoomOdotusSali},
                                           ExitCase{"PassageOnceCameraIsGone", kPassageX, kPassageY, kRoomArkisto,
                                                    kCameraGone}),
                         caseName<ExitCase>);

// Knocking the camera out uses up the stone and hides sprite 1, the camera's sprite.
void expectCameraKnockedOut(const GameState& s) {
    EXPECT_EQ(storyOf(s).CameraWatching, 0);
    EXPECT_EQ(s.SpriteVisible[1], 0);
    EXPECT_EQ(storyOf(s).HasKivi, 0);
}
void expectCameraWatching(const GameState& s) {
    EXPECT_EQ(storyOf(s).CameraWatching, 1);
    EXPECT_EQ(s.SpriteVisible[1], 1);
}
void expectStoneKept(const GameState& s) { EXPECT_EQ(storyOf(s).HasKivi, 1); }

class LuolaItems : public ItemUseTest {};
TEST_P(LuolaItems, Answer) { expectAnswerIn(kRoomLuola); }
// Only the stone knocks the camera out. Other items get kDrawnRefusal and SELVÄ gets kPanelPrompt,
// and each of these leaves the camera watching; the stone used on itself is kept.
INSTANTIATE_TEST_SUITE_P(
    Cave, LuolaItems,
    ::testing::Values(ItemUse{"StoneOnCamera", kCameraX, kCameraY, "kivi", "Hyvä idea!", expectCameraKnockedOut},
                      ItemUse{"HeroOnCamera", kCameraX, kCameraY, "vempu", kDrawnRefusal, expectCameraWatching},
                      ItemUse{"CoffeeOnCamera", kCameraX, kCameraY, "kahvi", kDrawnRefusal, expectCameraWatching},
                      ItemUse{"SelvaOnCamera", kCameraX, kCameraY, "", kPanelPrompt, expectCameraWatching},
                      ItemUse{"StoneOnStone", kStoneX, kStoneY, "kivi", kDrawnRefusal, expectStoneKept}),
    itemUseName);

class LuolaTest : public RoomCaseTest {};

// A new game places the stone as object 1 and the camera as sprite 1. The frames are checked in
// slots 1 to 4, cycling kamera1, 2, 3, 2; slot 0 is not checked.
TEST_F(LuolaTest, NewGameShowsTheStoneAndTheCamera) {
    startInRoom(kRoomLuola);
    expectHeroPlaced(s(), kHero);
    EXPECT_EQ(s().ObjectVisible[1], 1);
    EXPECT_EQ(s().ObjectX[1], kStoneObject.x);
    EXPECT_EQ(s().ObjectY[1], kStoneObject.y);
    EXPECT_EQ(s().SpriteVisible[1], 1);
    EXPECT_EQ(s().SpriteX[1], kCameraSprite.x);
    EXPECT_EQ(s().SpriteY[1], kCameraSprite.y);
    const char* frames[] = {"animation\\kamera1.bmp", "animation\\kamera2.bmp", "animation\\kamera3.bmp",
                            "animation\\kamera2.bmp"};
    for (int frame = 1; frame <= 4; ++frame) EXPECT_EQ(s().SpriteSourceFrame[1][frame], frames[frame - 1]);
}

// The setup forces ObjectVisible[1] to 1, so entry has to derive the stone's visibility from the
// story flags rather than keep the stale value.
TEST_F(LuolaTest, AfterTheCameraIsGoneNeitherStoneNorCameraIsShown) {
    startInRoom(kRoomLuola, [](GameState& s) {
        kCameraGone(s);
        s.ObjectVisible[1] = 1;
    });
    EXPECT_EQ(s().ObjectVisible[1], 0);
    EXPECT_EQ(s().SpriteVisible[1], 0);
}

// The hero starts right of the stone and the walk reaches it, so the take ends with the
// stone in the inventory and off the floor.
TEST_F(LuolaTest, TakingTheStone) {
    // The answer "No tän kerran." is expected right after runFor(0), before the walk ends; the
    // stone itself arrives later, with a wait of up to 20000.
    startInRoom(kRoomLuola);
    pressVerb(kOta);
    leftClick(kStoneX, kStoneY);
    runFor(0);
    EXPECT_EQ(status(), "No tän kerran.");
    ASSERT_TRUE(waitFor([&] { return storyOf(s()).HasKivi == 1; }, 20000));
    EXPECT_EQ(storyOf(s()).KiviOnFloor, 0);
    EXPECT_EQ(s().ObjectVisible[1], 0);
    EXPECT_EQ(s().Walking, 0);
    EXPECT_EQ(s().PickUpPending, 0);
    EXPECT_EQ(room(), kRoomLuola);
}

// "SELVÄ" leaves the last choice in SelectedItem; it must not count as the stone.
TEST_F(LuolaTest, SelvaAfterAnEarlierStoneChoiceLeavesTheCamera) {
    // The stone is held and SelectedItem still reads "kivi". useItemOn with "" then presses SELVÄ
    // rather than picking an item.
    startInRoom(kRoomLuola, [](GameState& s) {
        storyOf(s).HasKivi = 1;
        s.SelectedItem = "kivi";
    });
    useItemOn(kCameraX, kCameraY, "");
    EXPECT_FALSE(saw("Hyvä idea!"));
    expectCameraWatching(s());
    EXPECT_EQ(storyOf(s()).HasKivi, 1);
}

TEST_F(LuolaTest, PassageRefusesAsLongAsTheCameraWatches) {
    startInRoom(kRoomLuola);
    // Käytä's prompt comes between, so the second answer is a change of the status text too.
    for (int i = 0; i < 2; ++i) {
        pressVerb(kKayta);
        leftClick(kPassageX, kPassageY);
        runFor(300);
    }
    // Both answers must appear as separate entries in the status history, each exactly equal to
    // kCameraWatches, and the room must not change.
    EXPECT_EQ(std::count(statusLines().begin(), statusLines().end(), kCameraWatches), 2);
    EXPECT_EQ(room(), kRoomLuola);
}

// A left click on empty floor at 600,300 must be dropped. Resting the pointer on the way back at
// 600,480 then only shows the up arrow and does not leave the room.
TEST_F(LuolaTest, ClickOnEmptyFloorIsForgottenBeforeThePointerReachesAnExit) {
    startInRoom(kRoomLuola);
    leftClick(600, 300);
    runFor(100);
    moveTo(600, 480);
    runFor(300);
    EXPECT_EQ(room(), kRoomLuola);
    EXPECT_EQ(game().form.cursor(), Cursor::UpArrow);
}

}  // namespace
}  // namespace kol::test
