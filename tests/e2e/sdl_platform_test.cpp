// The SDL backend on SDL's dummy video driver: events from SDL reach the right handlers,
// timers tick in time order, nothing is lost when a handler throws, the forms' windows and
// their pictures follow the toolkit objects. A virtual clock moves on where the yield waits.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/av/av_events.h"
#include "platform/overlay/dialog_box.h"
#include "platform/overlay/help_pages.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/e2e/sdl_test_events.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

// The handlers below throw this to leave a yield early. The tests expect it to come out of
// doEvents unchanged, and expect the work it cut short to run on the next call.
struct RoomChange {};

// The two framed forms share one window, and the tests tell which one is in front by the window's
// title, so these captions must differ.
constexpr const char* kGameCaption = "Kolmurska - versio 0.9.2 beta.";
constexpr const char* kMovieCaption = "Kolmurska - versio 0.9.2 beta.  Elokuva osuus";

// Sets KOLMURSKA_DPI for the platforms made while it lives.
struct ForcedDpi {
    // The variable is overwritten when this is made and unset, not restored, when it is destroyed.
    // Only platforms created while it lives see the forced DPI.
    explicit ForcedDpi(const char* dpi) { ::setenv("KOLMURSKA_DPI", dpi, 1); }
    ~ForcedDpi() { ::unsetenv("KOLMURSKA_DPI"); }
};

// Each game form gets the same 794 by 572 size and dark blue background. The final false keeps it
// framed, unlike the launcher's true, which gets a borderless window of its own.
Form::Options framed(const char* name, const char* caption) { return {name, caption, 794, 572, kDarkBlue, false}; }

// Each test gets a new platform on a virtual clock, a temporary folder as its base path, and a log
// that the handlers append to. The helpers build SDL events aimed at a window id and push them
// onto SDL's queue for the next doEvents.
class SdlPlatformTest : public ::testing::Test {
protected:
    // The clock returns now_. The wait hook records each wake-up time it is asked for and, instead
    // of sleeping, moves now_ forward to that time (never back), so the next yield finds the due
    // timer already due. A wait with no time leaves the clock alone.
    SdlPlatform::Options virtualTime() {
        return {folder_.path(), [this] { return now_; }, [this](std::optional<std::int64_t> wakeAt) {
                    waits_.push_back(wakeAt);
                    if (wakeAt) now_ = std::max(now_, *wakeAt);
                }, {}, {}};
    }
    Uint32 windowId(const Form& form) { return SDL_GetWindowID(platform_.windowOf(form)); }
    static void push(SDL_Event event) { pushEvent(event); }
    static SDL_Event mouseButton(Uint32 type, Uint32 window, Uint8 button, int x, int y) {
        return mouseButtonEvent(type, window, button, x, y);
    }
    static SDL_Event motion(Uint32 window, int x, int y) { return motionEvent(window, x, y); }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        return keyboardEvent(type, sym, mod);
    }
    // Only the type, the window id and the kind of window event are set; every other field stays
    // zero.
    static SDL_Event windowEvent(Uint32 window, Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window;
        e.window.event = what;
        return e;
    }
public:
    // The colour of a pixel of the picture a window shows.
    static Pixel shownPixel(SDL_Window* window, int x, int y) {
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], shown->format, &r, &g, &b);
        return rgb(r, g, b);
    }

protected:
    // Members are built in declaration order. The DPI is forced, and the folder and clock exist,
    // before platform_ is built from them.
    ForcedDpi dpi_{"96"};
    test::TempFolder folder_;
    // The clock starts at 1000, so a timer of 40 ms first ticks at 1040.
    std::int64_t now_ = 1000;
    std::vector<std::optional<std::int64_t>> waits_;
    SdlPlatform platform_{virtualTime()};
    std::vector<std::string> log_;
};

// Points are in window coordinates, but the bar's handler gets them relative to the bar, so y 520
// arrives as 20. A press on the label keeps its release even when the release lands elsewhere. A
// press on the bar, which has no button handler, reaches nobody, and neither does its release.
// Right and middle buttons give 2 and 4, and X1 gives nothing.
TEST_F(SdlPlatformTest, MouseAndKeysReachTheControlUnderThePointerAndTheForm) {
    Form form(platform_, framed("Form1", kGameCaption));
    PictureBox bar(form, "Picture1", 0, 500, 800, 100, Color{128, 0, 0});
    Label ota(form, &bar, "Ota", 216, 36, FontSize::Pt12, kWhite);
    ota.setCaption("OTA");
    form.onMouseDown = [&](int b, int x, int y) { log_.push_back("down " + std::to_string(b) + " " + std::to_string(x) + " " + std::to_string(y)); };
    form.onMouseUp = [&](int b, int x, int y) { log_.push_back("up " + std::to_string(b) + " " + std::to_string(x) + " " + std::to_string(y)); };
    form.onMouseMove = [&](int x, int y) { log_.push_back("move " + std::to_string(x) + " " + std::to_string(y)); };
    form.onKeyDown = [&](int code, int shift) { log_.push_back("key " + std::to_string(code) + " " + std::to_string(shift)); };
    form.onKeyUp = [&](int code, int shift) { log_.push_back("keyup " + std::to_string(code) + " " + std::to_string(shift)); };
    bar.onMouseMove = [&](int x, int y) { log_.push_back("bar move " + std::to_string(x) + " " + std::to_string(y)); };
    ota.onMouseDown = [&](int b) { log_.push_back("ota down " + std::to_string(b)); };
    ota.onMouseUp = [&](int b) { log_.push_back("ota up " + std::to_string(b)); };
    form.show();
    platform_.doEvents();
    const Uint32 id = windowId(form);
    // The label sits at 216,36 inside the bar, and the bar starts at y 500, so the label's top is
    // 536 in window coordinates.
    const int labelX = 216 + ota.width() / 2, labelY = 536 + ota.height() / 2;

    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    } cases[] = {
        {"left press and release on the free area",
         {mouseButton(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_LEFT, 100, 200), mouseButton(SDL_MOUSEBUTTONUP, id, SDL_BUTTON_LEFT, 100, 200)},
         {"down 1 100 200", "up 1 100 200"}},
        {"right and middle buttons",
         {mouseButton(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_RIGHT, 5, 6), mouseButton(SDL_MOUSEBUTTONUP, id, SDL_BUTTON_RIGHT, 5, 6),
          mouseButton(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_MIDDLE, 7, 8), mouseButton(SDL_MOUSEBUTTONUP, id, SDL_BUTTON_MIDDLE, 7, 8)},
         {"down 2 5 6", "up 2 5 6", "down 4 7 8", "up 4 7 8"}},
        {"an extra button is not the game's", {mouseButton(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_X1, 5, 6)}, {}},
        {"a press on the label stays with the label",
         {mouseButton(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_RIGHT, labelX, labelY), mouseButton(SDL_MOUSEBUTTONUP, id, SDL_BUTTON_RIGHT, 30, 40)},
         {"ota down 2", "ota up 2"}},
        {"a press on the bar reaches nobody",
         {mouseButton(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_LEFT, 700, 560), mouseButton(SDL_MOUSEBUTTONUP, id, SDL_BUTTON_LEFT, 10, 10)},
         {}},
        {"moves over the free area and over the bar", {motion(id, 10, 20), motion(id, 50, 520)}, {"move 10 20", "bar move 50 20"}},
        {"keys with their shift state",
         {key(SDL_KEYDOWN, SDLK_F2, KMOD_LSHIFT), key(SDL_KEYUP, SDLK_F2), key(SDL_KEYDOWN, SDLK_ESCAPE)},
         {"key 113 1", "keyup 113 0", "key 27 0"}},
        {"every key counts, also one without a code of its own (a dead key, a media key)",
         {key(SDL_KEYDOWN, SDLK_UNKNOWN), key(SDL_KEYDOWN, SDLK_AUDIOPLAY), key(SDL_KEYDOWN, SDLK_QUOTE), key(SDL_KEYUP, SDLK_UNKNOWN)},
         {"key 255 0", "key 255 0", "key 191 0", "keyup 255 0"}},
        {"events of a window that is not ours", {mouseButton(SDL_MOUSEBUTTONDOWN, id + 100, SDL_BUTTON_LEFT, 1, 1), motion(id + 100, 1, 1)}, {}},
    };
    // The log is cleared for each case, and one doEvents drains every queued event, so each case
    // sees only its own events.
    for (const auto& c : cases) {
        log_.clear();
        for (const SDL_Event& e : c.events) push(e);
        platform_.doEvents();
        EXPECT_EQ(log_, c.expected) << c.what;
    }
}

// The forms are shown launcher, then game, then movie. The two framed forms share one resizable
// window that takes the size, title and input of the last form shown. The launcher gets a
// borderless window of its own.
TEST_F(SdlPlatformTest, FramedFormsShareOneWindowThatFollowsTheFrontOne) {
    Form game(platform_, framed("Form1", kGameCaption));
    Form movie(platform_, framed("AviMovie", kMovieCaption));
    Form launcher(platform_, {"Form2", "Pelin Laukaisia", 320, 200, kDarkBlue, true});
    game.onKeyDown = [&](int code, int) { log_.push_back("game " + std::to_string(code)); };
    movie.onKeyDown = [&](int code, int) { log_.push_back("movie " + std::to_string(code)); };
    movie.onMouseDown = [&](int, int, int) { log_.push_back("movie click"); };
    launcher.show();
    game.show();
    movie.show();

    SDL_Window* shared = platform_.windowOf(game);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(platform_.windowOf(movie), shared);
    EXPECT_NE(platform_.windowOf(launcher), shared);
    EXPECT_TRUE(SDL_GetWindowFlags(platform_.windowOf(launcher)) & SDL_WINDOW_BORDERLESS);
    EXPECT_FALSE(SDL_GetWindowFlags(shared) & SDL_WINDOW_BORDERLESS);
    EXPECT_TRUE(SDL_GetWindowFlags(shared) & SDL_WINDOW_RESIZABLE);
    int w = 0, h = 0;
    SDL_GetWindowSize(shared, &w, &h);
    EXPECT_EQ(w, 794);
    EXPECT_EQ(h, 572);
    EXPECT_STREQ(SDL_GetWindowTitle(shared), kMovieCaption);

    // The movie is in front, so both the A key and the click go to the movie and not to the game.
    push(key(SDL_KEYDOWN, SDLK_a));
    push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_GetWindowID(shared), SDL_BUTTON_LEFT, 3, 3));
    platform_.doEvents();
    // Showing the game again brings it to the front. Hiding it hands the window back to the movie.
    // Hiding the last framed form hides the shared window, while the launcher's window stays
    // shown.
    game.show();
    EXPECT_STREQ(SDL_GetWindowTitle(shared), kGameCaption);
    push(key(SDL_KEYDOWN, SDLK_b));
    platform_.doEvents();
    game.hide();
    EXPECT_STREQ(SDL_GetWindowTitle(shared), kMovieCaption);
    movie.hide();
    EXPECT_TRUE(SDL_GetWindowFlags(shared) & SDL_WINDOW_HIDDEN);
    EXPECT_FALSE(SDL_GetWindowFlags(platform_.windowOf(launcher)) & SDL_WINDOW_HIDDEN);
    // 65 and 66 are the game codes the keys a and b give.
    EXPECT_EQ(log_, (std::vector<std::string>{"movie 65", "movie click", "game 66"}));
}

// The window shows the form's image as the background, the bar from y 500 down, and an opaque
// label's own background colour at 40,40.
TEST_F(SdlPlatformTest, TheWindowShowsTheComposedFormAndFollowsItsChanges) {
    Form form(platform_, framed("Form1", kGameCaption));
    PictureBox bar(form, "Picture1", 0, 500, 800, 100, Color{128, 0, 0});
    Label status(form, nullptr, "Tekstit", 40, 40, FontSize::Pt975, kWhite, false, Color{0, 255, 0});
    status.setCaption("Texts");
    form.image().reset(794, 572, rgb(200, 10, 10));
    form.show();
    platform_.doEvents();
    SDL_Window* window = platform_.windowOf(form);
    EXPECT_EQ(shownPixel(window, 5, 5), rgb(200, 10, 10));
    EXPECT_EQ(shownPixel(window, 5, 520), rgb(128, 0, 0));
    EXPECT_EQ(shownPixel(window, 41, 41), rgb(0, 255, 0)) << "an opaque label's background";

    // Drawing into the image shows once the form is invalidated, not before.
    form.image().reset(794, 572, rgb(10, 200, 10));
    platform_.doEvents();
    EXPECT_EQ(shownPixel(window, 5, 5), rgb(200, 10, 10));
    form.invalidate();
    platform_.doEvents();
    EXPECT_EQ(shownPixel(window, 5, 5), rgb(10, 200, 10));

    // Labels and boxes are followed without being told.
    status.setVisible(false);
    bar.setVisible(false);
    // A single yield is enough for the hidden label and bar to leave the picture, with no
    // invalidate.
    platform_.doEvents();
    EXPECT_EQ(shownPixel(window, 41, 41), rgb(10, 200, 10));
    EXPECT_EQ(shownPixel(window, 5, 520), rgb(10, 200, 10));
}

// The timers run at 100, 40 and 70 ms, and each yield ticks only the earliest due one. The wait
// hook moves the clock to that deadline, giving 1040, 1070, 1080, 1100, 1120. The fast timer's
// ticks fall 40 apart, and it runs three times before slow's second deadline.
TEST_F(SdlPlatformTest, TimersTickInDeadlineOrderAndOnlyWantedOnesWakeTheYield) {
    Timer slow(platform_, "slow", 100, true), fast(platform_, "fast", 40, true), mid(platform_, "mid", 70, true);
    for (Timer* t : {&slow, &fast, &mid}) t->onTick = [&, t] { log_.push_back(t->name() + " " + std::to_string(now_)); };
    for (int i = 0; i < 5; ++i) platform_.doEvents();
    EXPECT_EQ(log_, (std::vector<std::string>{"fast 1040", "mid 1070", "fast 1080", "slow 1100", "fast 1120"}));

    slow.setEnabled(false);
    fast.setEnabled(false);
    mid.setEnabled(false);
    bool wanted = false;
    // A timer whose wanted hook says false neither ticks nor gives the yield a wake-up time, so
    // the yield waits with none. Once it is wanted, its deadline is the time the yield waits for,
    // and it ticks.
    Timer panel(platform_, "panel", 1, true);
    panel.wanted = [&] { return wanted; };
    panel.onTick = [&] { log_.push_back("panel"); };
    log_.clear();
    platform_.doEvents();
    EXPECT_EQ(waits_.back(), std::nullopt) << "an unwanted timer set a wake-up time";
    EXPECT_TRUE(log_.empty());
    wanted = true;
    const std::int64_t due = panel.deadline();
    platform_.doEvents();
    EXPECT_EQ(waits_.back(), due);
    EXPECT_EQ(log_, (std::vector<std::string>{"panel"}));
}

// Three keys are queued. A's handler throws, the throw leaves the first doEvents, and B and C are
// handled by the next doEvents instead of being dropped. The timers work the same way: both are
// made disabled, enabled, and then the clock moves 100 ms. The first timer's throw leaves one
// yield, and the second timer, already due, ticks in the next.
TEST_F(SdlPlatformTest, WhatAThrowingHandlerLeftBehindRunsInTheNextYield) {
    Form form(platform_, framed("Form1", kGameCaption));
    form.onKeyDown = [&](int code, int) {
        // The code is logged as a character; the game codes for letters are the capitals, so a
        // gives "A".
        log_.push_back(std::string(1, char(code)));
        if (code == 'A') throw RoomChange{};
    };
    Timer first(platform_, "first", 50, false), second(platform_, "second", 60, false);
    first.onTick = [&] {
        log_.push_back("first");
        throw RoomChange{};
    };
    second.onTick = [&] { log_.push_back("second"); };
    form.show();
    platform_.doEvents();

    for (SDL_Keycode k : {SDLK_a, SDLK_b, SDLK_c}) push(key(SDL_KEYDOWN, k));
    EXPECT_THROW(platform_.doEvents(), RoomChange);
    platform_.doEvents();
    EXPECT_EQ(log_, (std::vector<std::string>{"A", "B", "C"}));

    log_.clear();
    first.setEnabled(true);
    second.setEnabled(true);
    now_ += 100;
    EXPECT_THROW(platform_.doEvents(), RoomChange);
    platform_.doEvents();
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "second"}));
}

// Closing a form that has no onCloseRequest ends the program with ProgramEnd and exit code 0,
// thrown out of doEvents. With a handler, the handler is asked instead and the program goes on.
// SDL_QUIT ends the program either way.
TEST_F(SdlPlatformTest, TheCloseButtonAsksTheFormAndQuitEndsTheProgram) {
    Form form(platform_, framed("Form1", kGameCaption));
    form.show();
    platform_.doEvents();
    const Uint32 id = windowId(form);

    push(windowEvent(id, SDL_WINDOWEVENT_CLOSE));
    try {
        platform_.doEvents();
        ADD_FAILURE() << "closing a form without a close handler did not end the program";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, 0);
    }

    form.onCloseRequest = [&] { log_.push_back("asked"); };
    push(windowEvent(id, SDL_WINDOWEVENT_CLOSE));
    platform_.doEvents();
    EXPECT_EQ(log_, (std::vector<std::string>{"asked"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_THROW(platform_.doEvents(), ProgramEnd);
}

// For each DPI, screenSize must equal the desktop mode's pixels times 1440 divided by the DPI; for
// example, 120 gives 12 twips per pixel. The DPI must be forced before the platform is made, which
// is why ForcedDpi comes first inside the loop.
TEST(SdlPlatformScreen, ScreenSizeIsMeasuredInTwipsOfTheLogicalDpi) {
    const struct {
        const char* dpi;
        double twipsPerPixel;
    } cases[] = {{"96", 15.0}, {"120", 12.0}, {"144", 10.0}};
    for (const auto& c : cases) {
        ForcedDpi dpi(c.dpi);
        SdlPlatform platform;
        SDL_DisplayMode mode{};
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
        const ScreenTwips screen = platform.screenSize();
        EXPECT_EQ(screen.width, mode.w * c.twipsPerPixel) << c.dpi;
        EXPECT_EQ(screen.height, mode.h * c.twipsPerPixel) << c.dpi;
    }
}

// With no form shown, a question returns at once, with No for YesNo and Ok for Ok. Help is refused
// whether or not its file exists.
TEST_F(SdlPlatformTest, WithNoWindowShownQuestionsAnswerNoAndHelpIsRefused) {
    EXPECT_EQ(platform_.messageBox("Haluatko tausta musiikit", MsgButtons::YesNo, false), MsgAnswer::No);
    EXPECT_EQ(platform_.messageBox("Pelitilanne tallennettu.", MsgButtons::Ok, false), MsgAnswer::Ok);
    EXPECT_FALSE(platform_.showHelp(folder_.path() / "vempu.HLP"));
    folder_.write("vempu.HLP", "# Ohje\nRivi.\n");
    EXPECT_FALSE(platform_.showHelp(folder_.path() / "vempu.HLP"));
}

// A question is drawn over the form in its own window and is answered from the queued events.
// Return and keypad Enter answer Yes, Esc answers No, and a click on a button answers as that
// button. After each case the centre pixel must be the form's red again, so the box leaves nothing
// on screen.
TEST_F(SdlPlatformTest, QuestionsAreAnsweredInsideTheWindowByKeysAndClicks) {
    Form form(platform_, framed("Form1", kGameCaption));
    form.image().reset(794, 572, rgb(200, 10, 10));
    form.onMouseUp = [&](int b, int x, int y) { log_.push_back("up " + std::to_string(b) + " " + std::to_string(x) + " " + std::to_string(y)); };
    form.show();
    platform_.doEvents();
    const Uint32 id = windowId(form);
    const std::string question = "Haluatko varmasti tallentaa pelitilanteen?";
    Fonts fonts;
    // A DialogBox made with the same size, title, text and buttons as the platform's gives the
    // buttons' rectangles, so the clicks land 4 pixels inside Yes and No.
    const DialogBox layout(fonts, 794, 572, platform_.applicationTitle(), question, MsgButtons::YesNo, false);
    const auto click = [&](Uint32 window, int x, int y) {
        return std::vector<SDL_Event>{mouseButton(SDL_MOUSEBUTTONDOWN, window, SDL_BUTTON_LEFT, x, y),
                                      mouseButton(SDL_MOUSEBUTTONUP, window, SDL_BUTTON_LEFT, x, y)};
    };
    const auto middle = [&](int i) { return std::pair{layout.button(i).x + 4, layout.button(i).y + 4}; };
    const auto [yesX, yesY] = middle(0);
    const auto [noX, noY] = middle(1);
    // A key-repeat event for Return gives no answer; only the later Esc does.
    SDL_Event repeated = key(SDL_KEYDOWN, SDLK_RETURN);
    repeated.key.repeat = 1;
    // This appends one event to a list, so cases of several steps can be built.
    const auto then = [](std::vector<SDL_Event> first, SDL_Event last) {
        first.push_back(last);
        return first;
    };

    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        MsgAnswer answer;
    } cases[] = {
        {"Return", {key(SDL_KEYDOWN, SDLK_RETURN)}, MsgAnswer::Yes},
        {"Enter on the keypad", {key(SDL_KEYDOWN, SDLK_KP_ENTER)}, MsgAnswer::Yes},
        {"Esc", {key(SDL_KEYDOWN, SDLK_ESCAPE)}, MsgAnswer::No},
        {"a click on Kyllä", click(id, yesX, yesY), MsgAnswer::Yes},
        {"a click on Ei", click(id, noX, noY), MsgAnswer::No},
        {"other keys, a click beside the box, then Esc",
         then(then(click(id, 3, 3), key(SDL_KEYDOWN, SDLK_a)), key(SDL_KEYDOWN, SDLK_ESCAPE)), MsgAnswer::No},
        {"a click on Kyllä in another window, then Esc", then(click(id + 100, yesX, yesY), key(SDL_KEYDOWN, SDLK_ESCAPE)),
         MsgAnswer::No},
        {"a held Return repeating, then Esc", {repeated, key(SDL_KEYDOWN, SDLK_ESCAPE)}, MsgAnswer::No},
    };
    for (const auto& c : cases) {
        for (const SDL_Event& e : c.events) push(e);
        EXPECT_EQ(platform_.messageBox(question, MsgButtons::YesNo, false), c.answer) << c.what;
        EXPECT_EQ(shownPixel(platform_.windowOf(form), 397, 286), rgb(200, 10, 10)) << c.what << ": the box stayed on screen";
    }
    // An Ok box answers Ok to Esc as well.
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_EQ(platform_.messageBox("Pelitilanne tallennettu.", MsgButtons::Ok, false), MsgAnswer::Ok);
    // None of the clicks the boxes used are passed on to the form afterwards.
    platform_.doEvents();
    EXPECT_TRUE(log_.empty()) << "the clicks on the box reached the game";

    // The release of the press that asked belongs to the game, after the answer.
    push(mouseButton(SDL_MOUSEBUTTONUP, id, SDL_BUTTON_LEFT, 20, 30));
    push(key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_EQ(platform_.messageBox(question, MsgButtons::YesNo, false), MsgAnswer::Yes);
    EXPECT_TRUE(log_.empty());
    platform_.doEvents();
    EXPECT_EQ(log_, (std::vector<std::string>{"up 1 20 30"}));

    // The window's close button answers like Esc, and its request goes on to the game.
    push(windowEvent(id, SDL_WINDOWEVENT_CLOSE));
    EXPECT_EQ(platform_.messageBox(question, MsgButtons::YesNo, false), MsgAnswer::No);
    // The close request held back by the question reaches the form, which has no close handler, so
    // the program ends.
    EXPECT_THROW(platform_.doEvents(), ProgramEnd);

    // A quit (SIGTERM) ends the program from inside the question.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_THROW(platform_.messageBox(question, MsgButtons::YesNo, false), ProgramEnd);
}

// Help is drawn over the form and, like a question, leaves earlier releases to the game. A
// right-button release queued before each opening stands for the press that opened help, and it
// must reach the form in the next yield.
TEST_F(SdlPlatformTest, TheHelpIsShownInsideTheWindowAndClosesWithEscOrItsCloseBox) {
    Form form(platform_, framed("Form1", kGameCaption));
    form.image().reset(794, 572, rgb(200, 10, 10));
    form.onMouseUp = [&](int b, int, int) { log_.push_back("up " + std::to_string(b)); };
    form.show();
    platform_.doEvents();
    const Uint32 id = windowId(form);
    std::string text = "# Ohje\n";
    for (int i = 0; i < 80; ++i) text += "Rivi " + std::to_string(i) + "\n";
    folder_.write("vempu.HLP", text);
    Fonts fonts;
    // A HelpPages layout built with the same size and text gives the close box, so the click lands
    // 2 pixels inside it.
    const HelpPages layout(fonts, 794, 572, parseHelpText(text, 72));
    const int closeX = layout.closeBox().x + 2, closeY = layout.closeBox().y + 2;

    const struct {
        const char* what;
        std::vector<SDL_Event> events;
    } cases[] = {
        {"Esc", {key(SDL_KEYDOWN, SDLK_ESCAPE)}},
        {"scrolled, then Esc", {key(SDL_KEYDOWN, SDLK_PAGEDOWN), key(SDL_KEYDOWN, SDLK_END), key(SDL_KEYDOWN, SDLK_ESCAPE)}},
        {"a click on the close box",
         {mouseButton(SDL_MOUSEBUTTONDOWN, id, SDL_BUTTON_LEFT, closeX, closeY),
          mouseButton(SDL_MOUSEBUTTONUP, id, SDL_BUTTON_LEFT, closeX, closeY)}},
    };
    for (const auto& c : cases) {
        push(mouseButton(SDL_MOUSEBUTTONUP, id, SDL_BUTTON_RIGHT, 730, 546));
        for (const SDL_Event& e : c.events) push(e);
        EXPECT_TRUE(platform_.showHelp(folder_.path() / "vempu.HLP")) << c.what;
        EXPECT_EQ(shownPixel(platform_.windowOf(form), 397, 286), rgb(200, 10, 10)) << c.what << ": the help stayed on screen";
        platform_.doEvents();
        EXPECT_EQ(log_, (std::vector<std::string>{"up 2"})) << c.what << ": the release of the press on Apua was lost";
        log_.clear();
    }
}

// The moves made over a question or the help are theirs; once it is gone the form hears
// where the pointer is now, not where it was when the overlay came.
TEST_F(SdlPlatformTest, AfterAQuestionOrTheHelpTheFormHearsWhereThePointerIsNow) {
    Form form(platform_, framed("Form1", kGameCaption));
    form.onMouseMove = [&](int x, int y) { log_.push_back("move " + std::to_string(x) + " " + std::to_string(y)); };
    form.show();
    platform_.doEvents();
    folder_.write("vempu.HLP", "# Ohje\nRivi.\n");
    const struct {
        const char* what;
        std::function<void()> open;
        int x, y;
    } cases[] = {
        {"a question", [&] { platform_.messageBox("Pelitilanne tallennettu.", MsgButtons::Ok, false); }, 397, 300},
        {"the help", [&] { platform_.showHelp(folder_.path() / "vempu.HLP"); }, 500, 120},
    };
    for (const auto& c : cases) {
        // The form first hears the pointer at 760,340, away from where the overlays are drawn.
        push(motion(windowId(form), 760, 340));
        platform_.doEvents();
        log_.clear();
        SDL_WarpMouseInWindow(platform_.windowOf(form), c.x, c.y);  // the player moves over the box
        push(key(SDL_KEYDOWN, SDLK_ESCAPE));
        // The queued Esc closes the overlay straight away, and the overlay takes the warp's move.
        c.open();
        EXPECT_TRUE(log_.empty()) << c.what << ": a move over it reached the form";
        // The next yield gives the form one move, to the warped point, instead of the old
        // position.
        platform_.doEvents();
        EXPECT_EQ(log_, (std::vector<std::string>{"move " + std::to_string(c.x) + " " + std::to_string(c.y)})) << c.what;
    }
}

// The clock moves on 40 ms at every read, so the one-second clip ends while the yield is busy. The
// clip's centre in the window is 104+160, 74+100, which is 264,174.
TEST(SdlPlatformVideo, AClipIsShownInItsRectangleAndItsEndNeverLeavesTheYieldAsleep) {
    test::TempFolder folder;
    const std::string make = "cd '" + folder.path().string() +
                             "' && ffmpeg -loglevel error -f lavfi -i color=c=red:s=320x200:r=10 -t 1 -c:v mjpeg "
                             "-q:v 3 clip.avi >/dev/null 2>&1";
    // The test needs the ffmpeg command-line tool. Its output is discarded, and only the exit
    // status counts.
    ASSERT_EQ(std::system(make.c_str()), 0) << "ffmpeg could not make the test clip";
    // Every look at the clock finds it 40 ms on, as on a very busy machine: the clip ends
    // while the yield is busy painting its pictures.
    std::int64_t now = 0;
    std::vector<std::optional<std::int64_t>> waits;
    SdlPlatform platform({folder.path(), [&] { return now += 40; }, [&](std::optional<std::int64_t> wakeAt) {
                              waits.push_back(wakeAt);
                              if (wakeAt) now = std::max(now, *wakeAt);
                          }, {}, {}});
    Form form(platform, framed("AviMovie", kMovieCaption));
    form.show();
    VideoControl& video = platform.video(form, 104, 74, 320, 200);
    video.setFileName("clip.avi");
    video.open();
    video.play();
    // A one-second clip has a length of 1000.
    ASSERT_EQ(video.length(), 1000);

    bool sawPicture = false;
    // The loop stops after 10000 turns, so a clip that never ends fails the check instead of
    // hanging.
    for (int turn = 0; turn < 10000 && video.position() != video.length(); ++turn) {
        platform.doEvents();
        sawPicture = sawPicture || SdlPlatformTest::shownPixel(platform.windowOf(form), 264, 174) == rgb(254, 0, 0);
    }
    EXPECT_EQ(video.position(), video.length());
    EXPECT_TRUE(sawPicture) << "the clip's picture never reached the window";
    EXPECT_EQ(std::count(waits.begin(), waits.end(), std::nullopt), 0) << "the yield slept with no time to wake";
}

// `ms` milliseconds of silence as a 16-bit mono WAV.
std::string silentWav(int ms) {
    // At 8000 samples a second with 2 bytes each, 100 ms is 8000*2*100/1000 = 1600 bytes of data.
    const std::uint32_t rate = 8000, bytes = rate * 2 * std::uint32_t(ms) / 1000;
    std::string wav;
    const auto put = [&](std::uint32_t v, int n) {
        // Each field is written lowest byte first, in the n bytes it takes.
        for (int i = 0; i < n; ++i) wav.push_back(char((v >> (8 * i)) & 255));
    };
    wav += "RIFF";
    put(36 + bytes, 4);
    wav += "WAVEfmt ";
    // The format chunk has size 16, PCM format 1, one channel, the rate, the bytes per second, a
    // block of 2 bytes and 16 bits per sample. With the RIFF and data headers, the whole header is
    // 44 bytes, and the RIFF size is 36 plus the data.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(bytes, 4);
    wav.append(bytes, '\0');
    return wav;
}

// The file is written under musics/ but asked for with a backslash, so the name must be mapped
// into the folder for the track to play. The test passes only if onDone is called from inside
// doEvents.
TEST(SdlPlatformMusic, TheTracksDoneReportReachesOnDoneInsideTheYield) {
    test::TempFolder folder;
    folder.write("musics/musa1.wav", silentWav(100));
    // No clock or wait hooks are given, so the loop reads time from platform.nowMs() and gives up
    // after 10 seconds.
    SdlPlatform platform({folder.path(), {}, {}, {}, {}});
    bool done = false;
    platform.music().onDone = [&] { done = true; };
    platform.music().setFileName("musics\\musa1.wav");
    platform.music().open();
    platform.music().play();
    const std::int64_t giveUp = platform.nowMs() + 10000;
    while (!done && platform.nowMs() < giveUp) platform.doEvents();
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace kol
