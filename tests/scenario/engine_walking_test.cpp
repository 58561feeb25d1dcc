// Walking: the 41-pixel arrival window, the limits, the walk cycle going on across walks,
// turning at once; and the pick-up gesture shown twice at the target, once at a limit.
#include "engine/verb.h"
#include "tests/scenario/engine_fixture.h"

namespace kol::test {
namespace {

using Walking = EngineTest;

bool standing(Game& g) { return !g.walkTimer.enabled(); }

struct WalkCase {
    int clickX;
    int facing;
    int heroX;  // where he ends; he starts at 100, walking point 180, limits 0..600
};

class WalkTable : public EngineTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTable, ArrivesWithinTwentyPixelsOfTheWalkingPointOrStopsAtALimit) {
    const WalkCase c = GetParam();
    start();
    rightClick(c.clickX, 450);
    ASSERT_TRUE(waitFor([&] { return standing(game()); }, 10000));
    EXPECT_EQ(s().HeroFacing, c.facing);
    EXPECT_EQ(s().HeroX, c.heroX);
    EXPECT_EQ(s().ClickButton, 0) << "a right click never reaches the room";
    EXPECT_EQ(status(), "Texts") << "nor does the room answer it";
}

INSTANTIATE_TEST_SUITE_P(Clicks, WalkTable,
                         ::testing::Values(WalkCase{160, 1, 100}, WalkCase{200, 2, 100}, WalkCase{180, 2, 100},
                                           WalkCase{159, 1, 80}, WalkCase{201, 2, 120}, WalkCase{790, 2, 600},
                                           WalkCase{5, 1, 0}, WalkCase{350, 2, 260}));

TEST_F(Walking, TheWalkCycleGoesOnWhereTheLastWalkStopped) {
    start();
    rightClick(201, 450);  // one step: frame 1
    ASSERT_TRUE(waitFor([&] { return standing(game()); }));
    EXPECT_EQ(s().WalkStep, 1);
    EXPECT_EQ(shownPixel(s().HeroX + 10, s().HeroY + 10), kTestStandRight);
    rightClick(261, 450);  // three more steps: frames 2, 3, 4
    runFor(80);
    EXPECT_EQ(shownPixel(s().HeroX + 10, s().HeroY + 10), walkColour(2, false));
    ASSERT_TRUE(waitFor([&] { return standing(game()); }));
    EXPECT_EQ(s().WalkStep, 4);
    EXPECT_EQ(s().HeroX, 180);
}

TEST_F(Walking, AClickOnTheOtherSideTurnsTheHeroAtOnce) {
    start();
    rightClick(790, 450);
    runFor(200);
    int x = s().HeroX;
    rightClick(20, 450);
    EXPECT_EQ(s().HeroFacing, 1) << "turned before the next step";
    runFor(80);
    EXPECT_EQ(s().HeroX, x - 20);
    EXPECT_EQ(shownPixel(s().HeroX + 10, s().HeroY + 10), walkColour(s().WalkFrame, true));
}

TEST_F(Walking, PickingUpAtTheTargetShowsTheGestureTwiceAndAtALimitOnce) {
    start();
    pressVerb(kOta);
    std::int64_t clicked = h().nowMs();
    leftClick(350, 350);  // walking point 180 → 340 in 8 steps, arrival found at the 9th tick
    EXPECT_EQ(s().Walking, 1);
    runFor(800);
    EXPECT_EQ(shownPixel(s().HeroX + 10, s().HeroY + 10), kTestStoopRight) << "the point lies low";
    ASSERT_TRUE(waitFor([&] { return status() == "otettu"; }));
    EXPECT_EQ(statusTimes().back() - clicked, 9 * 80 + 2 * 1000);
    EXPECT_EQ(shownPixel(s().HeroX + 10, s().HeroY + 10), kTestStandRight);

    game().SetStatus("-");  // the game waits: safe to act for it
    clicked = h().nowMs();
    leftClick(750, 450);  // beyond the limit 600: from 260, the 18th step meets it
    ASSERT_TRUE(waitFor([&] { return status() == "otettu"; }));
    EXPECT_EQ(s().HeroX, 600);
    EXPECT_EQ(statusTimes().back() - clicked, 18 * 80 + 1000);
}

TEST_F(Walking, AClickDuringAScriptedWalkIsRefusedWithBugi) {
    start();
    pressVerb(kOta);
    leftClick(350, 350);
    runFor(100);
    leftClick(500, 450);
    ASSERT_FALSE(h().messageBoxes().empty());
    EXPECT_EQ(h().messageBoxes().back().text, "Bugi!");
    EXPECT_EQ(h().messageBoxes().back().buttons, MsgButtons::Ok);
    EXPECT_EQ(s().WalkTargetX, 350) << "the walk goes on to the object";
}

}  // namespace
}  // namespace kol::test
