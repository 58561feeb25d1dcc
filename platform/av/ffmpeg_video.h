#pragma once
// The video control of the real game (and, with a virtual clock and no sound, of headless
// runs): plays an AVI clip, or anything FFmpeg reads, inside a rectangle of a form.
//
// open() opens the file set by setFileName; a clip that cannot be opened has length 0 (so a
// wait for its end ends at once) and leaves one stderr line naming it. play() starts it from
// the beginning at the clock's now, unless it is playing; the position then runs with the
// clock and is exactly the length once the clip has played out. stop() freezes the position;
// stop() and close() silence the clip's sound at once, as does destruction.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/av/av_log.h"
#include "platform/av/media_resolver.h"
#include "platform/media_reporter.h"
#include "platform/platform.h"

struct Mix_Chunk;

namespace kol {

class ClipFrames;

class FfmpegVideo final : public VideoControl {
public:
    using Clock = std::function<std::int64_t()>;

    // The control shows its pictures at width x height until placed elsewhere; with `withSound` false (or without a
    // sound device) the clip plays silently and its sound is never decoded. Trouble with the
    // file goes to `report`.
    FfmpegVideo(Clock clock, MediaResolver resolve, bool withSound, int width = 320, int height = 200,
                MediaReporter report = warnOncePerFile);
    ~FfmpegVideo() override;
    FfmpegVideo(const FfmpegVideo&) = delete;
    FfmpegVideo& operator=(const FfmpegVideo&) = delete;

    void setFileName(const std::string& relativePath) override;
    void open() override;
    void play() override;
    void stop() override;
    void close() override;
    std::int32_t position() override;
    std::int32_t length() override;
    void setVisible(bool visible) override { visible_ = visible; }
    bool visible() const override { return visible_; }

    bool isPlaying() const { return state_ == State::Playing; }
    bool hasSound() const { return soundChunk_ != nullptr; }

    // The picture at the current position, the size of the control's area; nullptr when no clip is open or
    // none of its pictures decodes. Decodes only when asked.
    const Surface* currentFrame();
    // The clock time at which the picture or the position next changes while playing
    // (the next picture, or the end of the clip); nothing otherwise.
    std::optional<std::int64_t> nextFrameDueMs();

private:
    enum class State { Closed, Ready, Playing, Stopped };
    void loadSound();
    void stopSound();
    void reportUnplayable(const std::string& error);

    Clock clock_;
    MediaResolver resolve_;
    bool withSound_;
    MediaReporter report_;
    bool visible_ = true;
    std::string name_;
    std::filesystem::path file_;
    std::unique_ptr<ClipFrames> frames_;
    bool framesUsed_ = false;  // pictures were decoded since the clip was opened
    State state_ = State::Closed;
    std::int64_t startMs_ = 0;
    std::int32_t heldMs_ = 0;  // the position while not playing
    std::vector<std::int16_t> sound_;
    Mix_Chunk* soundChunk_ = nullptr;
};

}  // namespace kol
