/*
 * Keeps the silent music player's track on the virtual clock. open() probes the track length
 * through the hooks, and play() posts a done report at now plus that length. stop() and close()
 * cancel the reports still waiting, whose ids awaited_ holds.
 */
#include "platform/headless/headless_music.h"

#include <memory>

namespace kol {

void HeadlessMusic::setFileName(const std::string& relativePath) {
    fileName_ = relativePath;
    log_.push_back("file " + relativePath);
}

void HeadlessMusic::open() {
    log_.push_back("open");
    dropTrack();
    const auto file = hooks_.resolve(fileName_);
    // A path that resolves empty skips the probe, and a failed probe also leaves lengthMs_ empty,
    // so play() later does nothing.
    lengthMs_ = file.empty() ? std::nullopt : hooks_.trackLength(file);
    if (!lengthMs_) {
        hooks_.report(fileName_, mediaProblemLine("musiikkia ei voi soittaa", fileName_,
                                                  file.empty() ? kMediaFileMissing : "ei kelvollinen WAV-tiedosto"));
    }
}

void HeadlessMusic::play() {
    log_.push_back("play");
    if (!lengthMs_ || playing_) return;
    // E.g. a 3000 ms track played at virtual time 500 is reported done at 3500.
    playing_ = postDone(hooks_.now() + *lengthMs_);
}

void HeadlessMusic::stop() {
    log_.push_back("stop");
    if (!playing_) return;
    hooks_.cancel(playing_);
    std::erase(awaited_, playing_);
    playing_ = 0;
    // A report due now replaces the cancelled one, so onDone still runs once, at the stop time.
    postDone(hooks_.now());
}

void HeadlessMusic::close() {
    log_.push_back("close");
    dropTrack();
}

void HeadlessMusic::dropTrack() {
    for (std::uint64_t id : awaited_) hooks_.cancel(id);
    awaited_.clear();
    playing_ = 0;
    lengthMs_.reset();
}

std::uint64_t HeadlessMusic::postDone(std::int64_t at) {
    auto id = std::make_shared<std::uint64_t>(0);
    *id = hooks_.post(at, [this, id] {
        std::erase(awaited_, *id);
        if (playing_ == *id) playing_ = 0;
        if (onDone) onDone();
    });
    awaited_.push_back(*id);
    return *id;
}

}  // namespace kol
