// The shell's keys and pause in the SDL backend on SDL's dummy video driver, with a virtual
// clock: which keys the shell takes, what M and - do to the settings and the mixer, and the
// game's clock standing still while the window is in the background.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/av/audio_device.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/e2e/sdl_test_events.h"
#include "platform/sdl/shell_keys.h"
#include "platform/sdl/shell_sound.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

// A zero-initialised key event; repeat is 1 for a key held down.
SDL_KeyboardEvent keyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_KeyboardEvent key{};
    key.type = type;
    key.repeat = repeat;
    key.keysym.sym = sym;
    key.keysym.mod = mod;
    return key;
}

// `taken` means the shell keeps the key from the game; `command` is what it does, if anything.
struct KeyCase {
    const char* what;
    SDL_KeyboardEvent key;
    bool taken;
    std::optional<KeyCommand> command;
};

TEST(ShellKeys, TakesTheSoundScreenshotAndF11KeysOnly) {
    // Taken with no command means swallowed: M released or held, F11 held or released, F12 held. +
    // held repeats Louder. Ctrl or Alt with M passes to the game, but Ctrl+F11 still toggles.
    const std::vector<KeyCase> cases = {
        {"M", keyEvent(SDL_KEYDOWN, SDLK_m), true, KeyCommand::ToggleMute},
        {"M with Shift", keyEvent(SDL_KEYDOWN, SDLK_m, KMOD_LSHIFT), true, KeyCommand::ToggleMute},
        {"M released", keyEvent(SDL_KEYUP, SDLK_m), true, std::nullopt},
        {"M held", keyEvent(SDL_KEYDOWN, SDLK_m, KMOD_NONE, 1), true, std::nullopt},
        {"Ctrl+M", keyEvent(SDL_KEYDOWN, SDLK_m, KMOD_LCTRL), false, std::nullopt},
        {"Alt+M", keyEvent(SDL_KEYDOWN, SDLK_m, KMOD_RALT), false, std::nullopt},
        {"+", keyEvent(SDL_KEYDOWN, SDLK_PLUS), true, KeyCommand::Louder},
        {"Shift+=", keyEvent(SDL_KEYDOWN, SDLK_EQUALS, KMOD_LSHIFT), true, KeyCommand::Louder},
        {"keypad +", keyEvent(SDL_KEYDOWN, SDLK_KP_PLUS), true, KeyCommand::Louder},
        {"+ held", keyEvent(SDL_KEYDOWN, SDLK_PLUS, KMOD_NONE, 1), true, KeyCommand::Louder},
        {"-", keyEvent(SDL_KEYDOWN, SDLK_MINUS), true, KeyCommand::Quieter},
        {"keypad -", keyEvent(SDL_KEYDOWN, SDLK_KP_MINUS), true, KeyCommand::Quieter},
        {"F12", keyEvent(SDL_KEYDOWN, SDLK_F12), true, KeyCommand::Screenshot},
        {"F12 held", keyEvent(SDL_KEYDOWN, SDLK_F12, KMOD_NONE, 1), true, std::nullopt},
        {"F11", keyEvent(SDL_KEYDOWN, SDLK_F11), true, KeyCommand::ToggleFullscreen},
        {"Ctrl+F11", keyEvent(SDL_KEYDOWN, SDLK_F11, KMOD_LCTRL), true, KeyCommand::ToggleFullscreen},
        {"F11 held", keyEvent(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1), true, std::nullopt},
        {"F11 released", keyEvent(SDL_KEYUP, SDLK_F11), true, std::nullopt},
        // Alt+Enter waits for the keys held with Alt (FullscreenKeys).
        {"Alt+Enter", keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), false, std::nullopt},
        {"Enter", keyEvent(SDL_KEYDOWN, SDLK_RETURN), false, std::nullopt},
        {"keypad =", keyEvent(SDL_KEYDOWN, SDLK_KP_EQUALS), false, std::nullopt},
        {"Esc", keyEvent(SDL_KEYDOWN, SDLK_ESCAPE), false, std::nullopt},
        {"F2", keyEvent(SDL_KEYDOWN, SDLK_F2), false, std::nullopt},
        {"space", keyEvent(SDL_KEYDOWN, SDLK_SPACE), false, std::nullopt},
        {"N", keyEvent(SDL_KEYDOWN, SDLK_n), false, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ShellKeyAnswer answer = takeShellKey(c.key);
        EXPECT_EQ(answer.taken, c.taken);
        EXPECT_EQ(answer.command, c.command);
    }
}

// Builds the platform and its form on demand, so that one test can start them more than once with
// different pause settings.
class SdlShellTest : public ::testing::Test {
protected:
    // The platform, with the virtual clock, 70 % volume and the pause as asked, and its form.
    void start(bool pauseWhenInactive = true) {
        // A second start first destroys the earlier form and platform.
        TearDown();
        SdlPlatform::Options o;
        o.programFolder = folder_.path();
        o.clock = [this] { return now_; };
        // Each wake time is recorded, so a test can tell a wait with a deadline from one with none
        // (nullopt).
        o.wait = [this](std::optional<std::int64_t> wakeAt) {
            waits_.push_back(wakeAt);
            if (wakeAt) now_ = std::max(now_, *wakeAt);
        };
        o.shell.volume = 70;
        o.shell.pauseWhenInactive = pauseWhenInactive;
        // Every change of settings is kept whole, so the muted flag and the volume can both be
        // checked.
        o.settingsChanged = [this](const ShellSettings& s) { changes_.push_back(s); };
        platform_ = std::make_unique<SdlPlatform>(std::move(o));
        form_ = std::make_unique<Form>(*platform_, Form::Options{"Form1", "Kolmurska", 794, 572, kDarkBlue, false});
    }
    void TearDown() override {
        // The form goes before the platform it was built on.
        form_.reset();
        platform_.reset();
    }
    static void push(SDL_Event event) { pushEvent(event); }
    // A sound device whatever the machine has: SDL's dummy driver plays into nothing.
    static bool openDummySound() {
        // Set before ensureOpen, so that SDL opens its dummy audio driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return audio::ensureOpen();
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.key = keyEvent(type, sym);
        return e;
    }
    // Carries no window ID; the pause test needs only the kind of event.
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    test::TempFolder folder_;
    std::int64_t now_ = 1000;
    std::vector<std::optional<std::int64_t>> waits_;
    std::vector<ShellSettings> changes_;
    // Pointers, so that start can build both again and TearDown can destroy them in order.
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Form> form_;
};

TEST_F(SdlShellTest, SoundKeysChangeTheMixerAndTheSettingsAndNeverReachTheGame) {
    start();
    std::vector<int> gameKeys;
    form_->onKeyDown = [&](int code, int) { gameKeys.push_back(code); };
    form_->show();
    // On the mixer's 0 to 128 scale, 70 % of 128 is 89.6, giving 90; 60 % gives 76.8, or 77.
    EXPECT_EQ(shell_sound::volume(), 90) << "70 % from the start";
    // The device opens with the first music, after the shell set the volume; the streamed
    // music, which has a volume of its own, follows it as the channels do.
    ASSERT_TRUE(openDummySound());
    // A volume of -1 only asks SDL_mixer for the music's current volume.
    EXPECT_EQ(Mix_VolumeMusic(-1), 90);

    push(key(SDL_KEYDOWN, SDLK_m));
    push(key(SDL_KEYUP, SDLK_m));
    platform_->doEvents();
    // One change only: releasing M makes none of its own.
    ASSERT_EQ(changes_.size(), 1u);
    EXPECT_TRUE(changes_.back().muted);
    EXPECT_EQ(shell_sound::volume(), 0);

    push(key(SDL_KEYDOWN, SDLK_MINUS));
    platform_->doEvents();
    ASSERT_EQ(changes_.size(), 2u);
    // Minus while muted unmutes and lowers the volume by 10, from 70 to 60.
    EXPECT_FALSE(changes_.back().muted);
    EXPECT_EQ(changes_.back().volume, 60);
    EXPECT_EQ(platform_->shellSettings().volume, 60);
    EXPECT_EQ(shell_sound::volume(), 77);
    EXPECT_EQ(Mix_VolumeMusic(-1), 77);

    push(key(SDL_KEYDOWN, SDLK_n));
    platform_->doEvents();
    // M, its release and minus never reached onKeyDown; N's press is the only key the game got.
    EXPECT_EQ(gameKeys.size(), 1u) << "only N reached the game";
}

// Over a question the shell's keys still work and never answer it: M mutes, F11 switches
// fullscreen, and the question waits on until Return.
TEST_F(SdlShellTest, TheShellsKeysWorkOverAQuestionAndLeaveItOpen) {
    start();
    form_->show();
    push(key(SDL_KEYDOWN, SDLK_m));
    push(key(SDL_KEYUP, SDLK_m));
    push(key(SDL_KEYDOWN, SDLK_F11));
    push(key(SDL_KEYUP, SDLK_F11));
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYUP, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_RETURN));
    push(key(SDL_KEYUP, SDLK_RETURN));
    // The keys are queued before the question, so its own event loop reads them: M and F11 are
    // handled by the shell, Esc answers it, and Return is left unread.
    const MsgAnswer answer = platform_->messageBox("Lopetetaanko?", MsgButtons::YesNo, false);
    EXPECT_EQ(answer, MsgAnswer::No) << "Esc, the first key left for the question, answers No";
    ASSERT_EQ(changes_.size(), 2u) << "muted, then fullscreen";
    EXPECT_TRUE(changes_.back().muted);
    EXPECT_TRUE(changes_.back().fullscreen);
    EXPECT_EQ(shell_sound::volume(), 0);
    EXPECT_TRUE(SDL_GetWindowFlags(platform_->windowOf(*form_)) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Focus lost at 1050, a minute away, back: the walk's 100 ms timer goes on from 1050.
struct PauseCase {
    bool pauseWhenInactive;
    std::int64_t gameTimeAfter;
};

TEST_F(SdlShellTest, TheGamesClockStandsStillWhileTheWindowIsInTheBackground) {
    for (const PauseCase c : {PauseCase{true, 1150}, PauseCase{false, 61150}}) {
        SCOPED_TRACE(c.pauseWhenInactive);
        // The clock is reset before start because the new platform and its timer count from now_.
        now_ = 1000;
        start(c.pauseWhenInactive);
        ASSERT_TRUE(openDummySound());
        int ticks = 0;
        // A repeating timer with a 100 ms interval, first due at 1100; focus is lost at 1050,
        // before it ticks.
        Timer walk(*platform_, "walk", 100, true);
        walk.onTick = [&] { ++ticks; };
        form_->show();
        now_ = 1050;
        push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
        platform_->doEvents();
        EXPECT_EQ(platform_->nowMs(), 1050);
        EXPECT_EQ(ticks, 0);
        // Mix_PausedMusic gives 1 while the music stream is paused.
        EXPECT_EQ(Mix_PausedMusic(), c.pauseWhenInactive ? 1 : 0) << "the music stream with the clock";

        now_ = 61050;  // a minute elsewhere
        waits_.clear();
        // With the window in the background and the pause on, this single doEvents waits once.
        platform_->doEvents();
        if (c.pauseWhenInactive) {
            EXPECT_EQ(platform_->nowMs(), 1050);
            EXPECT_EQ(ticks, 0) << "no tick while paused";
            ASSERT_EQ(waits_.size(), 1u);
            EXPECT_EQ(waits_[0], std::nullopt) << "asleep until an event, with no deadline";
        } else {
            EXPECT_EQ(platform_->nowMs(), 61050);
            // A minute without the pause gives one tick, not 600: the missed intervals are not
            // made up.
            EXPECT_EQ(ticks, 1);
        }

        // The platform must handle the restore before the clock moves, so that the 100 ms that
        // follow count as game time.
        push(windowEvent(SDL_WINDOWEVENT_RESTORED));
        platform_->doEvents();
        const int ticksBack = ticks;
        now_ += 100;
        platform_->doEvents();
        EXPECT_EQ(platform_->nowMs(), c.gameTimeAfter);
        EXPECT_EQ(Mix_PausedMusic(), 0);
        if (c.pauseWhenInactive) {
            // The game clock goes from 1050 to 1150, past the timer's 1100, giving exactly one
            // more tick.
            EXPECT_EQ(ticks, ticksBack + 1) << "the walk goes on from where it stopped";
        }
    }
}

}  // namespace
}  // namespace kol
