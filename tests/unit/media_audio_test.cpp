// The generated music and clips in the game folder: WAV tracks of the right format, length
// and loudness with headroom, and clips that FFmpeg opens as 320 x 200 video at 12-15 frames
// a second, 5-20 seconds long, with a sound track.
#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/media_names.h"

namespace {

namespace fs = std::filesystem;

// A KOL_GAME_DIR environment variable, when set, overrides the folder built in as the KOL_GAME_DIR
// macro.
fs::path gameDir() {
    if (const char* dir = std::getenv("KOL_GAME_DIR")) return dir;
    return KOL_GAME_DIR;
}

// Format, channels, rate and bits come from the fmt chunk. The samples always come from the data
// chunk as 16-bit values, whatever bitsPerSample says.
struct Wav {
    int format = 0, channels = 0, sampleRate = 0, bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // interleaved
    std::string error;                  // empty when the file was read

    // Length in seconds is the sample count divided by channels and rate. For example, 8,820,000
    // samples at 2 channels and 44100 Hz is 100 s. A zero channel count or rate gives 0 instead of
    // dividing by zero.
    double seconds() const { return channels && sampleRate ? double(samples.size()) / channels / sampleRate : 0; }
};

// This reads an unsigned little-endian value of the given byte count, last byte first. For
// example, bytes 0x10 0x27 with bytes=2 give 0x2710 = 10000. The caller keeps at + bytes within b.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

// Opening at the end lets tellg size the buffer. A missing file or a short read gives an empty
// vector, which readWav reports as not a RIFF WAVE file.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file ? bytes : std::vector<std::uint8_t>{};
}

// Walks the RIFF chunks, so a track with extra chunks before its data still reads.
Wav readWav(const fs::path& path) {
    Wav wav;
    const std::vector<std::uint8_t> b = readBytes(path);
    // The first twelve bytes hold "RIFF", a size and "WAVE".
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return wav.error = "not a RIFF WAVE file", wav;
    // The RIFF size counts every byte after its own 8-byte header, so the size plus 8 must equal
    // the file's length. Trailing junk fails as well.
    if (le(b, 4, 4) + 8 != b.size()) return wav.error = "RIFF size disagrees with the file", wav;
    bool haveFormat = false;
    // Each chunk starts with a 4-byte id and a 4-byte size, so the loop stops once fewer than 8
    // bytes remain.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const std::size_t size = le(b, at + 4, 4), body = at + 8;
        if (body + size > b.size()) return wav.error = "chunk " + id + " runs past the end", wav;
        if (id == "fmt " && size >= 16) {
            wav.format = int(le(b, body, 2));
            wav.channels = int(le(b, body + 2, 2));
            wav.sampleRate = int(le(b, body + 4, 4));
            wav.bitsPerSample = int(le(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return wav.error = "data before fmt", wav;
            // Two bytes make one sample, so an odd trailing byte of data is dropped.
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(b[body + 2 * i] | (b[body + 2 * i + 1] << 8));
            return wav;
        }
        // Chunks are padded to an even length. A 15-byte chunk starting at 12 puts the next one at
        // 12 + 8 + 15 + 1 = 36.
        at = body + size + (size & 1);
    }
    return wav.error = "no data chunk", wav;
}

// Decibels relative to full scale, 32768. A level of 16384 gives about -6.02. The 1e-9 floor keeps
// silence finite, at about -270 dB.
double dbfs(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768.0); }

double peakDb(const Wav& wav) {
    int peak = 0;
    // The sample goes through int before abs, so -32768 counts as 32768, which is 0 dBFS.
    for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(int(s)));
    return dbfs(peak);
}

double rmsDb(const Wav& wav) {
    double sum = 0;
    for (std::int16_t s : wav.samples) sum += double(s) * s;
    // Taking the max with 1 keeps an empty track from dividing by zero; such a track gives the
    // silence floor.
    return dbfs(std::sqrt(sum / std::max<std::size_t>(1, wav.samples.size())));
}

// Each track is read once for all the tests.
const Wav& track(const std::string& file) {
    // Function-local static cache keyed by file name. It lasts for the whole test run and also
    // keeps failed reads, along with their error.
    static std::map<std::string, Wav> read;
    auto it = read.find(file);
    if (it == read.end()) it = read.emplace(file, readWav(gameDir() / kol::media::withSlashes(file))).first;
    return it->second;
}

struct Track {
    const char* file;
    double minSeconds, maxSeconds;
};

// The ending track has only a lower limit; 1e9 seconds stands for no upper bound.
const Track kTracks[] = {
    {kol::media::kTracks[0], 60, 120},
    {kol::media::kTracks[1], 60, 120},
    {kol::media::kTracks[2], 60, 120},
    {kol::media::kEndingTrack, 20, 1e9},
};

TEST(MediaMusic, TracksArePcmStereoOfTheirLengthWithHeadroom) {
    for (const Track& t : kTracks) {
        SCOPED_TRACE(t.file);
        const Wav& wav = track(t.file);
        // A failed read ends the whole test, so the tracks after it go unchecked in this run.
        ASSERT_EQ(wav.error, "");
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_EQ(wav.channels, 2);
        EXPECT_TRUE(wav.sampleRate == 44100 || wav.sampleRate == 22050) << wav.sampleRate;
        EXPECT_GE(wav.seconds(), t.minSeconds);
        EXPECT_LE(wav.seconds(), t.maxSeconds);
        // A peak of at most -1 dBFS means no sample's magnitude exceeds about 29205.
        EXPECT_LE(peakDb(wav), -1.0);
        // Far from silence: a real tune, not a placeholder.
        EXPECT_GT(rmsDb(wav), -30.0);
    }
}

TEST(MediaMusic, TracksAreEquallyLoudWithinThreeDecibels) {
    std::map<std::string, double> loudness;
    for (const Track& t : kTracks) {
        const Wav& wav = track(t.file);
        ASSERT_EQ(wav.error, "") << t.file;
        loudness[t.file] = rmsDb(wav);
    }
    // The map is keyed by file name, so the comparator orders the entries by their RMS level
    // instead.
    const auto [quietest, loudest] = std::minmax_element(
        loudness.begin(), loudness.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, 3.0) << quietest->first << " vs " << loudest->first;
}

struct ClipInfo {
    std::string error;  // empty when FFmpeg opened the file
    int width = 0, height = 0;
    double fps = 0, seconds = 0;
    bool hasVideo = false, hasSound = false;
};

ClipInfo probeClip(const fs::path& path) {
    ClipInfo info;
    // This sets FFmpeg's log level for the whole process, not just this call.
    av_log_set_level(AV_LOG_ERROR);  // a plain black first frame draws a harmless decoder warning
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return info.error = "cannot open", info;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            const AVStream* stream = format->streams[i];
            if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) info.hasSound = true;
            if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) continue;
            info.hasVideo = true;
            info.width = stream->codecpar->width;
            info.height = stream->codecpar->height;
            // A zero numerator means the average rate is unknown, so the stream's r_frame_rate is
            // used instead.
            info.fps = av_q2d(stream->avg_frame_rate.num ? stream->avg_frame_rate : stream->r_frame_rate);
        }
        // The duration is in AV_TIME_BASE units (microseconds). An unknown or negative value
        // becomes 0, which then fails the five-second check.
        info.seconds = format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0;
    } else {
        info.error = "no stream information";
    }
    // This runs both when stream info was found and when it was not; only a failed open skips it.
    avformat_close_input(&format);
    return info;
}

TEST(MediaClips, EveryClipIsSmallVideoOfFiveToTwentySecondsWithSound) {
    for (const char* clip : kol::media::kClips) {
        SCOPED_TRACE(clip);
        // If a clip has several video streams, the last one probed supplies the size and rate that
        // are checked.
        const ClipInfo info = probeClip(gameDir() / kol::media::withSlashes(clip));
        ASSERT_EQ(info.error, "");
        ASSERT_TRUE(info.hasVideo);
        EXPECT_TRUE(info.hasSound);
        EXPECT_EQ(info.width, 320);
        EXPECT_EQ(info.height, 200);
        EXPECT_GE(info.fps, 12.0);
        EXPECT_LE(info.fps, 15.0);
        EXPECT_GE(info.seconds, 5.0);
        EXPECT_LE(info.seconds, 20.0);
    }
}

TEST(MediaHelp, HelpFileIsFinnishUtf8WithHeadingsAndTheKeysAndVerbs) {
    // A missing help file reads as empty and fails the assertion below.
    const std::vector<std::uint8_t> bytes = readBytes(gameDir() / kol::media::kHelpFile);
    const std::string text(bytes.begin(), bytes.end());
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(text.starts_with("# ")) << "the file opens with a heading";
    // The file must contain every needle somewhere as raw bytes; where each one appears does not
    // matter.
    for (const char* needed : {"OTA", "KATSO", "KÄYTÄ", "PUHU", "TAVARAT", "SELVÄ", "F2", "F3", "Esc"})
        EXPECT_NE(text.find(needed), std::string::npos) << needed;
}

}  // namespace
