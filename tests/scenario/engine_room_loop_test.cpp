// The room loop: hotspots hit by the click point, exits by the pointer, clicks forgotten at
// the end of their pass, the verb kept across rooms, room changes that abandon waits.
#include <fstream>
#include <string>
#include <vector>

#include "engine/save_game.h"
#include "engine/verb.h"
#include "tests/scenario/engine_fixture.h"

namespace kol::test {
namespace {

using RoomLoop = EngineTest;

TEST_F(RoomLoop, AClickOnAHotspotsEdgeMisses) {
    start();
    pressVerb(kKatso);
    struct Point {
        int x, y;
        bool hits;
    };
    for (Point p : {Point{300, 350, false}, Point{400, 350, false}, Point{350, 300, false}, Point{350, 400, false},
                    Point{301, 301, true}, Point{399, 399, true}}) {
        game().SetStatus("-");
        leftClick(p.x, p.y);
        EXPECT_EQ(status() == "katsottu", p.hits) << p.x << "," << p.y;
        EXPECT_EQ(s().ClickButton, 0) << "the pass forgets or consumes the click";
    }
}

TEST_F(RoomLoop, WithNoVerbAClickOnAThingDoesNothingButExitsWork) {
    start();
    leftClick(350, 350);
    EXPECT_EQ(status(), "Texts");
    EXPECT_EQ(s().HeroX, 100) << "no verb: the hero does not walk";
    leftClick(750, 100);
    EXPECT_EQ(room(), 2);
}

TEST_F(RoomLoop, AMissedClickIsForgottenAndDoesNotActOnALaterExit) {
    start();
    leftClick(500, 450);
    EXPECT_EQ(s().ClickButton, 0);
    moveTo(750, 100);
    runFor(1000);
    EXPECT_EQ(room(), 1);
    EXPECT_EQ(game().form.cursor(), Cursor::UpArrow);
    moveTo(500, 450);
    EXPECT_EQ(game().form.cursor(), Cursor::Default);
}

TEST_F(RoomLoop, ExitsTestThePointerNotTheClickPoint) {
    start();
    moveTo(500, 450);
    h().mouseDown(kLeftButton, 750, 100);  // pressed over the exit, pointer seen elsewhere
    runFor(0);
    EXPECT_EQ(room(), 1);
    moveTo(750, 100);
    h().mouseDown(kLeftButton, 500, 450);  // pressed elsewhere, pointer over the exit
    runFor(0);
    EXPECT_EQ(room(), 2);
}

TEST_F(RoomLoop, TheVerbSurvivesRoomChanges) {
    start();
    pressVerb(kKatso);
    leftClick(750, 100);
    ASSERT_EQ(room(), 2);
    EXPECT_EQ(s().Verb, kKatso);
    leftClick(350, 350);
    EXPECT_EQ(status(), "katsottu B");
}

// Each verb is a test of its own, in verb order: Katso chosen while Ota's walk is under way
// answers the same click as soon as the take is done, in the same pass.
TEST_F(RoomLoop, AVerbChosenWhileAnEarlierVerbsResponseWaitsAnswersTheSameClick) {
    start();
    pressVerb(kOta);
    leftClick(350, 350);
    ASSERT_EQ(s().Walking, 1);
    pressVerb(kKatso);
    ASSERT_TRUE(waitFor([&] { return status() == "katsottu"; }, 20000));
    const std::vector<std::string>& shown = statusLines();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "otettu");
}

TEST_F(RoomLoop, LoadingInsideASpokenLineAbandonsTheScriptForGood) {
    start();
    {
        GameState saved;
        saved.CurrentRoom = 2;
        std::ofstream(programFolder_ / "savedgame.sav", std::ios::binary) << formatSavedGame(saved, gameWorld());
    }
    pressVerb(kPuhu);
    leftClick(350, 350);
    clickMenuLine(3);
    ASSERT_EQ(status(), "A: kolme");
    queueAnswer(MsgAnswer::Yes);
    pressKey(kKeyF3);
    EXPECT_EQ(room(), 2);
    runFor(10000);
    EXPECT_FALSE(testRoomLog.scriptFinished);
    EXPECT_EQ(room(), 2);
}

TEST_F(RoomLoop, ManyRoomChangesKeepTheStackFlat) {
    start();
    for (int i = 0; i < 200; ++i) {
        leftClick(i % 2 == 0 ? 750 : 20, 100);
    }
    EXPECT_EQ(testRoomLog.entriesA, 101);
    EXPECT_EQ(testRoomLog.entriesB, 100);
    EXPECT_EQ(testRoomLog.firstStackMark, testRoomLog.lastStackMark);
}

}  // namespace
}  // namespace kol::test
