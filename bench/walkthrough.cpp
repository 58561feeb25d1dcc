// The whole story played headless, from the launcher's question to the program's exit:
// wall time of each run and the process's peak memory; with --steps, the processor and game
// time of every step of the last run.
//
//   kolmurska_walkthrough [--steps] [GAME_DIR [RUNS]]   (default: the build's game folder, 3 runs)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "tests/support/story_steps.h"

namespace {

using kol::test::StoryRun;
using kol::test::StoryStep;

double processorMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Plays the story once; returns the game time it took, in ms.
std::int64_t playOnce(const std::filesystem::path& gameDir, bool showSteps) {
    StoryRun run(gameDir);
    for (const StoryStep& step : kol::test::storySteps()) {
        const double processor = processorMs();
        const std::int64_t gameTime = run.platform().nowMs();
        kol::test::playStep(run, step);
        if (showSteps) {
            std::printf("  %7.1f ms processor, %6.1f s game time: %s\n", processorMs() - processor,
                        static_cast<double>(run.platform().nowMs() - gameTime) / 1000.0, step.name);
        }
    }
    if (run.exitCode() != 0) throw kol::test::StoryStuck("the program did not end with exit code 0");
    return run.platform().nowMs();
}

}  // namespace

int main(int argc, char** argv) {
    const bool showSteps = argc > 1 && std::strcmp(argv[1], "--steps") == 0;
    if (showSteps) --argc, ++argv;
    const std::filesystem::path gameDir = argc > 1 ? argv[1] : KOL_GAME_DIR;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    try {
        for (int i = 1; i <= runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double processor = processorMs();
            const std::int64_t gameMs = playOnce(gameDir, showSteps && i == runs);
            const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
            std::printf("run %d: %zu steps, %.1f ms wall time, %.1f ms processor time, for %.1f s of game time\n", i,
                        kol::test::storySteps().size(), wall.count(), processorMs() - processor,
                        static_cast<double>(gameMs) / 1000.0);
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
