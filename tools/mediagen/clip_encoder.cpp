/*
 * Turns a sequence of drawn frames and a stereo sound buffer into an AVI file held in memory, with
 * MJPEG video and 16-bit PCM audio, using the FFmpeg libraries. encodeAvi paints each frame onto a
 * black cairo canvas, converts it to full-range YUV 4:2:0 and hands it, with that frame's slice of
 * sound, to AviWriter, which pushes the encoded packets through the muxer into MemoryFile. Any
 * negative library result or failed allocation throws std::runtime_error. finish must come after
 * the last frame: it drains both encoders and writes the trailer before the bytes are moved out.
 */
#include "tools/mediagen/clip_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/mediagen/draw.h"

namespace mediagen::clip {

namespace {

// FFmpeg reports errors as negative codes; the zeroed buffer keeps the message terminated even if
// av_strerror writes nothing.
void check(int result, const char* what) {
    if (result >= 0) return;
    char message[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, message, sizeof message);
    throw std::runtime_error(std::string("clip encoder: ") + what + ": " + message);
}

template <typename T>
T* require(T* p, const char* what) {
    // For calls that signal failure by returning null.
    if (!p) throw std::runtime_error(std::string("clip encoder: cannot ") + what);
    return p;
}

// The AVI muxer goes back to fill in sizes and the index, so the in-memory file can seek.
struct MemoryFile {
    // The file grows as written; position may point past its end after a seek.
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;

    // Writes at the cursor, growing the file only when needed: with 100 bytes and position 8, a
    // 4-byte write overwrites bytes 8–11 and the size stays 100, which is how the muxer patches
    // earlier headers. A write after seeking past the end leaves a zero-filled gap, since resize
    // value-initialises.
    static int write(void* opaque, std::uint8_t* data, int size) {
        auto* f = static_cast<MemoryFile*>(opaque);
        const std::size_t end = f->position + static_cast<std::size_t>(size);
        if (end > f->bytes.size()) f->bytes.resize(end);
        std::memcpy(f->bytes.data() + f->position, data, static_cast<std::size_t>(size));
        f->position = end;
        return size;
    }

    // AVSEEK_SIZE only asks for the total size and does not move the cursor; the AVSEEK_FORCE bit
    // is masked off because it changes nothing here. Targets beyond the end are allowed, negative
    // ones rejected.
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto* f = static_cast<MemoryFile*>(opaque);
        const auto size = static_cast<std::int64_t>(f->bytes.size());
        std::int64_t target = offset;
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return size;
        case SEEK_CUR: target += static_cast<std::int64_t>(f->position); break;
        case SEEK_END: target += size; break;
        case SEEK_SET: break;
        default: return AVERROR(EINVAL);
        }
        if (target < 0) return AVERROR(EINVAL);
        f->position = static_cast<std::size_t>(target);
        return target;
    }
};

// Deleters so each unique_ptr releases its object with the matching FFmpeg call.
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct IoFree {
    void operator()(AVIOContext* io) const {
        // The context's current buffer is freed rather than the one handed in, because the library
        // may replace it.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct FormatFree {
    void operator()(AVFormatContext* f) const { avformat_free_context(f); }
};
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;

// Full-range BT.601, as JPEG pictures use it.
std::uint8_t lumaOf(int r, int g, int b) { return static_cast<std::uint8_t>((77 * r + 150 * g + 29 * b + 128) >> 8); }
// Coefficients are scaled by 256, with +128 to round, then offset by 128 and clamped; pure red
// gives (128·255 + 128) >> 8 = 128, plus 128 is 256, clamped to 255, and white gives 128 for both
// differences.
std::uint8_t blueDifference(int r, int g, int b) {
    return static_cast<std::uint8_t>(std::clamp(((-43 * r - 85 * g + 128 * b + 128) >> 8) + 128, 0, 255));
}
std::uint8_t redDifference(int r, int g, int b) {
    return static_cast<std::uint8_t>(std::clamp(((128 * r - 107 * g - 21 * b + 128) >> 8) + 128, 0, 255));
}

// Reads cairo's ARGB32 words (red in bits 16–23, green 8–15, blue 0–7, alpha ignored) after a
// flush so pending drawing is in memory. Luma is taken per pixel; each chroma sample is the
// rounded average of a 2×2 block, e.g. red values 10, 11, 11, 11 sum to 43 and (43 + 2) / 4 gives
// 11.
void toYuv420(cairo_surface_t* surface, AVFrame* frame) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto pixel = [&](int x, int y) { return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4); };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t p = pixel(x, y);
            frame->data[0][y * frame->linesize[0] + x] = lumaOf((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    for (int y = 0; y < kHeight / 2; ++y)
        for (int x = 0; x < kWidth / 2; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint32_t p = pixel(2 * x + dx, 2 * y + dy);
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                }
            r = (r + 2) / 4, g = (g + 2) / 4, b = (b + 2) / 4;
            frame->data[1][y * frame->linesize[1] + x] = blueDifference(r, g, b);
            frame->data[2][y * frame->linesize[2] + x] = redDifference(r, g, b);
        }
}

// YUVJ420P with JPEG range matches the full-range conversion above. QSCALE with global_quality =
// 3·FF_QP2LAMBDA fixes the quantiser at 3 for every frame instead of aiming at a bitrate. A 1/kFps
// time base makes pts count frames.
CodecPtr openVideoEncoder() {
    const AVCodec* codec = require(avcodec_find_encoder(AV_CODEC_ID_MJPEG), "find the MJPEG encoder");
    CodecPtr c(require(avcodec_alloc_context3(codec), "allocate the video encoder"));
    c->width = kWidth;
    c->height = kHeight;
    c->pix_fmt = AV_PIX_FMT_YUVJ420P;
    c->color_range = AVCOL_RANGE_JPEG;
    c->time_base = {1, kFps};
    c->framerate = {kFps, 1};
    c->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
    c->global_quality = FF_QP2LAMBDA * 3;
    c->thread_count = 1;
    check(avcodec_open2(c.get(), codec, nullptr), "open the video encoder");
    return c;
}

// Stereo signed 16-bit PCM; a 1/kAudioRate time base makes pts count samples.
CodecPtr openAudioEncoder() {
    const AVCodec* codec = require(avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE), "find the PCM encoder");
    CodecPtr c(require(avcodec_alloc_context3(codec), "allocate the audio encoder"));
    c->sample_fmt = AV_SAMPLE_FMT_S16;
    c->sample_rate = kAudioRate;
    av_channel_layout_default(&c->ch_layout, 2);
    c->time_base = {1, kAudioRate};
    c->flags |= AV_CODEC_FLAG_BITEXACT;
    c->thread_count = 1;
    check(avcodec_open2(c.get(), codec, nullptr), "open the audio encoder");
    return c;
}

class AviWriter {
public:
    // Order matters: muxer, custom I/O over file_, encoders, then streams described from the
    // opened encoders, and only then the header. Normal seeking lets the muxer return to fill in
    // sizes and the index. If avio_alloc_context fails, nothing owns the buffer yet, so it is
    // freed here.
    AviWriter() {
        AVFormatContext* raw = nullptr;
        check(avformat_alloc_output_context2(&raw, nullptr, "avi", nullptr), "create the AVI muxer");
        format_.reset(raw);
        constexpr int kBufferSize = 1 << 16;
        auto* buffer = static_cast<unsigned char*>(require(av_malloc(kBufferSize), "allocate the output buffer"));
        io_.reset(avio_alloc_context(buffer, kBufferSize, 1, &file_, nullptr, &MemoryFile::write, &MemoryFile::seek));
        if (!io_) av_free(buffer);
        require(io_.get(), "allocate the output");
        io_->seekable = AVIO_SEEKABLE_NORMAL;
        format_->pb = io_.get();
        format_->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_BITEXACT;
        video_ = openVideoEncoder();
        audio_ = openAudioEncoder();
        videoStream_ = addStream(video_.get());
        audioStream_ = addStream(audio_.get());
        check(avformat_write_header(format_.get(), nullptr), "write the AVI header");
    }

    // Feeds one frame (null flushes) and writes every packet the encoder has ready; EAGAIN means
    // it wants more input and EOF means it is drained. Packet times are rescaled because the muxer
    // may change the stream's time base when writing the header.
    void send(AVCodecContext* encoder, AVStream* stream, const AVFrame* frame) {
        check(avcodec_send_frame(encoder, frame), "encode");
        std::unique_ptr<AVPacket, PacketFree> packet(require(av_packet_alloc(), "allocate a packet"));
        for (;;) {
            const int result = avcodec_receive_packet(encoder, packet.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
            check(result, "encode");
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(format_.get(), packet.get()), "write a packet");
        }
    }

    void video(const AVFrame* frame) { send(video_.get(), videoStream_, frame); }
    void audio(const AVFrame* frame) { send(audio_.get(), audioStream_, frame); }

    // Flushing the I/O context pushes any buffered bytes into file_ before they are moved out; the
    // writer must not be used afterwards.
    std::vector<std::uint8_t> finish() {
        video(nullptr);
        audio(nullptr);
        check(av_write_trailer(format_.get()), "finish the AVI file");
        avio_flush(io_.get());
        return std::move(file_.bytes);
    }

    AVCodecContext* videoEncoder() const { return video_.get(); }
    AVCodecContext* audioEncoder() const { return audio_.get(); }

private:
    // The stream's time base is only a request to the muxer, which is why send rescales each
    // packet.
    AVStream* addStream(AVCodecContext* encoder) {
        AVStream* stream = require(avformat_new_stream(format_.get(), nullptr), "add a stream");
        check(avcodec_parameters_from_context(stream->codecpar, encoder), "describe a stream");
        stream->time_base = encoder->time_base;
        return stream;
    }

    MemoryFile file_;
    std::unique_ptr<AVFormatContext, FormatFree> format_;
    std::unique_ptr<AVIOContext, IoFree> io_;
    CodecPtr video_, audio_;
    AVStream* videoStream_ = nullptr;
    AVStream* audioStream_ = nullptr;
};

// `describe` must set format and size first, since av_frame_get_buffer allocates from them;
// alignment 0 lets the library choose.
FramePtr allocateFrame(const std::function<void(AVFrame*)>& describe) {
    FramePtr frame(require(av_frame_alloc(), "allocate a frame"));
    describe(frame.get());
    check(av_frame_get_buffer(frame.get(), 0), "allocate a frame");
    return frame;
}

}  // namespace

std::vector<std::uint8_t> encodeAvi(int frameCount, const FrameDrawer& draw, const std::vector<std::int16_t>& sound) {
    AviWriter writer;
    FramePtr picture = allocateFrame([&](AVFrame* f) {
        f->format = AV_PIX_FMT_YUVJ420P;
        f->width = kWidth;
        f->height = kHeight;
        f->color_range = AVCOL_RANGE_JPEG;
    });
    // Sound is interleaved stereo, so frame i starts at entry i·kSamplesPerFrame·2; at 1000
    // samples per frame, frame 3 reads entries 6000 to 7999.
    constexpr int kSamplesPerFrame = kAudioRate / kFps;
    static_assert(kAudioRate % kFps == 0, "each video frame carries a whole number of sound samples");
    FramePtr samples = allocateFrame([&](AVFrame* f) {
        f->format = AV_SAMPLE_FMT_S16;
        f->sample_rate = kAudioRate;
        f->nb_samples = kSamplesPerFrame;
        av_channel_layout_default(&f->ch_layout, 2);
    });
    Canvas canvas(kWidth, kHeight);
    for (int i = 0; i < frameCount; ++i) {
        {
            // Each frame starts from black, and Saved keeps the drawer's state changes from
            // reaching the next frame.
            Saved saved(canvas.cr());
            cairo_set_source_rgb(canvas.cr(), 0, 0, 0);
            cairo_paint(canvas.cr());
            draw(canvas.cr(), i);
        }
        // The encoder may still hold a reference to the last buffer, so the frame is made writable
        // before it is overwritten.
        check(av_frame_make_writable(picture.get()), "prepare a frame");
        toYuv420(canvas.surface(), picture.get());
        picture->pts = i;
        writer.video(picture.get());

        check(av_frame_make_writable(samples.get()), "prepare a sound frame");
        auto* out = reinterpret_cast<std::int16_t*>(samples->data[0]);
        const std::size_t first = static_cast<std::size_t>(i) * kSamplesPerFrame * 2;
        for (std::size_t s = 0; s < static_cast<std::size_t>(kSamplesPerFrame) * 2; ++s)
            out[s] = first + s < sound.size() ? sound[first + s] : 0;
        // Audio pts counts samples, so it advances kSamplesPerFrame per video frame.
        samples->pts = static_cast<std::int64_t>(i) * kSamplesPerFrame;
        writer.audio(samples.get());
    }
    return writer.finish();
}

}  // namespace mediagen::clip
