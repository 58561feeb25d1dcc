#pragma once
// The real-window backend: SDL windows for the forms, the event yield that sleeps until the
// next event, timer deadline or video frame, the questions and the help drawn inside the
// front window, the music player and the video controls. Its parts by role: sdl_platform.cpp
// (start, forms, questions, help), sdl_platform_events.cpp (the event yield),
// sdl_platform_shell.cpp (the player's shell) and sdl_platform_video.cpp (the video controls).
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/av/ffmpeg_video.h"
#include "platform/av/sdl_music_player.h"
#include "platform/platform_base.h"
#include "platform/sdl/cursors.h"
#include "platform/sdl/form_windows.h"
#include "platform/sdl/overlay_loop.h"
#include "platform/shell/pause_clock.h"
#include "platform/sdl/sdl_session.h"
#include "platform/shell/sound_keys.h"
#include "platform/sdl/fullscreen_keys.h"
#include "platform/shell/shell_settings.h"

namespace kol {

// The media folder of the program as it runs: its own folder, or the installed data folder
// (platform/files/data_folder.h).
std::filesystem::path programDataFolder();

class SdlPlatform final : public PlatformBase {
public:
    struct Options {
        // Where the media and the help file are; empty = the program's own folder.
        std::filesystem::path programFolder;
        // The clock; empty = SDL's milliseconds.
        std::function<std::int64_t()> clock;
        // Sleeps until an SDL event arrives or the clock reaches `wakeAt` (none = no limit);
        // empty = SDL_WaitEventTimeout. Tests put a virtual clock forward here.
        std::function<void(std::optional<std::int64_t> wakeAt)> wait;
        // How the windows scale and whether the game's window starts fullscreen.
        ShellSettings shell;
        // Told when the player changes a setting in the window (Alt+Enter or F11).
        std::function<void(const ShellSettings&)> settingsChanged;
    };
    // Throws std::runtime_error when SDL cannot start.
    explicit SdlPlatform(Options options = {});
    ~SdlPlatform() override;

    void doEvents() override;
    std::int64_t nowMs() override;
    MsgAnswer messageBox(const std::string& text, MsgButtons buttons, bool informationIcon) override;
    ScreenTwips screenSize() override;
    bool showHelp(const std::filesystem::path& helpFile) override;
    MusicPlayer& music() override;
    VideoControl& video(Form& form, int x, int y, int w, int h) override;

    void unregisterForm(Form& form) override;
    void formShown(Form& form) override;
    void formHidden(Form& form) override;
    void formInvalidated(Form& form) override;

    // The SDL window a form is shown in (null before its first showing).
    SDL_Window* windowOf(const Form& form) const { return windows_.windowOf(form); }
    const ShellSettings& shellSettings() const { return options_.shell; }

private:
    void presentChanges();
    // The questions and the help are drawn over the front form's picture.
    OverlayHost overlayHost(Form& front);
    std::optional<OverlayPoint> logicalPoint(const Form& front, Uint32 windowId, int x, int y) const;
    void waitUntil(std::optional<std::int64_t> wakeAt);
    void takeSdlEvents();
    void runPendingEvents();
    void runDueTimers();
    void dispatch(const SDL_Event& event);
    void dispatchWindowEvent(const SDL_WindowEvent& event);
    void dispatchMouseButton(const SDL_MouseButtonEvent& event);
    void dispatchMouseMotion(const SDL_MouseMotionEvent& event);
    void dispatchKey(const SDL_KeyboardEvent& event);
    void toggleFullscreen();
    void closeRequested(Form* form);
    std::optional<std::int64_t> nextWakeUp();
    std::optional<VideoSnapshot> videoOf(Form& form);
    std::optional<std::int64_t> nextVideoFrameDue();

    // The shell around the game (sdl_platform_shell.cpp): the sound keys, the notice, the
    // screenshot, and the pause while the game is in the background.
    std::int64_t realNowMs();
    // The keys of an event that the shell (sound, screenshot, fullscreen) leaves for the game.
    std::vector<SDL_KeyboardEvent> keysPastShell(const SDL_KeyboardEvent& event);
    void runShellCommand(KeyCommand command);
    void changeSound(KeyCommand command);
    void applySound();
    void showNotice(const std::string& text);
    void expireNotice();
    void saveScreenshot();
    // Pauses on losing focus or being minimised, goes on when shown, focused or used again.
    void followActivity(const SDL_Event& event);
    // Nothing but an event ends a pause; the notice's end is a wake-up too.
    std::optional<std::int64_t> shellWakeUp(std::optional<std::int64_t> gameWakeUp) const;

    struct VideoSlot {
        std::unique_ptr<FfmpegVideo> control;
        std::optional<std::int64_t> lastDue;  // when its next picture was due at the last look
    };

    // Sound stops before SDL ends.
    struct AudioShutdown {
        ~AudioShutdown();
    };

    SdlSession session_;
    AudioShutdown audioShutdown_;
    SdlMusicPlayer music_;
    std::map<const Form*, VideoSlot> videos_;
    Options options_;
    double twipsPerPixel_;
    Cursors cursors_;
    FormWindows windows_;
    std::deque<SDL_Event> pending_;
    FullscreenKeys fullscreenKeys_;
    PauseClock pauseClock_;
    std::optional<std::int64_t> noticeUntil_;  // on the game's clock
    // The game's buttons whose press reached a form: their release does too, wherever it is.
    int pressedButtons_ = 0;
};

}  // namespace kol
