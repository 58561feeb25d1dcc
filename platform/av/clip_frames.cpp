/*
 * Shows a clip's video by picking frames according to time. open discards the sound stream and
 * sets up a StreamDecoder. frameAt and nextFrameMs both call advanceTo, which keeps a shown frame
 * and one decoded ahead. The ahead frame replaces the shown one while its time is at or before the
 * requested time. The shown frame is scaled into picture_ only when it changed or the requested
 * size differs.
 */
#include "platform/av/clip_frames.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace kol {

std::unique_ptr<ClipFrames> ClipFrames::open(const ClipOrigin& origin, std::string& error) {
    std::unique_ptr<ClipFrames> frames(new ClipFrames);
    frames->input_ = ClipInput::open(origin, error);
    if (!frames->input_) return nullptr;
    if (AVStream* sound = frames->input_->audioStream()) sound->discard = AVDISCARD_ALL;
    frames->codec_ = openDecoder(*frames->input_->videoStream(), error);
    if (!frames->codec_) return nullptr;
    frames->decoder_ = std::make_unique<StreamDecoder>(*frames->input_, *frames->input_->videoStream(), *frames->codec_);
    frames->shown_.reset(av_frame_alloc());
    frames->ahead_.reset(av_frame_alloc());
    if (!frames->decoder_->valid() || !frames->shown_ || !frames->ahead_) {
        error = "out of memory";
        return nullptr;
    }
    return frames;
}

const Surface* ClipFrames::frameAt(std::int64_t ms, int w, int h) {
    advanceTo(ms);
    if (!haveShown_ || w <= 0 || h <= 0) return nullptr;
    if (pictureStale_ || picture_.width != w || picture_.height != h) convert(w, h);
    return picture_.empty() ? nullptr : &picture_;
}

std::optional<std::int64_t> ClipFrames::nextFrameMs(std::int64_t ms) {
    advanceTo(ms);
    if (haveAhead_) return aheadMs_;
    return std::nullopt;
}

void ClipFrames::advanceTo(std::int64_t ms) {
    for (;;) {
        // When the decoder runs out of frames, the last shown frame stays.
        if (!haveAhead_ && !(haveAhead_ = decodeAhead())) return;
        // The first frame is shown whatever its time. For frames at 0, 40 and 80 ms requested at
        // 50, 40 is shown and 80 waits ahead.
        if (haveShown_ && aheadMs_ > ms) return;
        std::swap(shown_, ahead_);
        shownMs_ = aheadMs_;
        haveShown_ = true;
        haveAhead_ = false;
        pictureStale_ = true;
    }
}

bool ClipFrames::decodeAhead() {
    if (!decoder_->next(*ahead_)) return false;
    aheadMs_ = frameTimeMs(*ahead_);
    return true;
}

std::int64_t ClipFrames::frameTimeMs(const AVFrame& frame) const {
    if (frame.best_effort_timestamp != AV_NOPTS_VALUE) return streamMs(*input_->videoStream(), frame.best_effort_timestamp);
    // No timestamp: one frame after the last.
    const AVRational rate = input_->videoStream()->avg_frame_rate;
    // Frames without a timestamp are spaced by the average frame rate: at 25/1 the step is 40 ms.
    // With no known rate, the step is 0.
    const std::int64_t step = rate.num > 0 && rate.den > 0 ? av_rescale(1000, rate.den, rate.num) : 0;
    return haveShown_ ? shownMs_ + step : 0;
}

void ClipFrames::convert(int w, int h) {
    pictureStale_ = false;
    const AVFrame& f = *shown_;
    // A frame with no size or format leaves picture_ as it was. Because pictureStale_ is already
    // cleared, it is retried only for a new frame or another size.
    if (f.width <= 0 || f.height <= 0 || f.format < 0) return;
    sws_.reset(sws_getCachedContext(sws_.release(), f.width, f.height, AVPixelFormat(f.format), w, h,
                                    AV_PIX_FMT_0RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!sws_) return;
    std::vector<Pixel> pixels(std::size_t(w) * std::size_t(h), 0);
    std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(pixels.data()), nullptr, nullptr, nullptr};
    const int stride[4] = {w * 4, 0, 0, 0};
    if (sws_scale(sws_.get(), f.data, f.linesize, 0, f.height, dst, stride) <= 0) return;
    for (Pixel& p : pixels) p &= 0x00FFFFFF;  // the converter may leave opaque alpha there
    picture_.width = w;
    picture_.height = h;
    picture_.pixels = std::move(pixels);
}

}  // namespace kol
