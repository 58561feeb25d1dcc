/*
 * Opens a decoder for one stream, limited to one thread and a pixel ceiling, and pulls that
 * stream's frames by alternating receive and send on the codec context.
 */
#include "platform/av/clip_decode.h"

#include "platform/av/av_log.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace kol {

CodecPtr openDecoder(const AVStream& stream, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) {
        error = std::string("no decoder for ") + avcodec_get_name(stream.codecpar->codec_id);
        return nullptr;
    }
    CodecPtr ctx(avcodec_alloc_context3(codec));
    if (!ctx) {
        error = "out of memory";
        return nullptr;
    }
    int rc = avcodec_parameters_to_context(ctx.get(), stream.codecpar);
    if (rc >= 0) {
        ctx->pkt_timebase = stream.time_base;
        AVDictionary* opts = nullptr;
        av_dict_set(&opts, "threads", "1", 0);
        // The decoder refuses pictures larger than kMaxClipSide squared in pixels.
        av_dict_set_int(&opts, "max_pixels", std::int64_t(kMaxClipSide) * kMaxClipSide, 0);
        rc = avcodec_open2(ctx.get(), codec, &opts);
        av_dict_free(&opts);
    }
    if (rc < 0) {
        error = ffmpegError(rc);
        return nullptr;
    }
    return ctx;
}

StreamDecoder::StreamDecoder(ClipInput& input, const AVStream& stream, AVCodecContext& codec)
    : input_(input), index_(stream.index), codec_(codec), packet_(av_packet_alloc()) {}

bool StreamDecoder::next(AVFrame& frame) {
    while (!ended_) {
        const int rc = avcodec_receive_frame(&codec_, &frame);
        if (rc == 0) return true;
        // Any receive result other than EAGAIN ends the stream. So does EAGAIN once draining has
        // begun, or when there is no packet.
        if (rc != AVERROR(EAGAIN) || draining_ || !packet_) {
            ended_ = true;
        } else if (av_read_frame(input_.format(), packet_.get()) < 0) {
            draining_ = true;
            avcodec_send_packet(&codec_, nullptr);
        } else {
            // Packets of other streams are dropped. A send error is ignored, so a rejected packet
            // is simply skipped.
            if (packet_->stream_index == index_) avcodec_send_packet(&codec_, packet_.get());
            av_packet_unref(packet_.get());
        }
    }
    return false;
}

}  // namespace kol
