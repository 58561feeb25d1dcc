// From a new game, every story state a player can reach must still lead to the ending (the
// CD played on the band's tape player). The search plays every action of every state it
// finds on the real game, then looks backwards from the ending.
//
// KOL_DEADEND_WORKERS sets how many games play at once (one per processor, at most four,
// unless told); KOL_DEADEND_NEW_GAMES=1 plays every action on a new game instead of going
// on with the game an unchanged story left behind (the same search, several times slower).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/deadend/story_graph.h"
#include "tests/soak/tiny_media.h"
#include "tests/support/temp_folder.h"
#include "world/rooms.h"

namespace kol::deadend {
namespace {

unsigned workers() {
    if (const char* given = std::getenv("KOL_DEADEND_WORKERS")) return unsigned(std::max(1, std::atoi(given)));
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

GameReuse gameReuse() {
    const char* given = std::getenv("KOL_DEADEND_NEW_GAMES");
    return given != nullptr && std::string(given) == "1" ? GameReuse::Never : GameReuse::WhileStateUnchanged;
}

std::string troubleReport(const StoryGraph& graph) {
    std::string out;
    for (const StoryGraph::Trouble& t : graph.troubles()) {
        out += "\n* " + describe(graph.nodes()[std::size_t(t.from)].state) + "\n    " + t.action + ": " + t.what;
    }
    return out;
}

TEST(DeadEnds, EveryStateReachedFromANewGameCanStillReachTheEnding) {
    test::TempFolder folder;
    soak::writeTinyMedia(KOL_GAME_DIR, folder.path());
    const StoryProbe probe(folder.path(), gameReuse());
    const Outcome start = probe.newGame();
    ASSERT_EQ(start.trouble, "");
    ASSERT_EQ(start.state.room, kRoomPapanTalo);

    const auto began = std::chrono::steady_clock::now();
    StoryGraph graph;
    graph.explore(probe, start.state, workers(), [&](std::size_t n, std::size_t known) {
        if (n % 500 == 0) std::printf("state %zu of %zu known, %zu actions played\n", n, known, graph.transitions());
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::size_t endings = 0;
    for (const StoryGraph::Node& node : graph.nodes()) endings += node.playsEnding ? 1 : 0;
    std::printf("%zu story states, %zu actions played on %zu games by %u workers in %.1f s\n", graph.nodes().size(),
                graph.transitions(), probe.gamesStarted(), workers(), seconds);
    std::printf("the ending starts from %zu states\n", endings);

    EXPECT_TRUE(graph.troubles().empty()) << "actions that did not end as a player expects:" << troubleReport(graph);
    EXPECT_GT(endings, 0u) << "the ending was never reached";
    const std::vector<int> dead = graph.deadEnds();
    EXPECT_TRUE(dead.empty()) << dead.size() << " states from which the ending cannot be reached."
                              << deadEndReport(graph);
}

}  // namespace
}  // namespace kol::deadend
