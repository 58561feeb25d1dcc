/*
 * Tracks a clip's position on the virtual clock without decoding. The position is the time since
 * play(), capped at the length, or the value frozen by stop().
 */
#include "platform/headless/headless_video.h"

#include <algorithm>

namespace kol {

void HeadlessVideo::setFileName(const std::string& relativePath) {
    fileName_ = relativePath;
}

void HeadlessVideo::open() {
    const auto file = hooks_.resolve(fileName_);
    const auto length = file.empty() ? std::nullopt : hooks_.clipLength(file);
    // A missing file or failed probe gives length 0, so play() then never starts the clock.
    length_ = length.value_or(0);
    playStart_.reset();
    stoppedAt_ = 0;
    if (!length) {
        hooks_.report(fileName_, mediaProblemLine("videota ei voi näyttää", fileName_,
                                                  file.empty() ? kMediaFileMissing : "tiedostoa ei voi avata"));
    }
}

void HeadlessVideo::play() {
    if (length_ > 0 && !playStart_) playStart_ = hooks_.now();
}

void HeadlessVideo::stop() {
    stoppedAt_ = position();
    playStart_.reset();
}

void HeadlessVideo::close() {
    length_ = stoppedAt_ = 0;
    playStart_.reset();
}

std::int32_t HeadlessVideo::position() {
    if (!playStart_) return stoppedAt_;
    // E.g. played at 1000 with length 4000, at time 6000 the position reads 4000.
    return std::int32_t(std::min<std::int64_t>(hooks_.now() - *playStart_, length_));
}

}  // namespace kol
