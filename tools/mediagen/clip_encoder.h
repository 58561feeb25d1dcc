#pragma once
// Encodes cut-scene clips: Cairo-drawn frames as Motion JPEG with 16-bit stereo PCM sound in
// an AVI file, byte for byte the same on every run.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace mediagen::clip {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 200;
inline constexpr int kFps = 15;
inline constexpr int kAudioRate = 22050;

// Draws frame `index` (counted from 0) on a kWidth x kHeight context; the context starts
// each frame cleared to opaque black.
using FrameDrawer = std::function<void(cairo_t* cr, int index)>;

// Returns the AVI file's bytes. The sound (interleaved stereo at kAudioRate) is cut or padded
// with silence to the length of the video. Throws std::runtime_error when encoding fails.
std::vector<std::uint8_t> encodeAvi(int frameCount, const FrameDrawer& draw, const std::vector<std::int16_t>& sound);

}  // namespace mediagen::clip
