#pragma once
// The pictures of a clip, decoded lazily in order and scaled to the size they are shown at.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/av/clip_decode.h"
#include "platform/screen/surface.h"

namespace kol {

class ClipFrames {
public:
    // nullptr with `error` set when the clip cannot be opened or has no decoder.
    static std::unique_ptr<ClipFrames> open(const ClipOrigin& origin, std::string& error);

    std::int32_t lengthMs() const { return input_->lengthMs(); }

    // The picture due at `ms` from the start (the first one before it is due), w x h pixels;
    // nullptr while no picture could be decoded. Time only moves forward: an earlier `ms`
    // than before shows the current picture.
    const Surface* frameAt(std::int64_t ms, int w, int h);
    // When the picture after the one due at `ms` is due; nothing when none follows.
    std::optional<std::int64_t> nextFrameMs(std::int64_t ms);

private:
    ClipFrames() = default;
    void advanceTo(std::int64_t ms);
    bool decodeAhead();
    std::int64_t frameTimeMs(const AVFrame& frame) const;
    void convert(int w, int h);

    std::unique_ptr<ClipInput> input_;
    CodecPtr codec_;
    std::unique_ptr<StreamDecoder> decoder_;
    FramePtr shown_, ahead_;
    bool haveShown_ = false, haveAhead_ = false;
    std::int64_t shownMs_ = 0, aheadMs_ = 0;
    SwsPtr sws_;
    Surface picture_;
    bool pictureStale_ = true;
};

}  // namespace kol
