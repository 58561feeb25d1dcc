// The play screen: the compositor's and the animation tick's orders, the balloon and the
// panel in both, the idle sunglasses, and pictures that cannot be read.
#include <fstream>

#include "engine/verb.h"
#include "tests/scenario/engine_fixture.h"

namespace kol::test {
namespace {

using Screen = EngineTest;

// Inside both the hero (100..420) and the sprite (200..520).
constexpr int kOverlapX = 300, kOverlapY = 200;

// The overlap point tells the two drawing orders apart: after a tick the hero's standing colour
// shows there, just after a right click starts a walk the sprite's colour shows, and one more tick
// puts the hero back in front.
TEST_F(Screen, TheCompositorPutsSpritesOverTheHeroAndTheAnimationTickTheHeroOverSprites) {
    start(true);
    runFor(250);  // the first tick reads the sprite's frames
    EXPECT_EQ(shownPixel(kOverlapX, kOverlapY), kTestStandRight) << "the animation tick";
    EXPECT_EQ(shownPixel(450, 200), kTestSprite);
    rightClick(20, 450);  // starting a walk composes at once
    EXPECT_EQ(shownPixel(kOverlapX, kOverlapY), kTestSprite) << "the compositor";
    EXPECT_EQ(shownPixel(150, 150), kTestStandRight);
    runFor(250);
    // By now the hero may be in a walk frame, so this checks only that the sprite no longer shows.
    EXPECT_NE(shownPixel(kOverlapX, kOverlapY), kTestSprite) << "the tick again: the hero in front";
    EXPECT_EQ(shownPixel(600, 50), kTestBackground);
}

TEST_F(Screen, TheBalloonComesAndGoesWithTheMenuInBothCompositions) {
    start();
    pressVerb(kPuhu);
    leftClick(350, 350);
    ASSERT_TRUE(game().TalkMenuShown());
    runFor(250);
    EXPECT_EQ(shownPixel(650, 50), kTestBalloon) << "drawn by the animation tick";
    EXPECT_EQ(shownPixel(150, 150), kTestBalloon) << "over the hero";
    // The right click is used only because starting a walk makes the compositor redraw at once.
    rightClick(20, 450);
    EXPECT_EQ(shownPixel(650, 50), kTestBalloon) << "drawn by the compositor";
    clickMenuLine(4);
    EXPECT_FALSE(game().TalkMenuShown());
    EXPECT_FALSE(game().menuShadow4.visible());
    runFor(250);
    EXPECT_EQ(shownPixel(650, 50), kTestBackground);
}

TEST_F(Screen, ThePanelIsDrawnByTheAnimationTickAndRemovedByTheRoomsRedraw) {
    start();
    pressVerb(kKayta);
    leftClick(350, 350);
    runFor(250);
    EXPECT_EQ(shownPixel(590, 440), kTestPanel);
    EXPECT_TRUE(game().selvaButton.visible()) << "SELVÄ shows while the panel is open";
    // Closing with SELVÄ redraws the room at once, so the panel is gone without waiting for a
    // tick.
    clickSelva();
    EXPECT_EQ(shownPixel(590, 440), kTestBackground);
    EXPECT_FALSE(game().selvaButton.visible());
    EXPECT_FALSE(game().selvaShadow.visible());
}

// The tenth idle tick comes at 40000 ms: at 39999 ms the pose is still off, and one more
// millisecond turns it on.
TEST_F(Screen, SunglassesComeOnTheTenthIdleTickAndOnlyAPlayAreaClickTakesThemOff) {
    start();
    runFor(39999);
    EXPECT_EQ(s().CoolPose, 0);
    runFor(1);
    EXPECT_EQ(s().CoolPose, 1);
    runFor(250);
    EXPECT_EQ(shownPixel(105, 105), kTestCool);
    // Both labels lie on the bar, not the play area, so neither click counts.
    clickLabel(game().statusText);
    clickLabel(game().katsoButton);
    EXPECT_EQ(s().CoolPose, 1) << "a press on the bar is not a click on the play area";
    leftClick(500, 450);
    EXPECT_EQ(s().CoolPose, 0);
    EXPECT_EQ(s().IdleTicks, 0);
    runFor(250);
    EXPECT_EQ(shownPixel(105, 105), kTestStandRight);
}

TEST_F(Screen, OnThePlayAreaWithoutTheHeroTheSunglassesAreNotDrawn) {
    start();
    // Set straight in the state to reach a hero that is hidden while the pose is on.
    s().HeroVisible = 0;
    s().CoolPose = 1;
    runFor(250);
    EXPECT_EQ(shownPixel(105, 105), kTestBackground);
}

TEST_F(Screen, APictureThatCannotBeReadIsNotDrawnAndNamedOnce) {
    useTestMedia();
    std::filesystem::resize_file(programFolder_ / "background" / "test.bmp", 100);  // truncated
    std::ofstream(programFolder_ / "animation" / "sprite.bmp", std::ios::trunc);   // empty
    testRoomLog = TestRoomLog{};
    testRoomLog.showSprite = true;
    startWithRooms(testRooms(), 1);
    runFor(3000);
    // Leaving to room 2 and coming back enters the first room twice, so each unreadable picture is
    // loaded twice but must be named only once.
    leftClick(750, 100);
    leftClick(20, 100);
    ASSERT_EQ(testRoomLog.entriesA, 2);
    // Counts the media error lines that mention the name, in the backslash form the errors use.
    auto count = [&](const std::string& name) {
        int n = 0;
        for (const std::string& line : h().mediaErrors()) n += line.find(name) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("background\\test.bmp"), 1);
    EXPECT_EQ(count("animation\\sprite.bmp"), 1);
    EXPECT_EQ(shownPixel(150, 150), kTestStandRight) << "the hero is still drawn";
    EXPECT_FALSE(h().failure());
}

}  // namespace
}  // namespace kol::test
