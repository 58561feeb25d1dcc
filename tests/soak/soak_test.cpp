// A day of virtual play by a random player over every room, in the sanitizer build. The
// invariants are checked at every pass of a room loop; the live heap must stay flat. The seed
// is printed first and in every failure: KOL_SOAK_SEED repeats a run, KOL_SOAK_HOURS sets its
// length in virtual hours.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/soak/counted_rooms.h"
#include "tests/soak/invariants.h"
#include "tests/soak/random_player.h"
#include "tests/soak/soak_session.h"
#include "tests/soak/tiny_media.h"
#include "tests/support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#define KOL_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOL_SOAK_ASAN 1
#endif
#endif
#ifdef KOL_SOAK_ASAN
// From the sanitizer's allocator: live heap, not counting freed blocks held in quarantine.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kol::soak {
namespace {

constexpr std::int64_t kHourMs = 3600 * 1000;
constexpr Limits kLimits{.maxStackBytes = 64 * 1024};
// Live heap may grow by this much from the end of the warm-up to the end of the run
// (the platform's records of message boxes and help requests grow a little).
constexpr std::size_t kHeapGrowthBytes = 8u << 20;
constexpr std::size_t kWarmUpHours = 2;

std::uint64_t chooseSeed() {
    if (const char* given = std::getenv("KOL_SOAK_SEED")) return std::strtoull(given, nullptr, 10);
    std::random_device device;
    return (std::uint64_t(device()) << 32) | device();
}

double virtualHours() {
    const char* given = std::getenv("KOL_SOAK_HOURS");
    return given ? std::atof(given) : 24.0;
}

std::size_t liveHeapBytes() {
#ifdef KOL_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::string clock(std::int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%03lld", (long long)(ms / kHourMs),
                  (long long)(ms / 60000 % 60), (long long)(ms / 1000 % 60), (long long)(ms % 1000));
    return text;
}

struct Outcome {
    std::string broken;  // the invariant that broke, and where
    std::vector<std::size_t> heapByHour;
    std::size_t deepestStack = 0;
    int endings = 0;
};

// Plays until `hours` of virtual time have passed or an invariant breaks. A game that
// reaches its ending is started anew.
Outcome play(std::uint64_t seed, double hours) {
    test::TempFolder folder;
    writeTinyMedia(KOL_GAME_DIR, folder.path());
    RandomPlayer player(seed, folder.path() / "savedgame.sav");
    auto session = std::make_unique<SoakSession>(folder.path(), seed);
    Outcome out;
    std::int64_t earlierSessions = 0;
    const auto total = [&] { return earlierSessions + session->platform.nowMs(); };
    // Every yield of the game is a pass of a room loop or of a wait inside one.
    const auto startChecked = [&] {
        session->platform.onYield = [&] {
            if (!out.broken.empty()) return;
            const GameState& s = session->game.s;
            out.broken = brokenInvariant(s, roomLoopsRunning(), session->platform.deepestYieldBytes(), kLimits);
            if (!out.broken.empty())
                out.broken += " at " + clock(total()) + " in room " + std::to_string(s.CurrentRoom);
        };
        session->start();
    };
    startChecked();
    while (total() < std::int64_t(hours * double(kHourMs)) && out.broken.empty()) {
        if (session->platform.finished()) {
            ++out.endings;
            out.deepestStack = std::max(out.deepestStack, session->platform.deepestYieldBytes());
            earlierSessions = total();
            session->platform.onYield = nullptr;
            session = std::make_unique<SoakSession>(folder.path(), seed + std::uint64_t(out.endings) * 2);
            startChecked();
            continue;
        }
        player.act(session->game, session->platform);
        session->platform.runFor(player.pause());
        if (total() >= std::int64_t(out.heapByHour.size() + 1) * kHourMs) out.heapByHour.push_back(liveHeapBytes());
    }
    out.deepestStack = std::max(out.deepestStack, session->platform.deepestYieldBytes());
    session->platform.onYield = nullptr;  // the game is unwound without being looked at
    return out;
}

TEST(Soak, RandomPlayOverEveryRoomKeepsTheInvariants) {
    const std::uint64_t seed = chooseSeed();
    const double hours = virtualHours();
    std::printf("soak seed %llu over %.1f virtual hours (KOL_SOAK_SEED=%llu repeats it)\n", (unsigned long long)seed,
                hours, (unsigned long long)seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    Outcome out;
    try {
        out = play(seed, hours);
    } catch (const std::exception& e) {
        FAIL() << "the game failed: " << e.what();
    }
    ASSERT_EQ(out.broken, "");
    for (int room = 0; room <= 10; ++room) EXPECT_GT(roomEntries()[std::size_t(room)], 0) << "room " << room;
    if (out.heapByHour.size() > kWarmUpHours) {
        const std::size_t settled = out.heapByHour[kWarmUpHours - 1];
        const std::size_t peak = *std::max_element(out.heapByHour.begin() + kWarmUpHours, out.heapByHour.end());
        EXPECT_LE(peak, settled + kHeapGrowthBytes) << "live heap grew from " << settled << " to " << peak;
    }
    std::printf("deepest yield %zu bytes deep; %d endings; live heap by hour (KiB):", out.deepestStack, out.endings);
    for (std::size_t bytes : out.heapByHour) std::printf(" %zu", bytes / 1024);
    std::printf("\nrooms entered:");
    for (long n : roomEntries()) std::printf(" %ld", n);
    std::printf("\n");
}

}  // namespace
}  // namespace kol::soak
