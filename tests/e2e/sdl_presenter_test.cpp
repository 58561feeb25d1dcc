// How frames reach a window on SDL's dummy video driver: which presenter each renderer choice
// gets where there is no OpenGL, and a renderer's presenting (SDL's software renderer stands in
// for a graphics card's): a changed part reaches the window exactly, and a frame like the one
// shown is not presented again.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/window_view.h"
#include "tests/e2e/sdl_window_pixels.h"

namespace kol {
namespace {

constexpr int kWidth = 794, kHeight = 572;

class SdlPresenterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Surface pattern(int seed) {
    Surface image(kWidth, kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) image.at(x, y) = rgb(x * seed, y + seed, (x ^ y) * 3);
    return image;
}

// `base` with a figure-sized block of `other` at (x, y).
Surface withBlock(const Surface& base, const Surface& other, int x, int y) {
    Surface mixed = base;
    for (int row = y; row < y + 90; ++row)
        for (int column = x; column < x + 50; ++column) mixed.at(column, row) = other.at(column, row);
    return mixed;
}

TEST_F(SdlPresenterTest, EachChoiceGetsItsPresenterWithoutOpenGl) {
    struct Case {
        const char* hint;
        RendererChoice choice;
        std::string presenter;
    };
    const std::vector<Case> cases = {
        {nullptr, RendererChoice::Auto, "window surface"},
        {nullptr, RendererChoice::Software, "window surface"},
        {nullptr, RendererChoice::Gpu, "window surface"},  // no card and no OpenGL to use
        {"software", RendererChoice::Auto, "software"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hint ? c.hint : "no hint") + ", choice " + std::to_string(int(c.choice)));
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, c.hint);
        WindowLook look;
        look.renderer = c.choice;
        WindowView view("choice", kWidth, kHeight, false, look);
        EXPECT_EQ(view.rendererName(), c.presenter);
    }
}

TEST_F(SdlPresenterTest, RendererShowsChangedPartsAndPresentsOnlyChangedFrames) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    WindowView view("renderer", kWidth, kHeight, false);
    ASSERT_EQ(view.rendererName(), "software");
    view.show();
    const Surface first = pattern(1);
    view.present(first);
    EXPECT_TRUE(windowPixels(view.handle()).pixels == first.pixels);

    const Surface second = withBlock(first, pattern(7), 301, 203);
    view.present(second);
    EXPECT_TRUE(windowPixels(view.handle()).pixels == second.pixels) << "a changed block reaches the window where it is";

    // Pixels scribbled behind the presenter's back stay while the frame is the same.
    SDL_Surface* target = SDL_GetWindowSurface(view.handle());
    const SDL_Rect scribble{10, 10, 40, 40};
    SDL_FillRect(target, &scribble, SDL_MapRGB(target->format, 255, 0, 255));
    view.present(second);
    EXPECT_EQ(windowPixels(view.handle()).at(20, 20), rgb(255, 0, 255)) << "an unchanged frame was presented again";

    const Surface third = withBlock(second, pattern(3), 600, 400);
    view.present(third);
    EXPECT_TRUE(windowPixels(view.handle()).pixels == third.pixels);
}

}  // namespace
}  // namespace kol
