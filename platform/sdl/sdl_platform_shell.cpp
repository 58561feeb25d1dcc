// The shell around the game in the real window: its keys (kShellKeys), the sound's notice,
// the screenshot, and the pause while the game is in the background.
#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/screen/png_writer.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/shell_keys.h"
#include "platform/sdl/shell_sound.h"
#include "platform/files/user_folders.h"

namespace kol {
namespace {

// How long a notice stays: showNotice sets noticeUntil_ this far ahead, so a notice shown at 5000
// ms is cleared by the first expireNotice at or after 7000 ms, and shellWakeUp makes the yield
// wake by then.
constexpr std::int64_t kNoticeMs = 2000;

// Set for the real-window tests: the sound's state is printed as it changes.
bool soundLogWanted() { return std::getenv("KOL_SOUND_LOG") != nullptr; }

// Prints only when the variable is set; the flush makes each line visible at once even when the
// output is piped.
void logSound(const std::string& line) {
    if (!soundLogWanted()) return;
    std::printf("sound: %s\n", line.c_str());
    std::fflush(stdout);
}

// "kolmurska-20240131-142501.png", with -2, -3 … when that is taken.
std::string screenshotName(const std::tm& local, int attempt) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // Attempt 1 has no suffix; attempt 3 puts "-3" between the stamp and ".png".
    return std::string("kolmurska-") + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : "") + ".png";
}

// Writes the bytes to a new file in the folder (made when missing); its path, or nothing.
std::optional<std::filesystem::path> writeNewPicture(const std::filesystem::path& folder, const std::string& png) {
    std::error_code error;
    // The error is ignored here: a folder that cannot be made shows up as a failing open below,
    // which gives no file.
    std::filesystem::create_directories(folder, error);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The time is taken once, so every attempt shares one stamp and only the suffix changes.
    localtime_r(&now, &local);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::filesystem::path file = folder / screenshotName(local, attempt);
        // O_EXCL makes the create fail with EEXIST when the name is taken, so an existing picture
        // is never overwritten, even one made between the name being chosen and the write.
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // A taken name moves on to the next suffix; any other open error ends the search. After
        // 100 taken names nothing is written.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return std::nullopt;
        // A short write counts as a failure; it is not retried.
        const bool written = write(fd, png.data(), png.size()) == ssize_t(png.size());
        if (close(fd) == 0 && written) return file;
        // A partly written file, or one whose close failed, is removed so no broken picture is
        // left under the name.
        unlink(file.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

// Only presses count as the player coming back; releases and motion do not.
bool isPress(const SDL_Event& event) { return event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN; }

}  // namespace

std::int64_t SdlPlatform::realNowMs() {
    // An injected clock replaces SDL's ticks; the pause clock is paused and resumed against this
    // time.
    return options_.clock ? options_.clock() : std::int64_t(SDL_GetTicks64());
}

std::vector<SDL_KeyboardEvent> SdlPlatform::keysPastShell(const SDL_KeyboardEvent& event) {
    // The shell's table is asked first: a key it takes never reaches the fullscreen keys or the
    // game, though its command still runs. The fullscreen keys may then hold events back or pass
    // several on, so one event gives zero or more for the game.
    const ShellKeyAnswer answer = takeShellKey(event);
    if (answer.command) runShellCommand(*answer.command);
    if (answer.taken) return {};
    FullscreenKeys::Outcome keys = fullscreenKeys_.take(event);
    if (keys.command) runShellCommand(*keys.command);
    return keys.forGame;
}

void SdlPlatform::runShellCommand(KeyCommand command) {
    switch (command) {
        case KeyCommand::ToggleMute:
        case KeyCommand::Louder:
        case KeyCommand::Quieter: changeSound(command); break;
        case KeyCommand::ToggleFullscreen: toggleFullscreen(); break;
        case KeyCommand::Screenshot: saveScreenshot(); break;
        // Commands the shell has no action for are ignored here.
        default: break;
    }
}

void SdlPlatform::changeSound(KeyCommand command) {
    // pressSoundKey works out the new settings and the notice; they are stored before applySound
    // reads them, and settingsChanged is told last.
    const SoundChange change = pressSoundKey(options_.shell, command);
    options_.shell = change.settings;
    applySound();
    showNotice(change.notice);
    if (options_.settingsChanged) options_.settingsChanged(options_.shell);
}

void SdlPlatform::applySound() {
    shell_sound::setVolume(mixerVolume(options_.shell));
    // The logged volume is read back from the mixer rather than taken from the value asked for.
    logSound("mixer volume " + std::to_string(shell_sound::volume()));
}

void SdlPlatform::showNotice(const std::string& text) {
    windows_.setNotice(text);
    noticeUntil_ = nowMs() + kNoticeMs;
}

void SdlPlatform::expireNotice() {
    // Nothing to do while no notice is up or before its end; the empty text then clears it.
    if (!noticeUntil_ || nowMs() < *noticeUntil_) return;
    noticeUntil_.reset();
    windows_.setNotice("");
}

void SdlPlatform::saveScreenshot() {
    Form* front = frontForm();
    // Without a front form there is nothing to shoot and no notice is shown.
    if (!front) return;
    Surface shot;
    const auto video = videoOf(*front);
    // The form is painted afresh into a surface of its own, with the video's current picture when
    // one is visible.
    paintForm(*front, video ? &video->layer : nullptr, fonts(), shot);
    std::filesystem::path folder = screenshotFolderFor(UserEnvironment::fromProcess());
    // Falls back to the save folder; when both are empty nothing is written and the failure notice
    // is shown.
    if (folder.empty()) folder = saveFolder();
    const auto file = folder.empty() ? std::nullopt : writeNewPicture(folder, encodePng(shot));
    // The failure goes to stderr as well as to the notice.
    if (!file) std::fprintf(stderr, "kolmurska: kuvakaappausta ei voitu tallentaa kansioon %s\n", folder.c_str());
    showNotice(file ? "Kuvakaappaus: " + file->string() : "Kuvakaappausta ei voitu tallentaa");
}

void SdlPlatform::followActivity(const SDL_Event& event) {
    if (!options_.shell.pauseWhenInactive) return;
    bool inactive = false;
    // Any key or mouse press counts as activity and resumes a paused game.
    bool active = isPress(event);
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            // Focus that went to another of the game's windows stays the game's.
            case SDL_WINDOWEVENT_FOCUS_LOST: inactive = SDL_GetKeyboardFocus() == nullptr; break;
            case SDL_WINDOWEVENT_MINIMIZED: inactive = true; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: active = true; break;
            default: break;
        }
    }
    // The checks against paused() make a repeated loss or gain do nothing, so pause and resume
    // alternate.
    if (inactive && !pauseClock_.paused()) {
        pauseClock_.pause(realNowMs());
        shell_sound::setPaused(true);
        logSound("paused");
    } else if (active && pauseClock_.paused()) {
        pauseClock_.resume(realNowMs());
        shell_sound::setPaused(false);
        logSound("playing");
    }
}

std::optional<std::int64_t> SdlPlatform::shellWakeUp(std::optional<std::int64_t> gameWakeUp) const {
    // While paused the yield has no time to wake and sleeps until an SDL event arrives, so timers
    // and video frames wait too. Otherwise the earlier of the two times wins: a game time of 9000
    // and a notice end of 7000 wake at 7000.
    if (pauseClock_.paused()) return std::nullopt;
    if (!noticeUntil_) return gameWakeUp;
    return gameWakeUp ? std::min(*gameWakeUp, *noticeUntil_) : noticeUntil_;
}

}  // namespace kol
