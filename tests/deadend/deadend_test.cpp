// From a new game, every story state a player can reach must still lead to the ending (the
// CD played on the band's tape player). The search plays every action of every state it
// finds on the real game, then looks backwards from the ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <cstdio>

#include "engine/game.h"
#include "tests/deadend/story_graph.h"
#include "tests/soak/tiny_media.h"
#include "tests/support/temp_folder.h"

namespace kol::deadend {
namespace {

// Games played at once: KOL_DEADEND_WORKERS, or one per processor up to four.
unsigned workers() {
    if (const char* given = std::getenv("KOL_DEADEND_WORKERS")) return unsigned(std::max(1, std::atoi(given)));
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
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
    const StoryProbe probe(folder.path(), GameReuse::WhileStateUnchanged);
    const Outcome start = probe.newGame();
    ASSERT_EQ(start.trouble, "");
    ASSERT_EQ(start.state.room, kRoomPapanTalo);

    const auto began = std::chrono::steady_clock::now();
    StoryGraph graph;
    graph.explore(probe, start.state, workers(), [&](std::size_t n, std::size_t known) {
        if (n % 50 == 0)
            std::fprintf(stderr, "state %zu of %zu known, %zu actions on %zu games\n", n, known, graph.transitions(),
                         probe.gamesStarted());
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::size_t endings = 0;
    for (const StoryGraph::Node& node : graph.nodes()) endings += node.playsEnding ? 1 : 0;
    std::printf("%zu story states, %zu actions played, %zu states where the ending starts, %.1f s\n",
                graph.nodes().size(), graph.transitions(), endings, seconds);

    EXPECT_TRUE(graph.troubles().empty()) << "actions that did not end as a player expects:" << troubleReport(graph);
    EXPECT_GT(endings, 0u) << "the ending was never reached";
    const std::vector<int> dead = graph.deadEnds();
    EXPECT_TRUE(dead.empty()) << dead.size() << " states from which the ending cannot be reached:"
                              << deadEndReport(graph);
}

}  // namespace
}  // namespace kol::deadend
