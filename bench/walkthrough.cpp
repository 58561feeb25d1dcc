// The whole story played headless, from the launcher's question to the program's exit:
// wall time of each run and the process's peak memory.
//
//   kolmurska_walkthrough [GAME_DIR [RUNS]]      (default: the build's game folder, 3 runs)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/support/story_steps.h"

namespace {

// Plays the story once; returns the virtual time it took, in ms.
std::int64_t playOnce(const std::filesystem::path& gameDir) {
    kol::test::StoryRun run(gameDir);
    for (const kol::test::StoryStep& step : kol::test::storySteps()) kol::test::playStep(run, step);
    if (run.exitCode() != 0) throw kol::test::StoryStuck("the program did not end with exit code 0");
    return run.platform().nowMs();
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path gameDir = argc > 1 ? argv[1] : KOL_GAME_DIR;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    try {
        for (int i = 1; i <= runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const std::int64_t virtualMs = playOnce(gameDir);
            const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
            std::printf("run %d: %zu steps, %.1f ms wall time for %.1f s of game time\n", i,
                        kol::test::storySteps().size(), wall.count(), static_cast<double>(virtualMs) / 1000.0);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "walkthrough: %s\n", e.what());
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %ld KiB\n", usage.ru_maxrss);
    return 0;
}
