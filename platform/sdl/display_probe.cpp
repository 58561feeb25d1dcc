#include "platform/sdl/display_probe.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/sdl/sdl_session.h"

namespace kol {
namespace {

const char* setValue(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? value : nullptr;
}

// The drivers that put a window on a screen, those whose display is named in the environment
// first; the Linux console's last. Asking Wayland without its display only prints noise.
std::string visibleDrivers() {
    std::string drivers;
    if (setValue("DISPLAY")) drivers += "x11,";
    if (setValue("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "KMSDRM";
}

std::string displayName() {
    if (const char* x = setValue("DISPLAY")) return x;
    if (const char* wayland = setValue("WAYLAND_DISPLAY")) return wayland;
    return "?";
}

// Ends the program when it is not met in time: a call blocked in the window system's library
// cannot be called off, only left.
class Deadline {
public:
    Deadline(std::chrono::milliseconds limit, std::function<void()> missed)
        : thread_([this, limit, missed = std::move(missed)] {
              std::unique_lock lock(mutex_);
              if (cv_.wait_for(lock, limit, [this] { return met_; })) return;
              missed();
              _exit(1);
          }) {}
    ~Deadline() {
        {
            std::lock_guard lock(mutex_);
            met_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool met_ = false;
    std::thread thread_;  // last: it uses the members above
};

}  // namespace

bool openDisplay(std::chrono::milliseconds answerWithin, const std::function<void(const std::string& display)>& noAnswer) {
    if (!setValue("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str());
    const std::string display = displayName();
    Deadline deadline(answerWithin, [&] { noAnswer(display); });
    return startVideo() && SDL_GetNumVideoDisplays() > 0;
}

}  // namespace kol
