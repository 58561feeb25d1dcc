/*
 * Runs a clip through the states Closed, Ready, Playing and Stopped. open resolves the file and
 * opens ClipFrames; play records the clock time it starts at and starts the decoded sound chunk.
 * While playing, the position comes from the clock; otherwise it is held in heldMs_. Because
 * ClipFrames decodes only forward, a replay after pictures were fetched reopens them.
 */
#include "platform/av/ffmpeg_video.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/av/audio_device.h"
#include "platform/av/av_log.h"
#include "platform/av/clip_audio.h"
#include "platform/av/clip_frames.h"

namespace kol {

FfmpegVideo::FfmpegVideo(Clock clock, MediaResolver resolve, bool withSound, int width, int height,
                         MediaReporter report)
    : clock_(std::move(clock)),
      resolve_(std::move(resolve)),
      withSound_(withSound),
      report_(std::move(report)) {
    place({0, 0, width, height});
}

FfmpegVideo::~FfmpegVideo() { close(); }

void FfmpegVideo::setFileName(const std::string& relativePath) { name_ = relativePath; }

void FfmpegVideo::open() {
    close();
    file_ = resolve_ ? resolve_(name_) : std::filesystem::path();
    // The error starts as kMediaFileMissing, so a name that resolves to no file reports exactly
    // that.
    std::string error = kMediaFileMissing;
    if (!file_.empty()) frames_ = ClipFrames::open(file_, error);
    if (!frames_) {
        reportUnplayable(error);
        return;
    }
    state_ = State::Ready;
    if (withSound_ && audio::ensureOpen()) loadSound();
}

void FfmpegVideo::reportUnplayable(const std::string& error) {
    report_(name_, mediaProblemLine("videota ei voi näyttää", name_, error));
}

void FfmpegVideo::loadSound() {
    std::string error;
    sound_ = decodeClipSound(file_, frames_->lengthMs(), error);
    // The key name#sound keeps this report apart from the unplayable-picture report for the same
    // name.
    if (!error.empty()) report_(name_ + "#sound", "kolmurska: video " + name_ + " näkyy ilman ääntä (" + error + ")");
    if (sound_.empty()) return;
    // The chunk uses the samples of sound_ in place, so close frees the chunk before it clears
    // sound_; the size is in bytes, two per sample.
    soundChunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound_.data()), Uint32(sound_.size() * sizeof(std::int16_t)));
}

void FfmpegVideo::play() {
    if (state_ == State::Closed || state_ == State::Playing) return;
    if (framesUsed_) {
        // Pictures decode forward only: start over from a fresh decoder.
        std::string error;
        auto fresh = ClipFrames::open(file_, error);
        if (!fresh) {
            reportUnplayable(error);
            close();
            return;
        }
        frames_ = std::move(fresh);
        framesUsed_ = false;
    }
    startMs_ = clock_();
    state_ = State::Playing;
    if (soundChunk_) {
        audio::setFinishedTag(audio::kClipChannel, 0);
        Mix_PlayChannel(audio::kClipChannel, soundChunk_, 0);
    }
}

void FfmpegVideo::stop() {
    if (state_ != State::Playing) return;
    // position() runs while the state is still Playing, so heldMs_ gets the time played so far.
    heldMs_ = position();
    state_ = State::Stopped;
    stopSound();
}

void FfmpegVideo::close() {
    stopSound();
    if (soundChunk_) Mix_FreeChunk(soundChunk_);  // leaves sound_ to us
    soundChunk_ = nullptr;
    sound_.clear();
    frames_.reset();
    framesUsed_ = false;
    state_ = State::Closed;
    heldMs_ = 0;
}

void FfmpegVideo::stopSound() {
    if (soundChunk_ && Mix_GetChunk(audio::kClipChannel) == soundChunk_) Mix_HaltChannel(audio::kClipChannel);
}

std::int32_t FfmpegVideo::length() { return frames_ ? frames_->lengthMs() : 0; }

std::int32_t FfmpegVideo::position() {
    if (state_ != State::Playing) return heldMs_;
    // A clock that reads earlier than startMs_ gives position 0 rather than a negative one.
    const std::int64_t elapsed = std::max<std::int64_t>(clock_() - startMs_, 0);
    // With length 5000 and elapsed 5200, the position becomes 5000 and the state Stopped.
    if (elapsed < length()) return std::int32_t(elapsed);
    // Played out: from now on the position is the length, exactly.
    heldMs_ = length();
    state_ = State::Stopped;
    return heldMs_;
}

const Surface* FfmpegVideo::currentFrame() {
    if (!frames_) return nullptr;
    framesUsed_ = true;
    // position() may itself switch the state to Stopped when the clip has played out.
    return frames_->frameAt(position(), area().width, area().height);
}

std::optional<std::int64_t> FfmpegVideo::nextFrameDueMs() {
    // position() runs before the state check because it may end the play.
    const std::int32_t now = position();
    if (state_ != State::Playing) return std::nullopt;
    framesUsed_ = true;
    const auto next = frames_->nextFrameMs(now);
    // The due time lies at least 1 ms after now and at most at the length, with the length used
    // when no picture follows; next 1000 at now 1000 gives 1001. Adding startMs_ turns it into
    // clock time.
    const std::int64_t due = next ? std::clamp<std::int64_t>(*next, now + 1, length()) : length();
    return startMs_ + due;
}

}  // namespace kol
