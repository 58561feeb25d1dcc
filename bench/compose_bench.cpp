// The play screen's cost: one RefreshScreen of a busy frame and one animation tick (with the
// reading of its frame files), beside a memcpy of as many bytes as the composing moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "platform/headless/headless_platform.h"
#include "startup/cut_scene_player.h"
#include "world/items.h"
#include "world/layout/papan_talo.h"
#include "world/world.h"

namespace {

using namespace kol;

// Grandpa's house with grandpa and the clock, the stone on the floor, the open panel with
// every icon, the hero in his sunglasses and the talk balloon: every layer at once (the
// panel can be closed, for the cost of a usual frame). The
// game thread is never started; the benchmark calls the compositor itself.
class BusyFrame {
public:
    BusyFrame()
        : platform_(config()), random_({0.0}), movie_(platform_), game_(platform_, gameWorld(), movie_, random_) {
        Game& g = game_;
        GameState& s = g.s;
        s.GameRunning = 1;
        g.LoadPicture(g.roomPicture, layout::papan_talo::kBackground);
        g.LoadPicture(g.panelMask, media::kPanel.mask);
        g.LoadPicture(g.panelPicture, media::kPanel.picture);
        g.LoadPicture(g.balloonMask, media::kBalloon.mask);
        g.LoadPicture(g.balloon, media::kBalloon.picture);
        g.LoadHeroPicture(media::kHeroWalk[0].right.mask, media::kHeroWalk[0].right.picture);
        s.HeroVisible = 1;
        s.HeroFacing = 2;
        s.HeroX = 300;
        s.HeroY = 230;
        s.CoolPose = 1;
        g.SetSprite(1, layout::papan_talo::kGrandpaFrames);
        g.SetSprite(2, layout::papan_talo::kClockFrames);
        placeSprite(1, 520, 260);
        placeSprite(2, 697, 144);
        g.LoadPicture(g.floorObjectMasks[1], media::kKiviIcon.mask);
        g.LoadPicture(g.floorObjectPictures[1], media::kKiviIcon.picture);
        s.ObjectVisible[1] = 1;
        s.ObjectX[1] = 150;
        s.ObjectY[1] = 300;
        for (const ItemRow& row : kItems) {
            if (row.owned) row.owned(s) = 1;
        }
        s.InventoryOpen = 1;
        g.menuLine1.setVisible(true);
        g.AnimateFigures();  // the sprite slots' first frames, and every cache warm
        missing_ = platform_.mediaErrors();
    }

    Game& game() { return game_; }
    // Media the frame could not load: a benchmark of missing pictures would measure nothing.
    const std::vector<std::string>& missing() const { return missing_; }

    // Bytes one composing writes: every block clipped as the raster copy clips it, plus the
    // pictures the compositor copies in itself (the sunglasses).
    std::size_t composedBytes() {
        Game& g = game_;
        GameState& s = g.s;
        std::size_t bytes = block(0, 0, 800, 600, g.roomPicture);
        bytes += sprite(s.HeroX, s.HeroY, 320, 320, g.heroMask, g.heroPicture);
        for (int slot = 1; slot <= 2; ++slot)
            bytes += sprite(s.SpriteX[slot], s.SpriteY[slot], 320, 320, g.spriteMasks[slot], g.spritePictures[slot]);
        bytes += 2 * sprite(s.ObjectX[1], s.ObjectY[1], 320, 320, g.floorObjectMasks[1], g.floorObjectPictures[1]);
        if (s.InventoryOpen == 1) bytes += panelBytes();
        bytes += pixelBytes(g.sunglasses) + pixelBytes(g.sunglassesMask) +
                 sprite(s.HeroX, s.HeroY, 320, 320, g.sunglassesMask, g.sunglasses);
        bytes += sprite(0, 0, 500, 320, g.balloonMask, g.balloon) + sprite(400, 0, 500, 320, g.balloonMask, g.balloon);
        return bytes + block(0, 0, 800, 600, g.form.image());
    }

private:
    static HeadlessConfig config() {
        HeadlessConfig c;
        c.programFolder = KOL_GAME_DIR;
        c.echoMediaErrors = false;
        return c;
    }

    void placeSprite(int slot, int x, int y) {
        game_.SetSpriteVisible(slot, 1);
        game_.s.SpriteX[slot] = x;
        game_.s.SpriteY[slot] = y;
    }

    std::size_t panelBytes() {
        Game& g = game_;
        std::size_t bytes = sprite(200, 100, 400, 350, g.panelMask, g.panelPicture);
        // Each icon draws only the part of its block that its figure covers (as the warm-up
        // frame found it).
        for (const Game::PanelIcon& icon : g.panelIcons)
            bytes += std::size_t(icon.ink.width) * std::size_t(icon.ink.height) * sizeof(Pixel);
        return bytes;
    }

    static std::size_t pixelBytes(const Surface& s) { return s.pixels.size() * sizeof(Pixel); }

    static std::size_t block(int x, int y, int w, int h, const Surface& source) {
        const int right = std::min({x + w, 800, x + source.width});
        const int bottom = std::min({y + h, 600, y + source.height});
        const int width = right - std::max(x, 0);
        const int height = bottom - std::max(y, 0);
        return width > 0 && height > 0 ? std::size_t(width) * std::size_t(height) * sizeof(Pixel) : 0;
    }

    static std::size_t sprite(int x, int y, int w, int h, const Surface& mask, const Surface& picture) {
        return block(x, y, w, h, mask) + block(x, y, w, h, picture);
    }

    HeadlessPlatform platform_;
    SequenceRandom random_;
    CutScenePlayer movie_;
    Game game_;
    std::vector<std::string> missing_;
};

BusyFrame& busyFrame() {
    static BusyFrame frame;
    return frame;
}

// The frame for one benchmark: its argument says whether the panel with every icon is open.
bool prepare(benchmark::State& state) {
    if (!busyFrame().missing().empty()) {
        state.SkipWithError(("media missing in " KOL_GAME_DIR ": " + busyFrame().missing().front()).c_str());
        return false;
    }
    busyFrame().game().s.InventoryOpen = int(state.range(0));
    return true;
}

void BM_RefreshScreen(benchmark::State& state) {
    if (!prepare(state)) return;
    Game& g = busyFrame().game();
    for (auto _ : state) {
        g.RefreshScreen();
        benchmark::DoNotOptimize(g.form.image().pixels.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(busyFrame().composedBytes()));
}
BENCHMARK(BM_RefreshScreen)->ArgName("panel")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Animoi(benchmark::State& state) {
    if (!prepare(state)) return;
    Game& g = busyFrame().game();
    for (auto _ : state) {
        g.AnimateFigures();
        benchmark::DoNotOptimize(g.form.image().pixels.data());
    }
}
BENCHMARK(BM_Animoi)->ArgName("panel")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The yardstick: plain memcpy of as many bytes as one RefreshScreen of the busy frame moves,
// one frame's worth at a time, so the copies meet the caches as the composing does.
void BM_MemcpyComposedBytes(benchmark::State& state) {
    if (!prepare(state)) return;
    const std::size_t bytes = busyFrame().composedBytes();
    const std::size_t frame = 800 * 600 * sizeof(Pixel);
    std::vector<unsigned char> from(frame, 1), to(frame, 0);
    for (auto _ : state) {
        for (std::size_t done = 0; done < bytes; done += frame)
            std::memcpy(to.data(), from.data(), std::min(frame, bytes - done));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_MemcpyComposedBytes)->ArgName("panel")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
