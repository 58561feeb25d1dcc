// The real window's scaling on SDL's dummy video driver: pixel for pixel at 1:1, the picture
// enlarged with the labels' texts drawn at the window's resolution, the black bars, mouse
// positions mapped back to the form's pixels, fullscreen by Alt+Enter and F11.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/form_painter.h"
#include "platform/sdl/fullscreen_keys.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/e2e/sdl_test_events.h"
#include "tests/e2e/sdl_window_pixels.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

// The caption every game form in these tests is built with, so each Scene and settings test opens
// the same Form1 the game shows.
constexpr const char* kGameCaption = "Kolmurska - versio 0.9.2 beta.";

// A checker pattern with a few colours, so that enlarging and blending both show.
void drawPattern(Surface& image) {
    // Cells are 7 pixels wide and 5 tall and alternate: at (0,0) (0/7+0/5)%2 is 0, giving a yellow
    // cell, and at (7,0) it is 1, giving dark blue. The yellow cells' green steps with x%3 through
    // 170, 190 and 210, so the pattern uses exactly the four colours that the Nearest filter check
    // accepts.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = ((x / 7 + y / 5) % 2) ? rgb(0, 0, 128) : rgb(200, 170 + x % 3 * 20, 40);
}

// The game form with a dark red bar (a picture box) and two labels: one inside the bar, the other
// directly on the form with a green back. The form's image is covered by the checker pattern, and
// textRects keeps each label's rectangle in form pixels so that a scaling test can tell picture
// pixels from text pixels.
struct Scene {
    // The bar at (0,500), 800 x 100, reaches past the form's 794 x 572, so only its top 72 rows
    // show. Its colour {128,0,0} is the one the integer-scaling test finds near the picture's
    // foot.
    explicit Scene(Platform& platform)
        : form(platform, {"Form1", kGameCaption, 794, 572, kDarkBlue, false}),
          bar(form, "Picture1", 0, 500, 800, 100, Color{128, 0, 0}),
          ota(form, &bar, "Ota", 216, 36, FontSize::Pt12, kWhite),
          status(form, nullptr, "Tekstit", 40, 40, FontSize::Pt975, kWhite, false, Color{0, 120, 0}) {
        // Both captions are set before measureTexts, which reads each label's position and size
        // after them.
        ota.setCaption("OTA");
        status.setCaption("Kävele Äidin luo");
        // reset gives the image the form's size; drawPattern then writes every pixel, so the fill
        // value 0 never shows.
        form.image().reset(794, 572, 0);
        drawPattern(form.image());
        measureTexts();
    }
    // Whether a logical pixel is within `margin` of a label's text.
    bool nearText(int x, int y, int margin) const {
        for (const ScreenRect& r : textRects)
            if (x >= r.x - margin && x < r.x + r.width + margin && y >= r.y - margin && y < r.y + r.height + margin)
                return true;
        return false;
    }
    void measureTexts() {
        // formX and formY are what nearText compares with the loop's form pixel coordinates, so
        // the label inside the bar is placed by the same measure as the one directly on the form.
        for (const Label* label : {&ota, &status})
            textRects.push_back({label->formX(), label->formY(), label->width(), label->height()});
    }
    // Declaration order is construction order: form must come before bar and bar before ota,
    // because the constructor passes each to the next.
    Form form;
    PictureBox bar;
    Label ota, status;
    std::vector<ScreenRect> textRects;
};

// Runs a real SdlPlatform on a virtual clock and logs what the form's mouse and key handlers
// receive, so that the tests can push SDL events and compare the log.
class SdlScalingTest : public ::testing::Test {
protected:
    // The clock returns now_; wait moves now_ to the wake time instead of sleeping;
    // settingsChanged records only the fullscreen flag of each change. A wait with no deadline
    // leaves the clock as it is.
    SdlPlatform::Options options(ShellSettings shell = {}) {
        return {folder_.path(), [this] { return now_; }, [this](std::optional<std::int64_t> wakeAt) {
                    // std::max keeps the virtual clock from going back: with now_ at 1000 and a
                    // wake time of 900 it stays 1000.
                    if (wakeAt) now_ = std::max(now_, *wakeAt);
                },
                shell, [this](const ShellSettings& changed) { changes_.push_back(changed.fullscreen); }};
    }
    static void push(SDL_Event event) { pushEvent(event); }
    static SDL_Event mouseButton(Uint32 type, Uint32 window, int x, int y) {
        // Left button only; the tests only check the positions the form receives.
        return mouseButtonEvent(type, window, SDL_BUTTON_LEFT, x, y);
    }
    static SDL_Event motion(Uint32 window, int x, int y) { return motionEvent(window, x, y); }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        return keyboardEvent(type, sym, mod);
    }
    // Shows the form with its mouse and keys logged; its window.
    SDL_Window* showLogged(Form& form) {
        // The handlers go in before show, so that no event from showing is missed; doEvents lets
        // the backend create and paint the window before windowOf is asked for it.
        logMouseAndKeys(form);
        form.show();
        platform_.doEvents();
        return platform_.windowOf(form);
    }
    void logMouseAndKeys(Form& form) {
        form.onMouseDown = [&](int, int x, int y) { log_.push_back("down " + std::to_string(x) + " " + std::to_string(y)); };
        form.onMouseUp = [&](int, int x, int y) { log_.push_back("up " + std::to_string(x) + " " + std::to_string(y)); };
        form.onMouseMove = [&](int x, int y) { log_.push_back("move " + std::to_string(x) + " " + std::to_string(y)); };
        // The log holds the code the game gets, not SDL's keycode: SDLK_a (97) shows up as "key
        // 65" in the fullscreen test.
        form.onKeyDown = [&](int code, int) { log_.push_back("key " + std::to_string(code)); };
    }
    // Resizes the window as the window system would and lets the backend answer.
    void resize(SDL_Window* window, int w, int h) {
        SDL_SetWindowSize(window, w, h);
        // The size change only takes effect in the backend once doEvents handles SDL's resize
        // event.
        platform_.doEvents();
    }

    // These members are declared before platform_ because options() captures them and reads
    // folder_.path() while platform_ is being built.
    test::TempFolder folder_;
    std::int64_t now_ = 1000;
    std::vector<bool> changes_;
    std::vector<std::string> log_;
    SdlPlatform platform_{options()};
};

TEST_F(SdlScalingTest, AtOneToOneTheWindowShowsThePaintedFormPixelForPixel) {
    Scene scene(platform_);
    scene.form.show();
    platform_.doEvents();
    Fonts fonts;
    Surface painted;
    // paintForm draws the same form again, with fresh fonts, into `painted`; this gives the
    // reference that the window must match exactly at 1:1.
    paintForm(scene.form, nullptr, fonts, painted);
    const Surface shown = windowPixels(platform_.windowOf(scene.form));
    ASSERT_EQ(shown.width, 794);
    ASSERT_EQ(shown.height, 572);
    EXPECT_TRUE(shown.pixels == painted.pixels) << "the 1:1 window differs from the painted form";
}

TEST_F(SdlScalingTest, AtTwiceTheSizeThePictureIsEnlargedAndTheTextsAreDrawnAtTheWindowsResolution) {
    Scene scene(platform_);
    SDL_Window* window = showLogged(scene.form);
    // 1588 x 1144 is exactly twice 794 x 572, so every form pixel (x,y) should become the window's
    // 2x2 block at (2x,2y).
    resize(window, 1588, 1144);
    Fonts fonts;
    Surface painted;
    std::vector<CaptionPlacement> captions;
    paintForm(scene.form, nullptr, fonts, painted, &captions);
    // One caption placement for each label, OTA and the status text.
    EXPECT_EQ(captions.size(), 2u);
    const Surface shown = windowPixels(window);
    ASSERT_EQ(shown.width, 1588);
    ASSERT_EQ(shown.height, 1144);

    int pictureMisses = 0, textBlocksNotUniform = 0;
    for (int y = 0; y < 572; ++y) {
        for (int x = 0; x < 794; ++x) {
            // Form pixel (100,200), for example, covers window pixels (200,400), (201,400),
            // (200,401) and (201,401).
            const Pixel block[4] = {shown.at(2 * x, 2 * y), shown.at(2 * x + 1, 2 * y), shown.at(2 * x, 2 * y + 1),
                                    shown.at(2 * x + 1, 2 * y + 1)};
            // Away from the texts (4 form pixels, that is 8 window pixels) all four must equal the
            // painted pixel. Near a text only the blocks whose four pixels differ are counted,
            // since the text there is drawn at the window's resolution.
            if (!scene.nearText(x, y, 4)) {
                for (Pixel p : block) pictureMisses += p != painted.at(x, y);
            } else if (!(block[0] == block[1] && block[0] == block[2] && block[0] == block[3])) {
                ++textBlocksNotUniform;
            }
        }
    }
    EXPECT_EQ(pictureMisses, 0) << "the picture is not a 2x2 enlargement of the form";
    // An enlarged 1:1 text would be whole 2x2 blocks; text drawn at 32 px has edges inside them.
    EXPECT_GT(textBlocksNotUniform, 50);

    const Uint32 id = SDL_GetWindowID(window);
    // Each window coordinate is halved and rounded down: (201,401) and (200,400) both become
    // (100,200), and the move to (1587,999) becomes (793,499).
    push(mouseButton(SDL_MOUSEBUTTONDOWN, id, 201, 401));
    push(mouseButton(SDL_MOUSEBUTTONUP, id, 200, 400));
    push(motion(id, 1587, 999));
    platform_.doEvents();
    EXPECT_EQ(log_, (std::vector<std::string>{"down 100 200", "up 100 200", "move 793 499"}));
}

TEST_F(SdlScalingTest, TheBarsBesideThePictureAreBlackAndTakeNoPressOrMove) {
    Scene scene(platform_);
    SDL_Window* window = showLogged(scene.form);
    // 1000/794 is about 1.26 across and 1000/572 about 1.75 down, so the width sets the scale:
    // 572*1000/794 is 720.4, which gives 720 rows, leaving (1000-720)/2 = 140 black rows above the
    // picture and 140 below it.
    resize(window, 1000, 1000);  // the picture is 1000 x 720 from row 140
    const Surface shown = windowPixels(window);
    EXPECT_EQ(shown.at(500, 139), rgb(0, 0, 0));
    EXPECT_EQ(shown.at(500, 860), rgb(0, 0, 0));
    EXPECT_NE(shown.at(500, 140), rgb(0, 0, 0));

    // The centre (500,500) maps to (500*794/1000, (500-140)*572/720) = (397, 286). A press, then a
    // move up to y 50, keeps reporting while the button is down: (50-140)*572/720 is -71.5, which
    // comes out as -72, that is, rounded down rather than towards zero.
    const Uint32 id = SDL_GetWindowID(window);
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    } cases[] = {
        {"a click on the top bar", {mouseButton(SDL_MOUSEBUTTONDOWN, id, 500, 100), mouseButton(SDL_MOUSEBUTTONUP, id, 500, 100)}, {}},
        {"a move over the bottom bar", {motion(id, 500, 900)}, {}},
        {"a move over the picture", {motion(id, 500, 500)}, {"move 397 286"}},
        {"a press on the picture let go on the bar",
         {mouseButton(SDL_MOUSEBUTTONDOWN, id, 500, 500), motion(id, 500, 50), mouseButton(SDL_MOUSEBUTTONUP, id, 500, 50)},
         {"down 397 286", "move 397 -72", "up 397 -72"}},
        {"the first row of the picture", {mouseButton(SDL_MOUSEBUTTONDOWN, id, 0, 140)}, {"down 0 0"}},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty log; all its events are pushed first and handled by a
        // single doEvents.
        log_.clear();
        for (const SDL_Event& e : c.events) push(e);
        platform_.doEvents();
        EXPECT_EQ(log_, c.expected) << c.what;
    }
}

// The game's window keeps half the picture's size at least; in a window smaller than the
// picture the integer scale fits it, so that the bar at its foot is whole, above a black strip.
TEST(SdlScalingSettings, TheWindowKeepsAMinimumSizeAndIntegerScalingFitsBelowOneTimes) {
    test::TempFolder folder;
    ShellSettings shell;
    shell.scale = ScaleMode::Integer;
    // Only the folder and the shell settings are given; the clock, wait and settings callbacks are
    // left empty, unlike the fixture's.
    SdlPlatform platform({folder.path(), {}, {}, shell, {}});
    Scene scene(platform);
    scene.form.show();
    platform.doEvents();
    SDL_Window* window = platform.windowOf(scene.form);
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(window, &w, &h);
    // Half of 794 x 572.
    EXPECT_EQ(w, 397);
    EXPECT_EQ(h, 286);
    // Asking for less than the minimum still leaves the window at least 397 x 286.
    SDL_SetWindowSize(window, 200, 150);
    platform.doEvents();
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_GE(w, 397);
    EXPECT_GE(h, 286);

    SDL_SetWindowSize(window, 600, 450);  // the picture 600 x 432 from row 9
    platform.doEvents();
    const Surface shown = windowPixels(window);
    ASSERT_EQ(shown.height, 450);
    // Row 435 is form row (435-9)*572/432, about 564, inside the bar's rows 500 to 571; row 445
    // lies below the picture's last row 440, and row 4 above its first row 9.
    EXPECT_EQ(shown.at(300, 435), rgb(128, 0, 0)) << "the bar near its foot";
    EXPECT_EQ(shown.at(300, 445), rgb(0, 0, 0)) << "below the picture";
    EXPECT_EQ(shown.at(300, 4), rgb(0, 0, 0)) << "above the picture";
}

TEST_F(SdlScalingTest, AltEnterAndF11SwitchTheSharedWindowToFullscreenAndNeverReachTheGame) {
    Scene scene(platform_);
    SDL_Window* window = showLogged(scene.form);
    SDL_DisplayMode desktop{};
    // The desktop mode of the first display is the size that fullscreen must give the window.
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);

    // F11 is pressed and released before one doEvents; the checks below need only the window flag,
    // the settings and the size.
    push(key(SDL_KEYDOWN, SDLK_F11));
    push(key(SDL_KEYUP, SDLK_F11));
    platform_.doEvents();
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_TRUE(platform_.shellSettings().fullscreen);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, desktop.w);
    EXPECT_EQ(h, desktop.h);
    EXPECT_EQ(windowPixels(window).width, desktop.w);

    // Alt down, Enter down and up, Alt up, then a plain A: the Alt+Enter sequence switches
    // fullscreen back off, and A is the only key left for the game.
    push(key(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT));
    push(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    push(key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT));
    push(key(SDL_KEYUP, SDLK_LALT));
    push(key(SDL_KEYDOWN, SDLK_a));
    platform_.doEvents();
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The fixture's settingsChanged records the fullscreen flag of each change: on by F11, off by
    // Alt+Enter.
    EXPECT_EQ(changes_, (std::vector<bool>{true, false})) << "each switch is told to the settings' keeper";
    EXPECT_EQ(log_, (std::vector<std::string>{"key 65"})) << "only the plain key reached the game";
}

TEST(SdlScalingSettings, TheGamesWindowOpensFullscreenWhenTheSettingsSaySoAndTheLauncherDoesNot) {
    test::TempFolder folder;
    ShellSettings shell;
    shell.fullscreen = true;
    shell.scale = ScaleMode::Integer;
    SdlPlatform platform({folder.path(), {}, {}, shell, {}});
    Form game(platform, {"Form1", kGameCaption, 794, 572, kDarkBlue, false});
    // The launcher is shown first and stays windowed; only the game form takes the fullscreen
    // setting.
    Form launcher(platform, {"Form2", "Pelin Laukaisia", 320, 200, kDarkBlue, true});
    launcher.show();
    game.show();
    platform.doEvents();
    EXPECT_TRUE(SDL_GetWindowFlags(platform.windowOf(game)) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_FALSE(SDL_GetWindowFlags(platform.windowOf(launcher)) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // 1024 x 768 holds the picture once, whole, in the middle.
    const Surface shown = windowPixels(platform.windowOf(game));
    ASSERT_EQ(shown.width, 1024);
    // The picture is 794 x 572 at scale 1, centred: it starts at column (1024-794)/2 = 115 and row
    // (768-572)/2 = 98. Pixel (114,98) is the black bar; (115,98) is form pixel (0,0), which this
    // form shows in its back colour.
    EXPECT_EQ(shown.at(114, 98), rgb(0, 0, 0));
    EXPECT_EQ(shown.at(115, 98), rgb(game.backColor().r, game.backColor().g, game.backColor().b));
}

TEST(SdlScalingSettings, LinearFilteringBlendsNeighboursWhereNearestKeepsTheFormsColours) {
    // Each filter gets its own folder and platform, so the two runs share no settings.
    for (ScaleFilter filter : {ScaleFilter::Nearest, ScaleFilter::Linear}) {
        test::TempFolder folder;
        ShellSettings shell;
        shell.filter = filter;
        SdlPlatform platform({folder.path(), {}, {}, shell, {}});
        Form form(platform, {"Form1", kGameCaption, 794, 572, kDarkBlue, false});
        form.image().reset(794, 572, 0);
        drawPattern(form.image());
        form.show();
        platform.doEvents();
        // 1191 x 858 is 1.5 times 794 x 572, with no bars. Nearest can only repeat form pixels;
        // Linear mixes the blue and yellow cells at their edges.
        SDL_SetWindowSize(platform.windowOf(form), 1191, 858);
        platform.doEvents();
        const Surface shown = windowPixels(platform.windowOf(form));
        ASSERT_EQ(shown.width, 1191);
        int foreign = 0;
        // Pixels of any colour other than the pattern's four are counted; this form has no labels,
        // so no text pixels can add to the count.
        for (Pixel p : shown.pixels)
            foreign += p != rgb(0, 0, 128) && p != rgb(200, 170, 40) && p != rgb(200, 190, 40) && p != rgb(200, 210, 40);
        if (filter == ScaleFilter::Nearest) EXPECT_EQ(foreign, 0);
        else EXPECT_GT(foreign, 1000);
    }
}

// The window's keys held with Alt, as the game's key stream sees them: "v" a press, "^" a
// release. F11 is the shell's before these (ShellKeys).
TEST(FullscreenKeys, AltEnterIsTakenAndEveryOtherKeyPassesInOrder) {
    // One key event: a press or a release, its modifiers, and whether it is a repeat.
    struct Press {
        bool down;
        SDL_Keycode sym;
        Uint16 mod = KMOD_NONE;
        bool repeat = false;
    };
    // forGame lists what is passed on as "v" or "^" followed by the SDL keycode in decimal;
    // toggles counts the ToggleFullscreen commands.
    const struct {
        const char* what;
        std::vector<Press> keys;
        std::vector<std::string> forGame;
        int toggles;
    } cases[] = {
        {"Alt+Enter", {{true, SDLK_LALT, KMOD_LALT}, {true, SDLK_RETURN, KMOD_LALT}, {false, SDLK_RETURN, KMOD_LALT}, {false, SDLK_LALT}}, {}, 1},
        {"Alt+Enter held repeats",
         {{true, SDLK_LALT, KMOD_LALT}, {true, SDLK_RETURN, KMOD_LALT}, {true, SDLK_RETURN, KMOD_LALT, true},
          {false, SDLK_RETURN, KMOD_LALT}, {false, SDLK_LALT}},
         {}, 1},
        {"AltGr+keypad Enter", {{true, SDLK_RALT, KMOD_RALT}, {true, SDLK_KP_ENTER, KMOD_RALT}, {false, SDLK_KP_ENTER}, {false, SDLK_RALT}}, {}, 1},
        {"Alt+Enter twice while Alt is held",
         {{true, SDLK_LALT, KMOD_LALT}, {true, SDLK_RETURN, KMOD_LALT}, {false, SDLK_RETURN, KMOD_LALT},
          {true, SDLK_RETURN, KMOD_LALT}, {false, SDLK_RETURN, KMOD_LALT}, {false, SDLK_LALT}},
         {}, 2},
        {"Alt alone reaches the game once let go", {{true, SDLK_LALT, KMOD_LALT}, {false, SDLK_LALT}}, {"v1073742050", "^1073742050"}, 0},
        {"Alt with another key", {{true, SDLK_LALT, KMOD_LALT}, {true, SDLK_a, KMOD_LALT}, {false, SDLK_a, KMOD_LALT}},
         {"v1073742050", "v97", "^97"}, 0},
        {"Enter alone", {{true, SDLK_RETURN}, {false, SDLK_RETURN}}, {"v13", "^13"}, 0},
        {"other keys", {{true, SDLK_F2}, {true, SDLK_ESCAPE}}, {"v1073741883", "v27"}, 0},
    };
    // A new FullscreenKeys for each case, since a held Alt carries over from one event to the
    // next.
    for (const auto& c : cases) {
        FullscreenKeys keys;
        std::vector<std::string> forGame;
        int toggles = 0;
        for (const Press& p : c.keys) {
            // Zero-initialised, so that every field the case does not set is 0.
            SDL_KeyboardEvent event{};
            event.type = p.down ? SDL_KEYDOWN : SDL_KEYUP;
            event.repeat = p.repeat;
            event.keysym.sym = p.sym;
            event.keysym.mod = p.mod;
            const FullscreenKeys::Outcome outcome = keys.take(event);
            // A bool counts as 0 or 1.
            toggles += outcome.command == KeyCommand::ToggleFullscreen;
            // One event can release several for the game: a held Alt press followed by the key
            // pressed with it, in that order.
            for (const SDL_KeyboardEvent& k : outcome.forGame)
                forGame.push_back((k.type == SDL_KEYDOWN ? "v" : "^") + std::to_string(k.keysym.sym));
        }
        EXPECT_EQ(forGame, c.forGame) << c.what;
        EXPECT_EQ(toggles, c.toggles) << c.what;
    }
}

}  // namespace
}  // namespace kol
