/*
 * Tests wavLengthMs on WAVE files built byte by byte here, on files made by the sox command, and
 * on unreadable paths, and tests playableTrack, which wraps bytes for a decoder. The builders
 * write little-endian fields. chunk appends an id, a declared size and a body; fmtBody writes the
 * format fields; riff wraps the chunks under a RIFF/WAVE header. Expected lengths are frames in
 * the data chunk divided by the rate, in milliseconds, and headers that are malformed or of an
 * unsupported kind give nullopt.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/av/media_probe.h"
#include "platform/av/wav_header.h"
#include "tests/unit/av_fixture.h"

namespace kol {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian writers: the lowest byte goes first.
void put16(Bytes& b, unsigned v) { b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
void put32(Bytes& b, std::uint32_t v) {
    b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
}
// The declared size is passed separately from the body, so tests can claim more data than they
// write. An odd body gets a pad byte that the declared size does not count, keeping the next chunk
// on an even offset.
void chunk(Bytes& b, const char* id, std::uint32_t declared, const Bytes& body) {
    b.insert(b.end(), id, id + 4);
    put32(b, declared);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
}

// The defaults are 16-bit mono PCM at 8000 Hz with 2-byte frames, so 16000 data bytes make 1000
// ms.
struct Fmt {
    unsigned tag = 1, channels = 1, rate = 8000, blockAlign = 2, bits = 16;
    Bytes extra;  // cbSize and what follows
};
// The byte-rate field is rate times blockAlign; for the defaults that is 16000.
Bytes fmtBody(const Fmt& f) {
    Bytes b;
    put16(b, f.tag);
    put16(b, f.channels);
    put32(b, f.rate);
    put32(b, f.rate * f.blockAlign);
    put16(b, f.blockAlign);
    put16(b, f.bits);
    b.insert(b.end(), f.extra.begin(), f.extra.end());
    return b;
}
// With no size given, the RIFF size counts "WAVE" plus the chunks, which is the file size minus 8.
Bytes riff(const Bytes& chunks, std::uint32_t declaredSize = 0) {
    Bytes b{'R', 'I', 'F', 'F'};
    put32(b, declaredSize ? declaredSize : std::uint32_t(chunks.size() + 4));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}
// Any `before` chunks come ahead of fmt. The data is filled with 0x80 bytes, and its declared size
// always equals its real size.
Bytes wav(const Fmt& f, std::size_t dataBytes, const Bytes& before = {}) {
    Bytes c = before;
    chunk(c, "fmt ", std::uint32_t(fmtBody(f).size()), fmtBody(f));
    chunk(c, "data", std::uint32_t(dataBytes), Bytes(dataBytes, 0x80));
    return riff(c);
}
// A 22-byte extension after its size field: valid bits 16, a channel mask of 4, the sub-format
// tag, then 14 zero bytes that complete the 16-byte sub-format.
Bytes extensible(unsigned subTag) {
    Bytes e;
    put16(e, 22);
    put16(e, 16);
    put32(e, 4);
    put16(e, subTag);
    e.insert(e.end(), 14, 0);
    return e;
}
// An extension size of 2 followed by the frames per ADPCM block.
Bytes adpcmExtra(unsigned samplesPerBlock) {
    Bytes e;
    put16(e, 2);
    put16(e, samplesPerBlock);
    return e;
}

struct HeaderCase {
    const char* name;
    Bytes bytes;
    std::optional<std::int32_t> expected;
};

class WavHeaderProbe : public testing::TestWithParam<HeaderCase> {};

TEST_P(WavHeaderProbe, LengthFromTheDataChunk) { EXPECT_EQ(wavLengthMs(std::span(GetParam().bytes)), GetParam().expected); }

// With wav({}, 0) the file is 44 bytes: a 12-byte RIFF header, 24 bytes of fmt and an 8-byte data
// header. Cutting 8 removes the data header, and cutting 14 ends the file at byte 30, inside the
// fmt body.
Bytes withTail(Bytes b, std::size_t cut) { return Bytes(b.begin(), b.end() - std::ptrdiff_t(cut)); }
// Puts a fact chunk with a frame count between fmt and data, so the count can be smaller than the
// blocks hold.
Bytes withFact(const Fmt& f, std::size_t dataBytes, std::uint32_t frames) {
    Bytes c;
    chunk(c, "fmt ", std::uint32_t(fmtBody(f).size()), fmtBody(f));
    Bytes fact;
    put32(fact, frames);
    chunk(c, "fact", 4, fact);
    chunk(c, "data", std::uint32_t(dataBytes), Bytes(dataBytes, 0));
    return riff(c);
}
// The 3-byte LIST chunk is followed by a pad byte, so the probe must step 4 bytes past its body to
// find fmt. The 16000 PCM bytes then give 1000 ms.
Bytes oddChunkFirst() {
    Bytes list;
    chunk(list, "LIST", 3, {1, 2, 3});
    return wav({}, 16000, list);
}
// The data chunk claims 1,000,000 bytes and the RIFF size claims 0xFFFFFFFF, but only 8000 bytes
// follow. That is 4000 frames at 8000 Hz, or 500 ms.
Bytes dataLongerThanFile() {
    Bytes c;
    chunk(c, "fmt ", 16, fmtBody({}));
    chunk(c, "data", 1'000'000, Bytes(8000, 0));
    return riff(c, 0xFFFFFFFF);
}
// data precedes fmt; its 4000 bytes are 2000 default frames, or 250 ms.
Bytes dataBeforeFmt() {
    Bytes c;
    chunk(c, "data", 4000, Bytes(4000, 0));
    chunk(c, "fmt ", 16, fmtBody({}));
    return riff(c);
}
// IMA ADPCM, mono, 8000 Hz, 256-byte blocks of 505 frames. For the fact case, 4 blocks hold 2020
// frames, but the fact chunk's 2000 sets the length at 250 ms.
const Fmt kIma{0x11, 1, 8000, 256, 4, adpcmExtra(505)};
// MS ADPCM, stereo, 8000 Hz, 512-byte blocks of 500 frames. Sixteen blocks make 8000 frames, or
// 1000 ms.
const Fmt kMs{0x02, 2, 8000, 512, 4, adpcmExtra(500)};

// Worked lengths: pcm8_stereo has 22050 bytes in 2-byte frames at 11025 Hz, making 1000 ms;
// float32 has 32000 bytes in 8-byte frames, making 500; mulaw has 2000 one-byte frames, making
// 250. The partial IMA case is 2029 frames, truncated to 253 ms. The MS case claiming 600 frames
// is refused because its 256-byte mono block holds fewer. block_align_disagrees gives 2 where
// 16-bit stereo needs 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavHeaderProbe,
    testing::Values(
        HeaderCase{"pcm16_mono", wav({}, 16000), 1000},
        HeaderCase{"pcm8_stereo", wav({1, 2, 11025, 2, 8, {}}, 22050), 1000},
        HeaderCase{"float32", wav({3, 2, 8000, 8, 32, {}}, 32000), 500},
        HeaderCase{"mulaw", wav({7, 1, 8000, 1, 8, {}}, 2000), 250},
        HeaderCase{"extensible_pcm", wav({0xFFFE, 1, 8000, 2, 16, extensible(1)}, 8000), 500},
        HeaderCase{"odd_chunk_is_padded", oddChunkFirst(), 1000},
        HeaderCase{"data_before_fmt", dataBeforeFmt(), 250},
        HeaderCase{"data_cut_short_counts_what_is_there", dataLongerThanFile(), 500},
        // 4 blocks of 505 frames, and a last partial block: 4 header bytes (1 frame) + one
        // 4-byte word (8 frames) + 3 stray bytes that do not make a word.
        HeaderCase{"ima_adpcm_partial_block", wav(kIma, 4 * 256 + 4 + 4 + 3), std::int32_t((4 * 505 + 9) * 1000 / 8000)},
        HeaderCase{"ima_adpcm_fact_trims_padding", withFact(kIma, 4 * 256, 2000), 250},
        HeaderCase{"ms_adpcm_stereo", wav(kMs, 16 * 512), 1000},
        HeaderCase{"ms_adpcm_samples_per_block_too_big", wav({2, 1, 8000, 256, 4, adpcmExtra(600)}, 2560), std::nullopt},
        HeaderCase{"empty", Bytes{}, std::nullopt},
        HeaderCase{"garbage", Bytes(64, 0x5A), std::nullopt},
        HeaderCase{"avi_not_wave", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, std::nullopt},
        HeaderCase{"cut_inside_fmt", withTail(wav({}, 0), 14), std::nullopt},
        HeaderCase{"no_data_chunk", withTail(wav({}, 0), 8), std::nullopt},
        HeaderCase{"zero_channels", wav({1, 0, 8000, 2, 16, {}}, 100), std::nullopt},
        HeaderCase{"zero_rate", wav({1, 1, 0, 2, 16, {}}, 100), std::nullopt},
        HeaderCase{"block_align_disagrees", wav({1, 2, 8000, 2, 16, {}}, 100), std::nullopt},
        HeaderCase{"pcm12_bits", wav({1, 1, 8000, 2, 12, {}}, 100), std::nullopt},
        HeaderCase{"mp3_tag", wav({0x55, 1, 8000, 1, 0, {}}, 100), std::nullopt},
        HeaderCase{"extensible_too_short", wav({0xFFFE, 1, 8000, 2, 16, adpcmExtra(0)}, 100), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The output name and the sox encoding options passed to test::makeWav.
struct SoxCase {
    const char* name;
    const char* encoding;
};

class WavFromSox : public testing::TestWithParam<SoxCase> {};

// The fixture is expected to make 300 ms tracks. Each encoding's probed length must land within 1
// ms of that.
TEST_P(WavFromSox, LengthMatchesWhatWasGenerated) {
    if (!test::haveCommand("sox")) GTEST_SKIP() << "sox is not installed";
    const auto file = test::makeWav(std::string(GetParam().name) + ".wav", GetParam().encoding);
    ASSERT_FALSE(file.empty());
    const auto ms = wavLengthMs(file);
    ASSERT_TRUE(ms.has_value());
    EXPECT_NEAR(*ms, 300, 1);
}

INSTANTIATE_TEST_SUITE_P(Tracks, WavFromSox,
                         testing::Values(SoxCase{"pcm8", "-b 8 -e unsigned-integer"},
                                         SoxCase{"pcm16", "-b 16 -e signed-integer"},
                                         SoxCase{"ima_adpcm", "-e ima-adpcm"},
                                         SoxCase{"ms_adpcm", "-e ms-adpcm"},
                                         SoxCase{"float32", "-e floating-point -b 32"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file, a folder and an empty file all give no length, and none of them may throw.
TEST(WavFile, UnreadableFilesHaveNoLength) {
    EXPECT_EQ(wavLengthMs(test::avTempDir() / "no-such.wav"), std::nullopt);
    EXPECT_EQ(wavLengthMs(test::avTempDir()), std::nullopt);  // a folder
    EXPECT_EQ(wavLengthMs(test::writeBytes("empty.wav", {})), std::nullopt);
}

}  // namespace
}  // namespace kol

namespace kol {
namespace {

// Reads a little-endian 32-bit size at the given offset through the source. A failed read is also
// recorded as a test failure.
std::uint32_t declaredSizeAt(const ByteSource& source, std::uint64_t at) {
    std::uint8_t b[4] = {};
    EXPECT_TRUE(source.read(at, b, 4));
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

TEST(WavForDecoder, SizesPastTheEndReadAsCutToTheFileWhichStaysAsItWas) {
    // RIFF header, a 16-byte fmt chunk, a data chunk that claims a megabyte but holds 8000 bytes.
    const auto bytes = dataLongerThanFile();
    const auto original = bytes;
    // That is 40: the 12-byte RIFF header, 8 bytes of fmt header, the 16-byte fmt body and the
    // 4-byte "data" id.
    const std::uint64_t dataSizeAt = 12 + 8 + 16 + 4;
    std::string error;
    const auto track = playableTrack(spanSource(bytes), 60000, error);
    ASSERT_TRUE(track) << error;
    // The file is 8044 bytes, so the mended RIFF size is 8036 in place of 0xFFFFFFFF, and the data
    // size becomes the 8000 bytes actually present.
    EXPECT_EQ(declaredSizeAt(track->source, 4), bytes.size() - 8);
    EXPECT_EQ(declaredSizeAt(track->source, dataSizeAt), 8000u);
    EXPECT_EQ(track->lengthMs, 500);
    EXPECT_EQ(wavLengthMs(track->source), 500);
    // The caller's bytes are untouched, so the mended sizes exist only in what the track's source
    // returns.
    EXPECT_EQ(bytes, original);

    // A read that covers part of a mended size gets the mended bytes there, the file's elsewhere.
    std::uint8_t middle[6] = {};
    // Reading from offset 38 returns the last two bytes of the "data" id as stored, then the four
    // bytes of the mended size.
    ASSERT_TRUE(track->source.read(dataSizeAt - 2, middle, sizeof middle));
    EXPECT_EQ(middle[0], bytes[dataSizeAt - 2]);
    EXPECT_EQ(middle[1], bytes[dataSizeAt - 1]);
    EXPECT_EQ(middle[2] | middle[3] << 8 | middle[4] << 16 | middle[5] << 24, 8000);
}

// 16000 bytes are exactly 1000 ms, so a limit of 1000 accepts the track and 999 refuses it. Every
// refusal must come with an error text, and every success must leave the error empty.
TEST(WavForDecoder, RefusesWhatTheProbeRefusesAndOverlongTracks) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::int32_t maxMs;
        bool ok;
    };
    const Case cases[] = {
        {"fits", wav({}, 16000), 1000, true},
        {"too_long", wav({}, 16000), 999, false},
        {"garbage", std::vector<std::uint8_t>(100, 7), 1000, false},
        {"empty", {}, 1000, false},
        {"zero_rate", wav({1, 1, 0, 2, 16, {}}, 100), 1000, false},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(playableTrack(spanSource(c.bytes), c.maxMs, error).has_value(), c.ok) << c.name;
        EXPECT_EQ(error.empty(), c.ok) << c.name;
    }
}

}  // namespace
}  // namespace kol
