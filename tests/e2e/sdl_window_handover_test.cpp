// The window the game and the clips share, on SDL's dummy video driver: a form brought in front
// of the other shows its own picture from its first drawing on, never its bare back colour,
// and the window's title always names the form in front.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "platform/sdl/sdl_platform.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

constexpr const char* kGameCaption = "Kolmurska - versio 0.9.2 beta.";
constexpr const char* kMovieCaption = "Kolmurska - versio 0.9.2 beta.  Elokuva osuus";
constexpr Pixel kClipPicture = rgb(200, 150, 30);
constexpr Pixel kRoomPicture = rgb(30, 160, 60);
constexpr Pixel kBareGame = rgb(0, 0, 128);  // the game window's back colour

struct ForcedDpi {
    explicit ForcedDpi(const char* dpi) { ::setenv("KOLMURSKA_DPI", dpi, 1); }
    ~ForcedDpi() { ::unsetenv("KOLMURSKA_DPI"); }
};

class WindowHandover : public ::testing::Test {
protected:
    SdlPlatform::Options virtualTime() {
        return {folder_.path(), [this] { return now_; },
                [this](std::optional<std::int64_t> wakeAt) {
                    if (wakeAt) now_ = std::max(now_, *wakeAt);
                },
                {},
                {}};
    }

    Pixel shownPixel() {
        SDL_Surface* shown = SDL_GetWindowSurface(platform_.windowOf(game_));
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const Uint8*>(shown->pixels) + 100 * shown->pitch;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[100], shown->format, &r, &g, &b);
        return rgb(r, g, b);
    }
    std::string title() { return SDL_GetWindowTitle(platform_.windowOf(game_)); }

    // A form drawing its picture into its image, as the game and the clip player do.
    static void draw(Form& form, Pixel picture) {
        form.image().reset(794, 572, picture);
        form.invalidate();
    }

    ForcedDpi dpi_{"96"};
    test::TempFolder folder_;
    std::int64_t now_ = 1000;
    SdlPlatform platform_{virtualTime()};
    Form movie_{platform_, {"AviMovie", kMovieCaption, 794, 572, kBlack, false}};
    Form game_{platform_, {"Form1", kGameCaption, 794, 572, kDarkBlue, false}};
};

TEST_F(WindowHandover, TheWindowGoesFromTheClipsLastPictureStraightToTheFirstRoom) {
    draw(movie_, kClipPicture);
    movie_.show();
    platform_.doEvents();
    ASSERT_EQ(shownPixel(), kClipPicture);

    // The game window is shown before its first room is composed, as the game's loading does.
    const struct {
        const char* step;
        std::function<void()> act;
        Pixel shown;
        const char* title;
    } steps[] = {
        {"the game window shown", [&] { game_.show(); }, kClipPicture, kGameCaption},
        {"its pictures loaded, nothing composed yet", [&] { game_.invalidate(); }, kClipPicture, kGameCaption},
        {"the first room composed", [&] { draw(game_, kRoomPicture); }, kClipPicture, kGameCaption},
        {"the room's first yield", [&] { platform_.doEvents(); }, kRoomPicture, kGameCaption},
        {"the next clip's window shown", [&] { movie_.show(); }, kRoomPicture, kMovieCaption},
        {"the clip's first yield", [&] { platform_.doEvents(); }, kClipPicture, kMovieCaption},
        {"the game window shown and hidden again", [&] {
             game_.show();
             game_.hide();
         }, kClipPicture, kMovieCaption},
        {"the yield after it", [&] { platform_.doEvents(); }, kClipPicture, kMovieCaption},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(shownPixel(), s.shown) << s.step;
        EXPECT_NE(shownPixel(), kBareGame) << s.step;
        EXPECT_EQ(title(), s.title) << s.step;
    }
}

TEST_F(WindowHandover, TheFirstFormInTheWindowIsPaintedWhenShown) {
    draw(game_, kRoomPicture);
    game_.show();
    EXPECT_EQ(shownPixel(), kRoomPicture);
    EXPECT_EQ(title(), kGameCaption);
}

}  // namespace
}  // namespace kol
