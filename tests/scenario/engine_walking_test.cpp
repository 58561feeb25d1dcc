// Walking: the 41-pixel arrival window, the limits, the walk cycle going on across walks,
// turning at once; and the pick-up gesture shown twice at the target, once at a limit.
#include <cstdlib>
#include <string>

#include "engine/media_names.h"
#include "engine/verb.h"
#include "tests/scenario/engine_fixture.h"
#include "world/layout/arkisto.h"
#include "world/layout/bs_entertance.h"
#include "world/layout/hammas_lekuri.h"
#include "world/layout/luola.h"
#include "world/layout/odotus_sali.h"
#include "world/layout/piha.h"
#include "world/layout/portaat.h"
#include "world/rooms.h"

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

// A click of either button during the room's own walk to an object is not taken: no box, no
// new target, nothing recorded; it still ends a spoken line and the idle time. The walk and
// its pick-up finish as if the click had never come.
class ClickDuringScriptedWalk : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClickDuringScriptedWalk, IsIgnoredAndTheWalkFinishes) {
    start();
    pressVerb(kOta);
    leftClick(350, 350);
    runFor(100);
    ASSERT_EQ(s().Walking, 1);
    s().IdleTicks = 5;
    s().CoolPose = 1;
    platform_->click(GetParam(), 500, 450);
    runFor(0);
    EXPECT_TRUE(h().messageBoxes().empty());
    EXPECT_EQ(s().WalkTargetX, 350) << "the walk goes on to the object";
    EXPECT_EQ(s().ClickButton, 0);
    EXPECT_EQ(s().ClickX, 0);
    EXPECT_EQ(s().SpeechDone, 1);
    EXPECT_EQ(s().IdleTicks, 0);
    EXPECT_EQ(s().CoolPose, 0);
    ASSERT_TRUE(waitFor([&] { return status() == "otettu"; }, 10000));
    EXPECT_EQ(s().Walking, 0);
    EXPECT_NEAR(game().HeroWalkingPoint(), 350, 20) << "he stopped by the object, not by the ignored click";
    EXPECT_TRUE(h().messageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Walking, ClickDuringScriptedWalk, ::testing::Values(kLeftButton, kRightButton));

// Near a room's right edge the figure is drawn left of HeroX so that all of it stays in the
// window. What the player sees is what the walk goes by: a click right of the drawn figure's
// walking point (80 pixels right of his drawn block's left edge) never turns him left, and
// the walk ends with that point within 20 pixels of the click or at a walking limit.
struct EdgeRoom {
    int room;
    const char* background;  // drawn plain here, so that every picture is composed anew
};
constexpr EdgeRoom kDentist{kRoomHammasLekuri, layout::hammas_lekuri::kBackground};
constexpr EdgeRoom kYard{kRoomPiha, layout::piha::kBackground};
constexpr EdgeRoom kStairs{kRoomPortaat, layout::portaat::kBackground};
constexpr EdgeRoom kCave{kRoomLuola, layout::luola::kBackground};
constexpr EdgeRoom kArchive{kRoomArkisto, layout::arkisto::kBackground};
constexpr EdgeRoom kHall{kRoomOdotusSali, layout::odotus_sali::kBackground};
constexpr EdgeRoom kStageDoor{kRoomBSEntertance, layout::bs_entertance::kBackground};

struct EdgeWalkCase {
    const char* name;
    EdgeRoom where;
    int fromFigure;  // the click, from the drawn walking point; 0: at `x` instead
    int x = 0;
};

std::ostream& operator<<(std::ostream& os, const EdgeWalkCase& c) { return os << c.name; }

class WalkingAsDrawn : public GameFixture, public ::testing::WithParamInterface<EdgeWalkCase> {
protected:
    // The walking point of the hero's block as the window shows it: the test pictures of the
    // hero are opaque all over, so the block's first column is the first in his colours.
    int drawnWalkingPoint() {
        const Surface& shown = game().form.image();
        const int y = s().HeroY + 10;
        for (int x = 0; x < shown.width; ++x) {
            const Pixel p = shown.at(x, y);
            bool hero = p == kTestStandRight || p == kTestStandLeft;
            for (int frame = 1; frame <= 6; ++frame) hero = hero || p == walkColour(frame, false) || p == walkColour(frame, true);
            if (hero) return x + 80;
        }
        ADD_FAILURE() << "the hero is not shown";
        return -1000;
    }
};

TEST_P(WalkingAsDrawn, TheWalkTurnsAndEndsByTheFigureThePlayerSees) {
    const EdgeWalkCase& c = GetParam();
    useTestMedia();
    writeSolidBmp(programFolder_ / media::withSlashes(c.where.background), 800, 600, kTestBackground);
    startInRoom(c.where.room);
    runFor(300);
    const int startX = s().HeroX;
    const int clickX = c.fromFigure != 0 ? drawnWalkingPoint() + c.fromFigure : c.x;
    const bool rightwards = clickX > drawnWalkingPoint();
    rightClick(clickX, 450);
    EXPECT_EQ(s().HeroFacing, rightwards ? 2 : 1) << "turned towards the click at " << clickX;
    ASSERT_TRUE(waitFor([&] { return !game().walkTimer.enabled(); }, 10000));
    runFor(300);
    if (rightwards) {
        EXPECT_GE(s().HeroX, startX) << "never a step away from the click";
    } else {
        EXPECT_LE(s().HeroX, startX) << "never a step away from the click";
    }
    const int limit = rightwards ? s().WalkMaxX : s().WalkMinX;
    if (s().HeroX != limit) {
        EXPECT_LE(std::abs(drawnWalkingPoint() - clickX), 20) << "the click at " << clickX;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RightEdges, WalkingAsDrawn,
    ::testing::Values(EdgeWalkCase{"HammasLekuriJustRightOfTheFigure", kDentist, 21},
                      EdgeWalkCase{"HammasLekuri34Right", kDentist, 34},
                      EdgeWalkCase{"HammasLekuriAt760", kDentist, 0, 760},
                      EdgeWalkCase{"HammasLekuri60Left", kDentist, -60},
                      EdgeWalkCase{"Piha34Right", kYard, 34}, EdgeWalkCase{"PihaAt760", kYard, 0, 760},
                      EdgeWalkCase{"Portaat34Right", kStairs, 34},
                      EdgeWalkCase{"PortaatAt760", kStairs, 0, 760},
                      EdgeWalkCase{"Luola34Right", kCave, 34}, EdgeWalkCase{"LuolaAt790", kCave, 0, 790},
                      EdgeWalkCase{"Luola90Left", kCave, -90}, EdgeWalkCase{"Arkisto34Right", kArchive, 34},
                      EdgeWalkCase{"ArkistoAt760", kArchive, 0, 760},
                      EdgeWalkCase{"OdotusSaliAt760", kHall, 0, 760},
                      EdgeWalkCase{"BSEntertanceAt700", kStageDoor, 0, 700}),
    [](const ::testing::TestParamInfo<EdgeWalkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kol::test
