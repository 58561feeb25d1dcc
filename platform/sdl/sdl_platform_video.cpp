// The forms' video controls: one per form, shown in the form's frame while visible.
#include <algorithm>

#include "platform/sdl/sdl_platform.h"

namespace kol {

VideoControl& SdlPlatform::video(Form& form, int x, int y, int w, int h) {
    VideoSlot& slot = videos_[&form];
    if (!slot.control) {
        slot.control = std::make_unique<FfmpegVideo>(
            [this] { return nowMs(); }, [this](const std::string& path) { return resolveMedia(path); },
            /*withSound=*/true, w, h, mediaReporter());
        slot.control->place({x, y, w, h});
    }
    return *slot.control;
}

std::optional<VideoSnapshot> SdlPlatform::videoOf(Form& form) {
    const auto it = videos_.find(&form);
    if (it == videos_.end() || !it->second.control->visible()) return std::nullopt;
    VideoSlot& slot = it->second;
    const Surface* frame = slot.control->currentFrame();
    // The time of the next picture moves on exactly when the picture shown changes.
    const std::int64_t nextDue = slot.control->nextFrameDueMs().value_or(-1);
    const std::uint64_t look = std::uint64_t(nextDue) * 31 + reinterpret_cast<std::uintptr_t>(frame);
    const ScreenRect& area = slot.control->area();
    return VideoSnapshot{VideoLayer{frame, area.x, area.y, area.width, area.height}, look};
}

std::optional<std::int64_t> SdlPlatform::nextVideoFrameDue() {
    std::optional<std::int64_t> next;
    for (auto& [form, slot] : videos_) {
        if (!windows_.onScreen(*form) || !slot.control->visible()) continue;
        const auto due = slot.control->nextFrameDueMs();
        // A clip that has played out since the last look has nothing more to wait for, but its
        // end may be what the game waits for: that look must not sleep.
        const auto counted = due ? due : slot.lastDue;
        slot.lastDue = due;
        if (counted) next = next ? std::min(*next, *counted) : *counted;
    }
    return next;
}

}  // namespace kol
