#pragma once
// The length of a RIFF/WAVE track read from its header, without decoding the samples.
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

// Readies a WAV file's bytes for a decoder that trusts the sizes it is given: every chunk
// size that runs past the end of the file is cut to what is there. The result must also be
// a WAV we can measure and no longer than `maxMs`; otherwise false with `error` set.
bool prepareWavForDecoder(std::span<std::uint8_t> bytes, std::int32_t maxMs, std::string& error);

}  // namespace kol
