// Presenting one changed frame of the game's 794 x 572 screen through the SDL renderer: the
// streaming texture updated, scaled into the window with the bar's texts drawn over it at
// the window's resolution, and presented, on SDL's software renderer (dummy video driver, so
// no display's own copy is counted). Beside it, a memcpy of as many bytes as the window's
// frame holds: the least any way of filling that frame could cost.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

#include "platform/fonts.h"
#include "platform/sdl/window_view.h"

namespace {

using namespace kol;

constexpr int kLogicalWidth = 794, kLogicalHeight = 572;

struct SoftwareVideo {
    SoftwareVideo() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~SoftwareVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    bool ok = false;
};

// The bar's texts as the game shows them.
std::vector<CaptionPlacement> barTexts() {
    const Color white{255, 255, 255};
    return {{22, 506, FontSize::Pt975, "Katso Mummoa", white}, {216, 536, FontSize::Pt12, "OTA", white},
            {286, 536, FontSize::Pt12, "KATSO", white},        {372, 536, FontSize::Pt12, "KÄYTÄ", white},
            {448, 534, FontSize::Pt12, "PUHU", white},         {520, 534, FontSize::Pt12, "TAVARAT", white}};
}

void BM_PresentFrame(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    SoftwareVideo video;
    if (!video.ok) return state.SkipWithError(SDL_GetError());
    Fonts fonts;
    WindowLook look;
    look.resizable = true;
    look.fontFile = fonts.file();
    WindowView view("present", kLogicalWidth, kLogicalHeight, false, look);
    SDL_SetWindowSize(view.handle(), width, height);
    const bool scaled = view.scaled();
    Surface frame(kLogicalWidth, kLogicalHeight, rgb(0, 0, 128));
    std::uint32_t n = 0;
    for (auto _ : state) {
        frame.at(int(n % kLogicalWidth), 0) = n;  // a frame that changed
        ++n;
        view.present(frame, scaled ? barTexts() : std::vector<CaptionPlacement>{});
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * width * height * 4);
    state.SetLabel(view.rendererName() + (scaled ? ", texts drawn apart" : ", 1:1"));
}
BENCHMARK(BM_PresentFrame)->Args({794, 572})->Args({1588, 1144})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

void BM_MemcpyOutputFrame(benchmark::State& state) {
    const std::size_t bytes = std::size_t(state.range(0)) * std::size_t(state.range(1)) * 4;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyOutputFrame)->Args({794, 572})->Args({1588, 1144})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
