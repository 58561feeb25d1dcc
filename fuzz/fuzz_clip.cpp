// Clip opening and decoding from arbitrary bytes: pictures over the whole length, and sound.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/av/clip_audio.h"
#include "platform/av/clip_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    auto frames = kol::ClipFrames::open(bytes, error);
    if (!frames) return 0;
    const std::int64_t length = frames->lengthMs();
    // Samples about a hundred points over the clip, never closer than 40 ms apart: a 10000 ms clip
    // steps by 100 ms, a 2000 ms one by 40 ms, giving 51 frames from 0 to 2000.
    const std::int64_t step = std::max<std::int64_t>(40, length / 100);
    for (std::int64_t ms = 0; ms <= length; ms += step) {
        frames->frameAt(ms, 320, 200);
        frames->nextFrameMs(ms);
    }
    frames->frameAt(length, 64, 40);  // another size
    // The length given to the sound decoder is capped at 10000 ms, which also keeps it within
    // std::int32_t.
    kol::decodeClipSound(bytes, std::int32_t(std::min<std::int64_t>(length, 10000)), error);
    return 0;
}
