/*
 * Exercises Timer on HeadlessPlatform's simulated clock, with no game thread. The fixture builds
 * each timer so that every tick logs its name and the current time, such as "t@15". Each test then
 * drives the clock with runUntil or doEvents and compares the log. The tests cover the 15 ms floor
 * on the period, an interval of zero, and restarting the count. They also cover dispatch order
 * with key events, a handler that throws, and timers that an earlier tick stops or destroys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace kol {
namespace {

// Timers driven on the test's own thread (no game thread): each tick is logged with the time.
class TimerTest : public ::testing::Test {
protected:
    // Each Timer is heap-owned by the timers vector, so the returned reference stays valid as more
    // timers are added. Tests may replace onTick or wanted on the returned timer afterwards.
    Timer& timer(const std::string& name, int interval, bool enabled = true) {
        timers.push_back(std::make_unique<Timer>(platform, name, interval, enabled));
        Timer& t = *timers.back();
        t.onTick = [this, name] { log.push_back(name + "@" + std::to_string(platform.nowMs())); };
        return t;
    }
    // Declared before timers, so the timers are destroyed first, while the platform they were
    // built with still exists.
    HeadlessPlatform platform{HeadlessConfig{std::filesystem::temp_directory_path()}};
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// An interval of 1 is raised to 15 ms: within 50 ms the ticks fall at 15, 30 and 45, and the clock
// still stops at exactly 50.
TEST_F(TimerTest, PeriodHasAFloorOf15Ms) {
    timer("t", 1);
    platform.runUntil(50);
    EXPECT_EQ(log, (Log{"t@15", "t@30", "t@45"}));
    EXPECT_EQ(platform.nowMs(), 50);
}

// A zero interval must not fall back to the 15 ms floor; it gives no ticks at all.
TEST_F(TimerTest, IntervalZeroNeverTicks) {
    timer("t", 0);
    platform.runUntil(1000);
    EXPECT_TRUE(log.empty());
}

// setInterval with the same value still restarts the count. Set at 50, the ticks fall at 150 and
// 250 instead of 100 and 200.
TEST_F(TimerTest, SettingTheIntervalRestartsTheCount) {
    Timer& t = timer("t", 100);
    platform.runUntil(50);
    t.setInterval(100);
    platform.runUntil(260);
    EXPECT_EQ(log, (Log{"t@150", "t@250"}));
}

// Enabling at 70 starts the count, so the first tick is due at 170. The second enable at 120 must
// not restart it, or the tick would move to 220. Disabling at 180 stops the tick that would fall
// at 270.
TEST_F(TimerTest, EnablingStartsTheCountOnlyWhenDisabled) {
    Timer& t = timer("t", 100, false);
    platform.runUntil(70);
    t.setEnabled(true);
    platform.runUntil(120);
    t.setEnabled(true);  // already on: no restart
    platform.runUntil(180);
    t.setEnabled(false);
    platform.runUntil(400);
    EXPECT_EQ(log, (Log{"t@170"}));
}

// Events run in due-time order. At 20, the key comes before B and C, which are also due at 20. At
// 100, the timers overdue since 30 and 40 run before the key that is due at 100. Each timer runs
// once however many periods it missed.
TEST_F(TimerTest, DueEventsRunInTimeOrderOnceEachWithoutPileUp) {
    Form form(platform, {"f", "", 100, 100});
    form.show();
    form.onKeyDown = [&](int code, int) { log.push_back("key" + std::to_string(code) + "@" + std::to_string(platform.nowMs())); };
    // Timers that never wake the clock: only the keys do, and then whatever is due runs.
    for (auto [name, interval] : {std::pair{"A", 30}, {"B", 20}, {"C", 20}}) timer(name, interval).wanted = [] { return false; };
    platform.keyDown(1, 20);
    platform.keyDown(2, 100);
    platform.runUntil(100);
    EXPECT_EQ(log, (Log{"key1@20", "B@20", "C@20", "A@100", "B@100", "C@100", "key2@100"}));
    EXPECT_EQ(timers[0]->deadline(), 130);  // ticked once for 30..90, next a full period on
    EXPECT_EQ(timers[1]->deadline(), 120);
}

// The exception leaves doEvents before B runs. B is not lost: the next doEvents runs it, with the
// clock reading 20.
TEST_F(TimerTest, AHandlerThatThrowsLeavesTheRestForTheNextYield) {
    timer("A", 20).onTick = [] { throw std::runtime_error("room change"); };
    timer("B", 20);
    EXPECT_THROW(platform.doEvents(), std::runtime_error);
    EXPECT_TRUE(log.empty());
    platform.doEvents();
    EXPECT_EQ(log, (Log{"B@20"}));
}

// A runs first and disables B (index 1) and destroys C (index 2) during the same dispatch. Neither
// may then fire, and only D's tick is logged, since A's own onTick no longer logs.
TEST_F(TimerTest, ATimerStoppedOrDestroyedByAnEarlierTickDoesNotFire) {
    timer("A", 20).onTick = [this] {
        timers[1]->setEnabled(false);
        timers[2].reset();
    };
    timer("B", 20);
    timer("C", 20);
    timer("D", 20);
    platform.doEvents();
    EXPECT_EQ(log, (Log{"D@20"}));
}

}  // namespace
}  // namespace kol
