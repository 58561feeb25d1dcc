// The game's clock stands still while the game is paused and goes on from there.
#include <gtest/gtest.h>

#include "platform/shell/pause_clock.h"

namespace kol {
namespace {

TEST(PauseClock, RunsWithTheRealClockUntilPaused) {
    PauseClock clock;
    EXPECT_EQ(clock.gameTime(1000), 1000);
    clock.pause(1500);
    EXPECT_TRUE(clock.paused());
    EXPECT_EQ(clock.gameTime(1500), 1500);
    EXPECT_EQ(clock.gameTime(9000), 1500) << "stands still while paused";
    clock.resume(9000);
    EXPECT_FALSE(clock.paused());
    EXPECT_EQ(clock.gameTime(9000), 1500);
    EXPECT_EQ(clock.gameTime(9250), 1750);
}

TEST(PauseClock, PausesAddUpAndRepeatsChangeNothing) {
    PauseClock clock;
    clock.resume(100);  // not paused: nothing to go on from
    EXPECT_EQ(clock.gameTime(200), 200);
    clock.pause(200);
    clock.pause(700);  // a second loss of focus while minimised
    clock.resume(1200);
    clock.resume(5000);
    EXPECT_EQ(clock.gameTime(1300), 300);
    clock.pause(2000);
    clock.resume(2500);
    EXPECT_EQ(clock.gameTime(3000), 1500);
}

}  // namespace
}  // namespace kol
