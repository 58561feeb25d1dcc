/*
 * Decodes a clip's audio stream whole into the mixer's interleaved 16-bit stereo at kRate.
 * decodeClipSound opens the input, discards video packets, opens the audio decoder and hands each
 * frame to a Resampler. The Resampler rebuilds its swresample context whenever the rate, sample
 * format or layout changes, and it appends converted samples to one vector until its frame cap is
 * reached. Flushing then drains whatever the converter still holds.
 */
#include "platform/av/clip_audio.h"

#include <algorithm>

#include "platform/av/audio_device.h"
#include "platform/av/clip_decode.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace kol {
namespace {

constexpr int kMaxInputRate = 384000;
constexpr int kMaxInputChannels = 16;

// Converts decoded frames of any layout, rate and sample format to the mixer's, following
// changes of format inside the stream.
class Resampler {
public:
    explicit Resampler(std::size_t maxFrames) : maxFrames_(maxFrames) {}
    ~Resampler() { av_channel_layout_uninit(&inLayout_); }
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // False once the sound is long enough or the frame cannot be converted.
    bool add(const AVFrame& frame) {
        if (!configure(frame)) return false;
        return convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    }
    void flush() {
        if (swr_) convert(nullptr, 0);
    }
    std::vector<std::int16_t> take() { return std::move(out_); }

private:
    bool configure(const AVFrame& frame) {
        AVChannelLayout layout{};
        // An unspecified or invalid layout is replaced by the default layout for its channel
        // count, so the comparison and the converter always get a well-formed layout.
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&frame.ch_layout) == 0)
            av_channel_layout_default(&layout, frame.ch_layout.nb_channels);
        else if (av_channel_layout_copy(&layout, &frame.ch_layout) < 0)
            return false;
        const bool same = swr_ && frame.sample_rate == inRate_ && frame.format == inFormat_ &&
                          av_channel_layout_compare(&layout, &inLayout_) == 0;
        // The stored layout is replaced on every frame, so inLayout_ always owns the latest
        // frame's copy. When nothing changed, the existing converter is kept.
        av_channel_layout_uninit(&inLayout_);
        inLayout_ = layout;
        if (same) return true;
        inRate_ = frame.sample_rate;
        inFormat_ = frame.format;
        swr_.reset();
        // A rate or channel count outside these bounds is refused before any converter is
        // allocated. Because swr_ is left empty, add returns false and decoding stops.
        if (inRate_ <= 0 || inRate_ > kMaxInputRate || layout.nb_channels <= 0 || layout.nb_channels > kMaxInputChannels)
            return false;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* swr = nullptr;
        if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, audio::kRate, &inLayout_, AVSampleFormat(inFormat_),
                                inRate_, 0, nullptr) < 0)
            return false;
        swr_.reset(swr);
        if (swr_init(swr) < 0) swr_.reset();
        return swr_ != nullptr;
    }

    bool convert(const std::uint8_t** in, int inFrames) {
        const std::size_t have = out_.size() / audio::kChannels;
        const int bound = swr_get_out_samples(swr_.get(), inFrames);
        // bound is swresample's upper estimate of the output frames for this input, buffered ones
        // included. The vector grows by that amount, but never past what maxFrames_ leaves.
        if (have >= maxFrames_ || bound < 0) return false;
        const int room = int(std::min<std::size_t>(maxFrames_ - have, std::size_t(bound)));
        out_.resize((have + std::size_t(room)) * audio::kChannels);
        auto* dst = reinterpret_cast<std::uint8_t*>(out_.data() + have * audio::kChannels);
        const int got = swr_convert(swr_.get(), &dst, room, in, inFrames);
        out_.resize((have + std::size_t(std::max(got, 0))) * audio::kChannels);
        // Returns false once the cap is reached, and that ends the decoding loop. With maxMs 1000
        // the cap is 44100 frames, which is 88200 samples.
        return got >= 0 && out_.size() / audio::kChannels < maxFrames_;
    }

    std::size_t maxFrames_;
    SwrPtr swr_;
    AVChannelLayout inLayout_{};
    int inRate_ = 0;
    int inFormat_ = -1;
    std::vector<std::int16_t> out_;
};

}  // namespace

std::vector<std::int16_t> decodeClipSound(const ClipOrigin& origin, std::int32_t maxMs, std::string& error) {
    auto input = ClipInput::open(origin, error);
    if (!input || !input->audioStream()) return {};
    input->videoStream()->discard = AVDISCARD_ALL;
    CodecPtr codec = openDecoder(*input->audioStream(), error);
    if (!codec) return {};
    StreamDecoder decoder(*input, *input->audioStream(), *codec);
    FramePtr frame(av_frame_alloc());
    if (!decoder.valid() || !frame) {
        error = "out of memory";
        return {};
    }
    // The cap in frames is milliseconds times 44100 / 1000, so 2000 ms gives 88200. A negative
    // maxMs clamps to 0, so the cap is met at once and the result is empty.
    Resampler resampler(std::size_t(std::clamp(maxMs, 0, kMaxClipSoundMs)) * audio::kRate / 1000);
    // Stops at the end of the stream or when add refuses a frame; whatever was converted up to
    // then is kept.
    while (decoder.next(*frame) && resampler.add(*frame)) {
    }
    // Drains the samples swresample still buffers, within the same cap. It does nothing if no
    // converter was ever built.
    resampler.flush();
    return resampler.take();
}

}  // namespace kol
