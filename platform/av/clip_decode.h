#pragma once
// Decoding one stream of an open clip: opening its decoder and pulling its frames in order.
#include <string>

#include "platform/av/clip_input.h"

namespace kol {

// A decoder for one stream, opened with the clip limits; nullptr with `error` set.
CodecPtr openDecoder(const AVStream& stream, std::string& error);

// Pulls the frames of one stream: feeds the decoder that stream's packets, skips packets
// it rejects, and drains it with an empty packet at the end of the input.
class StreamDecoder {
public:
    // `input` and `codec` outlive the decoder.
    StreamDecoder(ClipInput& input, const AVStream& stream, AVCodecContext& codec);
    // The next frame into `frame`; false once the stream has no more.
    bool next(AVFrame& frame);
    bool valid() const { return packet_ != nullptr; }

private:
    ClipInput& input_;
    int index_;
    AVCodecContext& codec_;
    PacketPtr packet_;
    bool draining_ = false;
    bool ended_ = false;
};

}  // namespace kol
