#pragma once
// The real-window backend: SDL windows for the forms, the event yield that sleeps until the
// next event, timer deadline or video frame, the window system's message boxes, the help
// viewer, the music player and the video controls.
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
#include "platform/sdl/sdl_session.h"

namespace kol {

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

private:
    void presentChanges();
    void waitUntil(std::optional<std::int64_t> wakeAt);
    void takeSdlEvents();
    void runPendingEvents();
    void runDueTimers();
    void dispatch(const SDL_Event& event);
    void dispatchWindowEvent(const SDL_WindowEvent& event);
    void dispatchMouseButton(const SDL_MouseButtonEvent& event);
    void closeRequested(Form* form);
    std::optional<std::int64_t> nextWakeUp();
    std::optional<VideoSnapshot> videoOf(Form& form);
    std::optional<std::int64_t> nextVideoFrameDue();

    struct VideoSlot {
        std::unique_ptr<FfmpegVideo> control;
        int x = 0, y = 0, width = 0, height = 0;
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
};

}  // namespace kol
