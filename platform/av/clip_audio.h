#pragma once
// A clip's sound, decoded whole and converted to the mixer's format.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/av/clip_input.h"

namespace kol {

// More sound than this (100 MB in the mixer's format) is not a cut-scene's.
constexpr std::int32_t kMaxClipSoundMs = 10 * 60 * 1000;

// Interleaved signed 16-bit stereo at 44100 Hz, at most `maxMs` (and kMaxClipSoundMs) long;
// empty when the clip has no sound. On failure `error` is set and what decoded until then
// is returned.
std::vector<std::int16_t> decodeClipSound(const ClipOrigin& origin, std::int32_t maxMs, std::string& error);

}  // namespace kol
