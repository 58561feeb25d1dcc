#pragma once
// The platform for tests and tools: a virtual clock, scripted input, scripted message-box
// answers, and music and video that only keep time. The game runs on its own thread in
// strict turns with the test's thread: the test asks it to run up to a virtual time (or
// until a condition holds) and gets control back when the game waits with nothing due.
//
// Without start() the same calls run the events on the caller's thread (for code that is
// not a whole game: a form with its timers, driven straight from a test).
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/av/ffmpeg_video.h"
#include "platform/headless/game_thread.h"
#include "platform/headless/headless_music.h"
#include "platform/headless/headless_video.h"
#include "platform/headless/logged_video.h"
#include "platform/headless/scripted_events.h"
#include "platform/platform_base.h"

namespace kol {

using LengthProbe = std::function<std::optional<std::int32_t>(const std::filesystem::path&)>;

struct HeadlessConfig {
    std::filesystem::path programFolder;
    ScreenTwips screen{12000, 9000};
    // How long a WAV track lasts; the real probe unless a test gives its own.
    LengthProbe wavLength{};
    // Empty: clips are decoded through FFmpeg, silently, on the virtual clock. Given: clips
    // last as long as it says and show no pictures.
    LengthProbe clipLength{};
    // Also print the media lines to stderr.
    bool echoMediaErrors = true;
};

class HeadlessPlatform : public PlatformBase {
public:
    explicit HeadlessPlatform(HeadlessConfig config);
    // A game still parked is unwound (its waits throw) and joined first.
    ~HeadlessPlatform() override;

    // ---- driving ----
    // Starts the game thread; returns when the game first waits with nothing due now, or ends.
    void start(std::function<void()> gameMain);
    // Runs until every event due at or before `virtualMs` ran and the game waits; the clock
    // then reads `virtualMs` (it never goes back).
    void runUntil(std::int64_t virtualMs);
    void runFor(std::int64_t ms) { runUntil(now_ + ms); }
    // Runs until `pred` holds, checked here each time the game is about to wait and after
    // each yield, for at most `maxVirtualMs` of virtual time. True when it held.
    bool runUntil(const std::function<bool()>& pred, std::int64_t maxVirtualMs);
    // Unwinds a game still running (its waits throw) and joins its thread, so that the
    // game's objects can be destroyed before the platform.
    void stop() { game_.shutdown(); }
    // gameMain returned or threw ProgramEnd.
    bool finished() const { return finished_; }
    std::optional<int> exitCode() const { return exitCode_; }
    // Anything else gameMain threw (also rethrown once by the next start/run call).
    std::exception_ptr failure() const { return failure_; }

    // ---- scripted input (at the current virtual time unless `at` is given) ----
    // Coordinates are in the client area of the form in front when the event is delivered.
    void mouseMove(int x, int y, std::int64_t at = -1);
    void mouseDown(int button, int x, int y, std::int64_t at = -1);
    void mouseUp(int button, int x, int y, std::int64_t at = -1);
    void click(int button, int x, int y, std::int64_t at = -1);
    // A key-down of a key still down is that key's repeat.
    void keyDown(int code, std::int64_t at = -1, int shift = 0);
    void keyUp(int code, std::int64_t at = -1, int shift = 0);
    void key(int code, std::int64_t at = -1, int shift = 0);
    void requestClose(Form& form, std::int64_t at = -1);

    // ---- message boxes ----
    // Answers in order: Ok answers go to OK boxes, Yes and No to Yes/No boxes; a box whose
    // kind does not match the next answer (or with none queued) answers Ok or No and leaves
    // the queue alone.
    void queueAnswer(MsgAnswer answer) { answers_.push_back({answer, std::nullopt}); }
    // The same, the answer clicked with the pointer at (x, y) of the form in front. The box
    // takes the moves made over it; once it is gone the form hears where the pointer is.
    void queueClickedAnswer(MsgAnswer answer, int x, int y) { answers_.push_back({answer, PointerAt{x, y}}); }
    struct ShownBox {
        std::string text;
        MsgButtons buttons;
        bool info;
        MsgAnswer answer;
        std::int64_t at;
    };
    const std::vector<ShownBox>& messageBoxes() const { return boxes_; }

    // ---- observation ----
    // Runs while a message box or the help shows, before it is answered or closed.
    std::function<void()> whileOverlayShown;
    const std::vector<std::filesystem::path>& helpShown() const { return helpShown_; }
    std::vector<std::string> musicLog() const { return music_->log(); }
    std::vector<std::string> videoLog() const { return videoLog_; }
    std::vector<std::string> mediaErrors() const { return mediaErrors_; }
    HeadlessMusic& headlessMusic() { return *music_; }
    // The video control made for a form, or null.
    VideoControl* videoOf(const Form& form) const;
    // The clip's picture at the current position (decoded clips only), or null.
    const Surface* videoFrame(const Form& form) const;
    // Schedules an action on the game's thread at a virtual time; returns an id for cancel.
    std::uint64_t post(std::int64_t at, std::function<void()> action) { return events_.post(at, std::move(action)); }
    void cancelPost(std::uint64_t id) { events_.cancel(id); }

    // ---- Platform ----
    void doEvents() override;
    std::int64_t nowMs() override { return now_; }
    MsgAnswer messageBox(const std::string& text, MsgButtons buttons, bool informationIcon) override;
    ScreenTwips screenSize() override { return config_.screen; }
    // Always the program's folder: a test finds the saved game there.
    std::filesystem::path saveFolder() override { return programFolder(); }
    std::vector<std::filesystem::path> saveSearchFolders() override { return {programFolder()}; }
    bool showHelp(const std::filesystem::path& helpFile) override;
    MusicPlayer& music() override { return *music_; }
    VideoControl& video(Form& form, int x, int y, int w, int h) override;
    void unregisterForm(Form& form) override;

protected:
    void reportMediaError(const std::string& line) override;

private:
    struct PointerAt {
        int x, y;
    };
    struct QueuedAnswer {
        MsgAnswer answer;
        std::optional<PointerAt> clickedAt;
    };
    // After a box or the help, the form in front hears of a pointer that moved meanwhile.
    void movedPointerAfterOverlay();
    void schedule(std::int64_t at, InputEvent event);
    // Runs what is due now, in time order; true when anything ran.
    bool runDue();
    void deliver(const InputEvent& event);
    std::optional<std::int64_t> nextDue() const;
    // Driver side: lets the game (or, without a game thread, the events) run toward target_.
    GameThread::Stop step();
    bool runInlineOnce();
    void afterRun();

    HeadlessConfig config_;
    std::int64_t now_ = 0;
    std::int64_t target_ = 0;
    bool checkpoints_ = false;  // the driver checks a condition at every yield and wait
    ScriptedEvents events_;
    std::vector<QueuedAnswer> answers_;
    std::optional<PointerAt> pointer_;  // where the player's pointer is, once it has moved
    std::vector<ShownBox> boxes_;
    std::vector<std::filesystem::path> helpShown_;
    std::vector<std::string> mediaErrors_;
    std::vector<std::string> videoLog_;
    std::unique_ptr<HeadlessMusic> music_;
    struct VideoSlot {
        std::unique_ptr<LoggedVideo> control;
        FfmpegVideo* decoder = nullptr;  // the control's decoder, when it has one
    };
    std::map<const Form*, VideoSlot> videos_;
    GameThread game_;
    bool finished_ = false;
    std::optional<int> exitCode_;
    std::exception_ptr failure_;
    bool failureRethrown_ = false;
};

}  // namespace kol
