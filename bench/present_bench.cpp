// Presenting a changed frame of the game's 794 x 572 screen without a graphics card (dummy
// video driver, so no display's own copy is counted): scaled into the window's pixels with
// the bar's texts drawn over it at the window's resolution. Two kinds of change: every pixel
// (a new room) and one figure's frame (what the animation tick does four times a second).
// Beside them, a memcpy of as many bytes as the window's frame holds: the least any way of
// filling that frame could cost.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

#include "platform/screen/fonts.h"
#include "platform/sdl/window_view.h"

namespace {

using namespace kol;

constexpr int kLogicalWidth = 794, kLogicalHeight = 572;

struct SoftwareVideo {
    SoftwareVideo() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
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

// Two frames that differ in every pixel, or only in a figure-sized block.
struct FramePair {
    Surface a{kLogicalWidth, kLogicalHeight, rgb(0, 0, 128)};
    Surface b{kLogicalWidth, kLogicalHeight, rgb(0, 0, 128)};
    FramePair(bool everyPixel) {
        for (int y = 0; y < kLogicalHeight; ++y)
            for (int x = 0; x < kLogicalWidth; ++x) {
                a.at(x, y) = rgb(x, y, x ^ y);
                const bool inFigure = x >= 300 && x < 380 && y >= 200 && y < 400;
                b.at(x, y) = everyPixel || inFigure ? rgb(y, x, 255 - (x ^ y)) : a.at(x, y);
            }
    }
};

void BM_PresentFrame(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    const bool everyPixel = state.range(2) == 1;
    SoftwareVideo video;
    if (!video.ok) return state.SkipWithError(SDL_GetError());
    Fonts fonts;
    WindowLook look;
    look.resizable = true;
    look.fontFile = fonts.file();
    look.renderer = RendererChoice::Software;
    WindowView view("present", kLogicalWidth, kLogicalHeight, false, look);
    SDL_SetWindowSize(view.handle(), width, height);
    const bool scaled = view.scaled();
    const FramePair frames(everyPixel);
    const std::vector<CaptionPlacement> texts = scaled ? barTexts() : std::vector<CaptionPlacement>{};
    view.present(frames.b, texts);
    bool odd = false;
    for (auto _ : state) {
        view.present(odd ? frames.b : frames.a, texts);
        odd = !odd;
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * width * height * 4);
    state.SetLabel(view.rendererName() + (scaled ? ", texts drawn apart" : ", 1:1"));
}
BENCHMARK(BM_PresentFrame)
    ->ArgNames({"width", "height", "everyPixel"})
    ->ArgsProduct({{794}, {572}, {1, 0}})
    ->Args({1588, 1144, 1})
    ->Args({1588, 1144, 0})
    ->Args({3840, 2160, 1})
    ->Args({3840, 2160, 0})
    ->Unit(benchmark::kMicrosecond);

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
