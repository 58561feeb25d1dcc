// mediagen <game folder> <title.bmp path>: writes the game's whole media set.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "tools/mediagen/modules.h"

namespace {

struct Step {
    const char* name;
    std::function<void()> run;
};

// The lambdas capture `out` and `title` by reference; `run` keeps both alive while it walks the
// returned vector. The vector's order is the run order. Only the title step gets the title path
// instead of the output folder.
std::vector<Step> steps(const mediagen::Out& out, const std::filesystem::path& title) {
    using namespace mediagen;
    return {
        {"backgrounds", [&] { generateBackgrounds(out); }},
        {"interface", [&] { generateInterface(out); }},
        {"stills", [&] { generateStills(out); }},
        {"title", [&] { generateTitle(title); }},
        {"hero", [&] { generateHero(out); }},
        {"characters", [&] { generateCharacters(out); }},
        {"items", [&] { generateItems(out); }},
        {"music", [&] { generateMusic(out); }},
        {"clips", [&] { generateClips(out); }},
        {"help", [&] { generateHelp(out); }},
        {"icon", [&] { generateIcon(out); }},
    };
}

// Cairo and fontconfig keep font caches for the life of the process; free them so that leak
// checkers see a clean exit.
void releaseFontCaches() {
    // Both calls expect every Cairo and fontconfig object to be gone already, so this is called
    // only after `run` has returned and its canvases are destroyed.
    cairo_debug_reset_static_data();
    FcFini();
}

// Exit codes: 2 for a wrong argument count, 1 as soon as a step throws a std::exception (later
// steps are not run), and 0 after all steps.
int run(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mediagen <game folder> <title.bmp path>\n");
        return 2;
    }
    const mediagen::Out out{argv[1]};
    const std::filesystem::path title = argv[2];
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (const Step& step : steps(out, title)) {
        // Each step is timed on its own with the steady clock, which is not moved by wall-clock
        // changes.
        const auto stepStart = Clock::now();
        try {
            step.run();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "mediagen: %s: %s\n", step.name, e.what());
            return 1;
        }
        const std::chrono::duration<double> took = Clock::now() - stepStart;
        // The %-12s pads each step name to 12 columns so the times line up.
        std::printf("mediagen: %-12s %6.2f s\n", step.name, took.count());
    }
    const std::chrono::duration<double> total = Clock::now() - start;
    std::printf("mediagen: all media in %.2f s\n", total.count());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = run(argc, argv);
    releaseFontCaches();
    return status;
}
