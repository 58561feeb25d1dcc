// A day of virtual play by a random player over every room, in the sanitizer build. The
// invariants are checked at every pass of a room loop, the game must keep answering the
// player (the liveness probe between actions), and the live heap must stay flat. The seed is
// printed first and in every failure: KOL_SOAK_SEED repeats a run, KOL_SOAK_HOURS sets its
// length in virtual hours, KOL_SOAK_PROBE_EVERY how many actions lie between probes on
// average (1 probes after every action).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/soak/counted_rooms.h"
#include "tests/soak/soak_run.h"

namespace kol::soak {
namespace {

// Live heap may grow by this much from the end of the warm-up to the end of the run
// (the platform's records of message boxes and help requests grow a little).
constexpr std::size_t kHeapGrowthBytes = 8u << 20;
constexpr std::size_t kWarmUpHours = 2;
constexpr int kActionsPerProbe = 4;

std::uint64_t chooseSeed() {
    if (const char* given = std::getenv("KOL_SOAK_SEED")) return std::strtoull(given, nullptr, 10);
    std::random_device device;
    return (std::uint64_t(device()) << 32) | device();
}

double virtualHours() {
    const char* given = std::getenv("KOL_SOAK_HOURS");
    return given ? std::atof(given) : 24.0;
}

int actionsPerProbe() {
    const char* given = std::getenv("KOL_SOAK_PROBE_EVERY");
    return given ? std::max(1, std::atoi(given)) : kActionsPerProbe;
}

void printFigures(const Outcome& out) {
    std::printf("%ld actions (%ld inside a moment waited for), %ld probes, %ld saves, %ld loads, "
                "%d endings\n",
                out.actions, out.moments, out.probes, out.boxes.saves, out.boxes.loads, out.endings);
    std::printf("deepest yield %zu bytes deep; live heap by hour (KiB):", out.deepestStack);
    for (std::size_t bytes : out.heapByHour) std::printf(" %zu", bytes / 1024);
    std::printf("\nrooms entered:");
    for (long n : roomEntries()) std::printf(" %ld", n);
    std::printf("\n");
}

TEST(Soak, RandomPlayKeepsTheInvariantsAndTheGameAnswering) {
    const RunSettings settings{chooseSeed(), virtualHours(), actionsPerProbe()};
    std::printf("soak seed %llu over %.1f virtual hours, a probe every %d actions on average "
                "(KOL_SOAK_SEED=%llu repeats it)\n",
                (unsigned long long)settings.seed, settings.hours, settings.actionsPerProbe,
                (unsigned long long)settings.seed);
    SCOPED_TRACE("seed " + std::to_string(settings.seed));
    Outcome out;
    try {
        out = play(settings);
    } catch (const std::exception& e) {
        FAIL() << "the game failed: " << e.what();
    }
    printFigures(out);
    ASSERT_TRUE(out.broken.empty()) << "seed " << settings.seed << " (replay: KOL_SOAK_SEED=" << settings.seed
                                    << " KOL_SOAK_PROBE_EVERY=" << settings.actionsPerProbe << "): " << out.broken;
    for (int room = 0; room < kRoomCount; ++room) EXPECT_GT(roomEntries()[std::size_t(room)], 0) << "room " << room;
    if (out.heapByHour.size() > kWarmUpHours) {
        const std::size_t settled = out.heapByHour[kWarmUpHours - 1];
        const std::size_t peak = *std::max_element(out.heapByHour.begin() + kWarmUpHours, out.heapByHour.end());
        EXPECT_LE(peak, settled + kHeapGrowthBytes) << "live heap grew from " << settled << " to " << peak;
    }
}

}  // namespace
}  // namespace kol::soak
