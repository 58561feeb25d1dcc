/*
 * Opens a clip's container through FFmpeg, either from a file path or from an in-memory byte span
 * read through a custom I/O context, with limits set on the demuxer. open() runs openContainer and
 * then pickStreams; if either fails it returns nullptr with the error set, and destroying the
 * partly built input releases the format and I/O contexts. pickStreams keeps the best video stream
 * and, when there is one, the audio stream FFmpeg relates to it, and marks every other stream
 * discarded. streamMs turns a stream timestamp into milliseconds from that stream's start.
 */
#include "platform/av/clip_input.h"

#include <algorithm>
#include <cstring>

#include "platform/av/av_log.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mathematics.h>
}

namespace kol {

// Read and seek callbacks over a borrowed span; pos never passes bytes.size(), because seek
// rejects targets beyond the size and read advances by at most what remains.
struct ClipInput::Memory {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;

    static int read(void* opaque, std::uint8_t* dst, int n) {
        auto& m = *static_cast<Memory*>(opaque);
        // With n = 4096, a size of 10000 and pos 8192, count is 1808; once pos equals the size,
        // count is 0 and the read reports end of file.
        const std::size_t count = std::min(std::size_t(n), m.bytes.size() - m.pos);
        if (count == 0) return AVERROR_EOF;
        std::memcpy(dst, m.bytes.data() + m.pos, count);
        m.pos += count;
        return int(count);
    }

    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto& m = *static_cast<Memory*>(opaque);
        const auto size = std::int64_t(m.bytes.size());
        std::int64_t target = offset;
        // AVSEEK_FORCE is masked off so that forced seeks take the same cases, and AVSEEK_SIZE
        // reports the total size without moving pos.
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE: return size;
            case SEEK_SET: break;
            case SEEK_CUR: target = std::int64_t(m.pos) + offset; break;
            case SEEK_END: target = size + offset; break;
            default: return AVERROR(EINVAL);
        }
        // A target equal to the size is allowed, and the next read from there returns end of file.
        if (target < 0 || target > size) return AVERROR(EINVAL);
        m.pos = std::size_t(target);
        return target;
    }
};

namespace {

constexpr int kIoBufferSize = 4096;

// The caller owns the returned dictionary and frees it once avformat_open_input has consumed what
// it uses.
AVDictionary* containerLimits() {
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "probesize", "2000000", 0);
    av_dict_set(&opts, "analyzeduration", "2000000", 0);  // microseconds
    av_dict_set(&opts, "max_streams", "16", 0);
    // Clips are AVI files; other demuxers (playlists above all) could reach for other files.
    av_dict_set(&opts, "format_whitelist", "avi", 0);
    av_dict_set(&opts, "protocol_whitelist", "file", 0);
    return opts;
}

// Tries the stream's own duration first, then the container's duration, then frame count over
// average frame rate; for example, 250 frames at 25/1 give 10000 ms.
std::int32_t streamLengthMs(const AVFormatContext& fmt, const AVStream& st) {
    std::int64_t ms = 0;
    if (st.duration > 0 && st.duration != AV_NOPTS_VALUE) {
        ms = av_rescale_q(st.duration, st.time_base, AVRational{1, 1000});
    } else if (fmt.duration > 0 && fmt.duration != AV_NOPTS_VALUE) {
        // Container durations are in AV_TIME_BASE units, which are microseconds, so the divisor
        // turns them into milliseconds.
        ms = fmt.duration / (AV_TIME_BASE / 1000);
    } else if (st.nb_frames > 0 && st.avg_frame_rate.num > 0 && st.avg_frame_rate.den > 0) {
        ms = av_rescale_q(st.nb_frames, av_inv_q(st.avg_frame_rate), AVRational{1, 1000});
    }
    // Lengths that are zero, negative or over kMaxClipLengthMs all become 0, which pickStreams
    // rejects as no usable length.
    return (ms > 0 && ms <= kMaxClipLengthMs) ? std::int32_t(ms) : 0;
}

}  // namespace

std::unique_ptr<ClipInput> ClipInput::open(const ClipOrigin& origin, std::string& error) {
    initFfmpeg();
    // The constructor is private, so the object is made here with new.
    std::unique_ptr<ClipInput> input(new ClipInput);
    if (!input->openContainer(origin, error) || !input->pickStreams(error)) return nullptr;
    return input;
}

bool ClipInput::openContainer(const ClipOrigin& origin, std::string& error) {
    format_ = avformat_alloc_context();
    if (!format_) {
        error = "out of memory";
        return false;
    }
    std::string url;
    if (const auto* bytes = std::get_if<std::span<const std::uint8_t>>(&origin)) {
        // Memory holds only a view of the span, so the bytes must outlive this input.
        memory_ = std::make_unique<Memory>(Memory{*bytes});
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
        // Write flag 0 and no write callback make the context read-only.
        io_ = buffer ? avio_alloc_context(buffer, kIoBufferSize, 0, memory_.get(), &Memory::read, nullptr,
                                          &Memory::seek)
                     : nullptr;
        if (!io_) {
            // No context took the buffer, so it is freed here.
            av_free(buffer);
            error = "out of memory";
            return false;
        }
        format_->pb = io_;
        // The custom-I/O flag keeps avformat_close_input from freeing pb; the destructor frees io_
        // itself.
        format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    } else {
        // For memory input url stays empty, because pb supplies the bytes.
        url = std::get<std::filesystem::path>(origin).string();
    }
    AVDictionary* opts = containerLimits();
    int rc = avformat_open_input(&format_, url.c_str(), nullptr, &opts);  // frees format_ on failure
    av_dict_free(&opts);
    // Stream info is read only after a successful open, and rc keeps whichever call failed first.
    if (rc >= 0) rc = avformat_find_stream_info(format_, nullptr);
    if (rc < 0) error = ffmpegError(rc);
    return rc >= 0;
}

bool ClipInput::pickStreams(std::string& error) {
    video_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video_ < 0) {
        error = "no video stream";
        return false;
    }
    const AVStream& st = *format_->streams[video_];
    const auto& par = *st.codecpar;
    if (par.width <= 0 || par.height <= 0 || par.width > kMaxClipSide || par.height > kMaxClipSide) {
        error = "picture size " + std::to_string(par.width) + "x" + std::to_string(par.height) + " out of range";
        return false;
    }
    lengthMs_ = streamLengthMs(*format_, st);
    if (lengthMs_ <= 0) {
        error = "no usable length";
        return false;
    }
    // Passing video_ as the related stream lets FFmpeg prefer sound that belongs with the chosen
    // picture stream; any negative result becomes -1, which audioStream checks.
    audio_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, video_, nullptr, 0);
    if (audio_ < 0) audio_ = -1;
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        // Discarded streams let the demuxer drop their packets instead of handing them on.
        if (int(i) != video_ && int(i) != audio_) format_->streams[i]->discard = AVDISCARD_ALL;
    }
    return true;
}

ClipInput::~ClipInput() {
    avformat_close_input(&format_);
    if (io_) {
        // The buffer is freed through io_->buffer, the buffer the context currently holds, before
        // the context itself.
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
}

// video_ is valid here because open returns an input only after pickStreams has found a video
// stream.
AVStream* ClipInput::videoStream() const { return format_->streams[video_]; }
AVStream* ClipInput::audioStream() const { return audio_ >= 0 ? format_->streams[audio_] : nullptr; }

std::int64_t streamMs(const AVStream& stream, std::int64_t timestamp) {
    // With start_time 1000 and time base 1/90000, timestamp 91000 becomes 90000 ticks, which is
    // 1000 ms.
    if (stream.start_time != AV_NOPTS_VALUE) timestamp -= stream.start_time;
    return av_rescale_q(timestamp, stream.time_base, AVRational{1, 1000});
}

}  // namespace kol
