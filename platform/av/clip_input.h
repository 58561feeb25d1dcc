#pragma once
// Opening a clip's container, with limits that keep a forged or broken file harmless.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "platform/av/ffmpeg_ptr.h"

struct AVFormatContext;
struct AVIOContext;
struct AVStream;

namespace kol {

// Where a clip's bytes come from: a file, or a buffer that outlives every input opened on it.
using ClipOrigin = std::variant<std::filesystem::path, std::span<const std::uint8_t>>;

constexpr int kMaxClipSide = 4096;
constexpr std::int64_t kMaxClipLengthMs = 6LL * 3600 * 1000;

class ClipInput {
public:
    // The container with its streams' parameters read, or nullptr with `error` set. A clip
    // needs a video stream of sane size and a length.
    static std::unique_ptr<ClipInput> open(const ClipOrigin& origin, std::string& error);
    ~ClipInput();
    ClipInput(const ClipInput&) = delete;
    ClipInput& operator=(const ClipInput&) = delete;

    AVFormatContext* format() const { return format_; }
    AVStream* videoStream() const;
    AVStream* audioStream() const;  // nullptr when the clip has no sound
    std::int32_t lengthMs() const { return lengthMs_; }

private:
    struct Memory;
    ClipInput() = default;
    bool openContainer(const ClipOrigin& origin, std::string& error);
    bool pickStreams(std::string& error);

    AVFormatContext* format_ = nullptr;
    AVIOContext* io_ = nullptr;
    std::unique_ptr<Memory> memory_;
    int video_ = -1;
    int audio_ = -1;
    std::int32_t lengthMs_ = 0;
};

// A stream timestamp in milliseconds from the stream's start.
std::int64_t streamMs(const AVStream& stream, std::int64_t timestamp);

}  // namespace kol
