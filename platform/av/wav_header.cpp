#include "platform/av/wav_header.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace kol {
namespace {

constexpr std::uint16_t kPcm = 0x0001;
constexpr std::uint16_t kMsAdpcm = 0x0002;
constexpr std::uint16_t kFloat = 0x0003;
constexpr std::uint16_t kAlaw = 0x0006;
constexpr std::uint16_t kMulaw = 0x0007;
constexpr std::uint16_t kImaAdpcm = 0x0011;
constexpr std::uint16_t kExtensible = 0xFFFE;

// A file of nothing but tiny chunks would otherwise be walked byte by byte.
constexpr int kMaxChunks = 4096;

void putLe32(std::uint8_t* p, std::uint64_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    std::uint16_t samplesPerBlock = 0;  // ADPCM only; 0 = not given
};

struct Chunks {
    std::optional<Format> format;
    std::optional<std::uint64_t> dataBytes;  // what the file really holds of the data chunk
    std::optional<std::uint32_t> factFrames;
};

std::optional<Format> parseFormat(const std::uint8_t* p, std::uint32_t size) {
    if (size < 16) return std::nullopt;
    Format f;
    f.tag = le16(p);
    f.channels = le16(p + 2);
    f.rate = le32(p + 4);
    f.blockAlign = le16(p + 12);
    f.bits = le16(p + 14);
    const std::uint16_t extra = size >= 18 ? le16(p + 16) : 0;
    if (f.tag == kExtensible) {
        if (extra < 22 || size < 40) return std::nullopt;
        f.tag = le16(p + 24);  // first two bytes of the sub-format GUID
    }
    if ((f.tag == kImaAdpcm || f.tag == kMsAdpcm) && extra >= 2 && size >= 20) f.samplesPerBlock = le16(p + 18);
    return f;
}

// Calls visit(bodyOffset, id, declaredSize) for each chunk after the RIFF header that starts
// before `end`; stops early, returning false, when a read fails or visit returns false.
template <typename Visit>
bool forEachChunk(const ByteSource& src, std::uint64_t end, Visit visit) {
    std::uint64_t pos = 12;
    for (int n = 0; n < kMaxChunks && pos + 8 <= end; ++n) {
        std::array<std::uint8_t, 8> head{};
        if (!src.read(pos, head.data(), head.size())) return false;
        const std::uint32_t size = le32(head.data() + 4);
        if (!visit(pos + 8, head.data(), size)) return false;
        pos += 8 + std::uint64_t(size) + (size & 1u);
    }
    return true;
}

using RiffHeader = std::array<std::uint8_t, 12>;

// The file's first 12 bytes, if they open a RIFF/WAVE file.
bool readRiffHeader(const ByteSource& src, RiffHeader& riff) {
    if (!src.read || src.size < riff.size() || !src.read(0, riff.data(), riff.size())) return false;
    return std::memcmp(riff.data(), "RIFF", 4) == 0 && std::memcmp(riff.data() + 8, "WAVE", 4) == 0;
}

bool readChunks(const ByteSource& src, Chunks& out) {
    RiffHeader riff{};
    if (!readRiffHeader(src, riff)) return false;
    // A RIFF size that is zero or larger than the file is common and means "to the end".
    const std::uint64_t riffEnd = std::uint64_t(le32(riff.data() + 4)) + 8;
    const std::uint64_t end = (riffEnd > 12 && riffEnd < src.size) ? riffEnd : src.size;

    const bool whole = forEachChunk(src, end, [&](std::uint64_t body, const std::uint8_t* id, std::uint32_t size) {
        const std::uint64_t available = std::min<std::uint64_t>(size, end - body);
        if (std::memcmp(id, "fmt ", 4) == 0 && !out.format) {
            if (available < size || size > 1024) return false;
            std::array<std::uint8_t, 1024> buf{};
            if (!src.read(body, buf.data(), size)) return false;
            out.format = parseFormat(buf.data(), size);
            return out.format.has_value();
        }
        if (std::memcmp(id, "fact", 4) == 0 && size >= 4 && available >= 4) {
            std::array<std::uint8_t, 4> buf{};
            if (!src.read(body, buf.data(), buf.size())) return false;
            out.factFrames = le32(buf.data());
        } else if (std::memcmp(id, "data", 4) == 0 && !out.dataBytes) {
            out.dataBytes = available;
        }
        return true;
    });
    return whole && out.format && out.dataBytes;
}

// Frames in `bytes` of an ADPCM stream whose blocks open with `headerBytes` per channel
// worth `headerFrames` frames, followed by 4-bit samples.
std::optional<std::uint64_t> adpcmFrames(const Format& f, std::uint64_t bytes, unsigned headerBytes,
                                         unsigned headerFrames, bool wordGroups) {
    const unsigned header = headerBytes * f.channels;
    if (f.bits != 4 || f.blockAlign < header) return std::nullopt;
    const std::uint64_t perBlock = std::uint64_t(f.blockAlign - header) * 2 / f.channels + headerFrames;
    if (f.samplesPerBlock != 0 && f.samplesPerBlock > perBlock) return std::nullopt;
    const std::uint64_t framesPerBlock = f.samplesPerBlock != 0 ? f.samplesPerBlock : perBlock;
    std::uint64_t frames = bytes / f.blockAlign * framesPerBlock;
    const std::uint64_t rest = bytes % f.blockAlign;
    if (rest >= header) {
        std::uint64_t body = rest - header;
        // IMA data comes in 4-byte words per channel; only whole groups decode.
        if (wordGroups) body -= body % (4u * f.channels);
        frames += std::min(framesPerBlock, body * 2 / f.channels + headerFrames);
    }
    return frames;
}

std::optional<std::uint64_t> framesOf(const Format& f, std::uint64_t bytes, std::optional<std::uint32_t> fact) {
    if (f.channels == 0 || f.rate == 0 || f.blockAlign == 0) return std::nullopt;
    std::optional<std::uint64_t> frames;
    switch (f.tag) {
        case kPcm:
        case kFloat:
        case kAlaw:
        case kMulaw: {
            const bool bitsOk = f.tag == kPcm     ? (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)
                                : f.tag == kFloat ? (f.bits == 32 || f.bits == 64)
                                                  : f.bits == 8;
            if (!bitsOk || f.blockAlign != f.channels * (f.bits / 8)) return std::nullopt;
            return bytes / f.blockAlign;
        }
        case kImaAdpcm: frames = adpcmFrames(f, bytes, 4, 1, true); break;
        case kMsAdpcm: frames = adpcmFrames(f, bytes, 7, 2, false); break;
        default: return std::nullopt;
    }
    // Compressed streams pad their last block; the fact chunk tells the real count.
    if (frames && fact && *fact != 0 && *fact < *frames) frames = *fact;
    return frames;
}

}  // namespace

std::optional<std::int32_t> wavLengthMs(const ByteSource& source) {
    Chunks chunks;
    if (!readChunks(source, chunks)) return std::nullopt;
    const auto frames = framesOf(*chunks.format, *chunks.dataBytes, chunks.factFrames);
    if (!frames) return std::nullopt;
    const std::uint64_t ms = *frames * 1000 / chunks.format->rate;
    if (ms > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return std::int32_t(ms);
}

std::optional<std::int32_t> wavLengthMs(std::span<const std::uint8_t> bytes) { return wavLengthMs(spanSource(bytes)); }

ByteSource spanSource(std::span<const std::uint8_t> bytes) {
    ByteSource src;
    src.size = bytes.size();
    src.read = [bytes](std::uint64_t offset, void* dst, std::size_t n) {
        if (offset > bytes.size() || n > bytes.size() - offset) return false;
        std::memcpy(dst, bytes.data() + offset, n);
        return true;
    };
    return src;
}

namespace {

// A little-endian 32-bit size read in place of the file's own at `offset`.
struct SizeFix {
    std::uint64_t offset = 0;
    std::uint32_t value = 0;
};

// The RIFF size and every chunk size that runs past the end of the file, each cut to what is
// there; nothing when the source is not a RIFF/WAVE file.
std::optional<std::vector<SizeFix>> sizeFixes(const ByteSource& source) {
    RiffHeader riff{};
    const std::uint64_t size = source.size;
    if (!readRiffHeader(source, riff)) return std::nullopt;
    std::vector<SizeFix> fixes;
    if (le32(riff.data() + 4) > size - 8) fixes.push_back({4, std::uint32_t(std::min<std::uint64_t>(size - 8, UINT32_MAX))});
    forEachChunk(source, size, [&](std::uint64_t body, const std::uint8_t*, std::uint32_t declared) {
        if (declared > size - body) fixes.push_back({body - 4, std::uint32_t(size - body)});
        return true;
    });
    return fixes;
}

ByteSource withSizeFixes(ByteSource source, std::vector<SizeFix> fixes) {
    if (fixes.empty()) return source;
    ByteSource fixed;
    fixed.size = source.size;
    fixed.read = [source = std::move(source), fixes = std::move(fixes)](std::uint64_t offset, void* dst, std::size_t n) {
        if (!source.read(offset, dst, n)) return false;
        auto* out = static_cast<std::uint8_t*>(dst);
        for (const auto& fix : fixes) {
            std::array<std::uint8_t, 4> value{};
            putLe32(value.data(), fix.value);
            for (std::uint64_t i = 0; i < value.size(); ++i) {
                const std::uint64_t at = fix.offset + i;
                if (at >= offset && at - offset < n) out[at - offset] = value[i];
            }
        }
        return true;
    };
    return fixed;
}

}  // namespace

std::optional<PlayableTrack> playableTrack(ByteSource raw, std::int32_t maxMs, std::string& error) {
    auto fixes = sizeFixes(raw);
    if (!fixes) {
        error = "not a WAV file";
        return std::nullopt;
    }
    PlayableTrack track{withSizeFixes(std::move(raw), std::move(*fixes))};
    const auto ms = wavLengthMs(track.source);
    if (!ms) error = "not a WAV file we can play";
    else if (*ms > maxMs) error = "longer than " + std::to_string(maxMs / 60000) + " minutes";
    if (!ms || *ms > maxMs) return std::nullopt;
    track.lengthMs = *ms;
    return track;
}

}  // namespace kol
