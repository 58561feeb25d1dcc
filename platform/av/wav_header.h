#pragma once
// The length of a RIFF/WAVE track read from its header, without decoding the samples, and
// the track as a decoder may safely read it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace kol {

// Random access to the bytes of a file or buffer: read(offset, dst, n) fills dst with
// exactly n bytes or returns false.
struct ByteSource {
    std::uint64_t size = 0;
    std::function<bool(std::uint64_t offset, void* dst, std::size_t n)> read;
};

// Milliseconds of sound in the data chunk (a truncated chunk counts what is there), or
// nothing when the header is not a WAV of a format the player decodes: PCM 8/16/24/32-bit,
// IEEE float, A-law, mu-law, IMA ADPCM, MS ADPCM (plain or in an extensible header).
std::optional<std::int32_t> wavLengthMs(const ByteSource& source);
std::optional<std::int32_t> wavLengthMs(std::span<const std::uint8_t> bytes);

// The bytes of a buffer that outlives the source.
ByteSource spanSource(std::span<const std::uint8_t> bytes);

// A track as a decoder that trusts the sizes it is given may read it: the RIFF size and
// every chunk size that runs past the end of the file read as cut to what is there.
struct PlayableTrack {
    ByteSource source;
    std::int32_t lengthMs = 0;
};

// `raw` as a playable track if it is a WAV we can measure, no longer than `maxMs`;
// otherwise nothing, with `error` set.
std::optional<PlayableTrack> playableTrack(ByteSource raw, std::int32_t maxMs, std::string& error);

}  // namespace kol
