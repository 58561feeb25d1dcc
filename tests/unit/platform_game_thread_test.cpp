/*
 * These tests cover how the headless platform runs game code in turns against a simulated
 * millisecond clock. start runs the game until its first yield in doEvents, and runUntil or runFor
 * then move the clock, fire timers and resume the game; a predicate is checked at each yield and
 * wait. Further tests cover how the ending is reported (return, ProgramEnd or another exception),
 * how input and queued message-box answers reach a parked game, picture decoding from within the
 * game, and destroying the platform while the game is still parked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

// Sets only the game folder, pointed at the system temp directory.
HeadlessConfig config() { return HeadlessConfig{std::filesystem::temp_directory_path()}; }

// A game that counts the ticks of a 100 ms timer in a yield loop, as the rooms do, and
// returns after `ticks` of them.
std::function<void()> countingGame(HeadlessPlatform& platform, int& count, int ticks) {
    // count and platform are captured by reference, so both must outlive the game; the timer lives
    // on the game's own stack.
    return [&platform, &count, ticks] {
        Timer timer(platform, "Timer1", 100, true);
        timer.onTick = [&count] { ++count; };
        while (count < ticks) platform.doEvents();
    };
}

// start moves neither the clock nor the count. By 250 the ticks at 100 and 200 have fired. The
// predicate holds at the fourth tick, at 400. A failing predicate spends its whole 50 ms budget,
// counted from 400, so the clock ends at 450. runFor then reaches the fifth tick at 500, and the
// game returns with code 0.
TEST(GameThread, RunsInTurnsUpToTheAskedTime) {
    HeadlessPlatform platform(config());
    int count = 0;
    platform.start(countingGame(platform, count, 5));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(platform.nowMs(), 0);

    platform.runUntil(250);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(platform.nowMs(), 250);

    EXPECT_TRUE(platform.runUntil([&] { return count == 4; }, 10000));
    EXPECT_EQ(platform.nowMs(), 400);

    EXPECT_FALSE(platform.runUntil([] { return false; }, 50));
    EXPECT_EQ(platform.nowMs(), 450);
    EXPECT_FALSE(platform.finished());

    platform.runFor(1000);
    EXPECT_TRUE(platform.finished());
    EXPECT_EQ(platform.exitCode(), 0);
    EXPECT_EQ(count, 5);
}

TEST(GameThread, PredicateSeesEveryYield) {
    HeadlessPlatform platform(config());
    int count = 0;
    platform.start(countingGame(platform, count, 100));
    std::vector<int> seen;
    // The predicate never holds, so it runs for the full 300 ms and records the count at every
    // check.
    platform.runUntil([&] { seen.push_back(count); return false; }, 300);
    // Checked before running, then at each yield and each wait: no tick goes unseen.
    for (int c = 0; c <= 3; ++c) EXPECT_NE(std::find(seen.begin(), seen.end(), c), seen.end()) << c;
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

// seenByGame changes only after the game resumes past a tick. The predicate holding at 100 shows
// it was checked at that yield, before the clock moved on to the next tick.
TEST(GameThread, APredicateHoldsBeforeTheClockMovesOn) {
    HeadlessPlatform platform(config());
    int count = 0, seenByGame = 0;
    platform.start([&] {
        Timer timer(platform, "Timer1", 100, true);
        timer.onTick = [&] { ++count; };
        for (;;) {
            platform.doEvents();
            seenByGame = count;  // state the game sets between yields
        }
    });
    EXPECT_TRUE(platform.runUntil([&] { return seenByGame == 1; }, 1000));
    EXPECT_EQ(platform.nowMs(), 100);
    EXPECT_EQ(count, 1);
}

// A plain return finishes with code 0, and ProgramEnd finishes with its code. Any other exception
// comes back out of start and leaves the game unfinished, with failure() set.
TEST(GameThread, ReportsHowTheGameEnded) {
    const struct {
        const char* name;
        std::function<void()> game;
        bool finished;
        std::optional<int> exitCode;
        bool failed;
    } cases[] = {
        {"returns", [] {}, true, 0, false},
        {"ends the program", [] { throw ProgramEnd{3}; }, true, 3, false},
        {"fails", [] { throw std::logic_error("bug"); }, false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        HeadlessPlatform platform(config());
        if (c.failed) {
            EXPECT_THROW(platform.start(c.game), std::logic_error) << c.name;
            // Running again after the failure must not throw a second time.
            platform.runFor(10);  // rethrown only once
        } else {
            platform.start(c.game);
        }
        EXPECT_EQ(platform.finished(), c.finished) << c.name;
        EXPECT_EQ(platform.exitCode(), c.exitCode) << c.name;
        EXPECT_EQ(bool(platform.failure()), c.failed) << c.name;
    }
}

// The first Escape at 100 has no queued answer, so its box does not answer Yes. The answer queued
// before the Escape at 200 is taken, and the game ends. Each box is recorded with the clock time
// it was asked at.
TEST(GameThread, InputAndAnswersReachTheParkedGame) {
    HeadlessPlatform platform(config());
    std::vector<std::string> log;
    platform.start([&] {
        Form form(platform, {"game", "", 100, 100});
        bool quit = false;
        form.onKeyDown = [&](int, int) {
            quit = platform.messageBox("Lopetetaanko?", MsgButtons::YesNo, false) == MsgAnswer::Yes;
            log.push_back(quit ? "yes" : "no");
        };
        form.show();
        while (!quit) platform.doEvents();
        throw ProgramEnd{0};
    });
    platform.key(kKeyEscape, 100);
    platform.runUntil(150);
    platform.queueAnswer(MsgAnswer::Yes);
    platform.key(kKeyEscape, 200);
    platform.runUntil(300);
    EXPECT_EQ(log, (std::vector<std::string>{"no", "yes"}));
    EXPECT_TRUE(platform.finished());
    ASSERT_EQ(platform.messageBoxes().size(), 2u);
    EXPECT_EQ(platform.messageBoxes()[1].at, 200);
}

// The decoder keeps state per thread; under the leak checker this fails if the game's thread
// leaves it behind.
TEST(GameThread, DecodesPicturesOnItsOwnThread) {
    // A 1x1 24-bit picture. The game asks for it with backslashes and capitals, and finds
    // anim/0.bmp. The game never yields, so it has finished when start returns.
    test::TempFolder dir;
    dir.write("anim/0.bmp", test::bmp24(1, 1, {0x123456}));
    HeadlessPlatform platform(HeadlessConfig{dir.path(), {}, {}, {}, false});
    Surface picture;
    platform.start([&] { platform.loadPicture(picture, "ANIM\\0.BMP"); });
    EXPECT_TRUE(platform.finished());
    EXPECT_EQ(picture.pixels, std::vector<Pixel>{0x123456});
}

TEST(GameThread, DestroyingThePlatformUnwindsAParkedGame) {
    // The int is moved into the game's closure; the weak pointer shows when that closure, and so
    // the game's stack, has been torn down.
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    {
        HeadlessPlatform platform(config());
        platform.start([&platform, held = std::move(alive)] {
            Form form(platform, {"game", "", 100, 100});
            Timer timer(platform, "t", 50, true);
            auto buffer = std::make_unique<std::vector<int>>(1000);
            for (;;) {
                try {
                    platform.doEvents();
                } catch (const std::exception&) {  // game code catching its own errors
                }
            }
        });
        // After 120 ms of timer ticks the game is parked in doEvents, still alive.
        platform.runFor(120);
        EXPECT_FALSE(watch.expired());
    }
    // Leaving the block destroys the platform, which must unwind the parked game, even though the
    // game's own catch of std::exception surrounds every yield.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace kol
