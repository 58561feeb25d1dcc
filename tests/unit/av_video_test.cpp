/*
 * Tests FfmpegVideo and decodeClipSound against small AVI clips that the fixture makes with the
 * ffmpeg command, skipping whenever that command is missing. The player reads time only through
 * the lambda given to its constructor, so each test holds a `now` value and moves it forward to
 * check the position, the frame shown and the time the next frame is due. Frames are judged by two
 * pixels: the bottom-right quarter is expected blue throughout, while the top-left is blue in the
 * first part of the clip and yellow later. Sound tests use SDL_mixer on its dummy driver, and the
 * broken-clip tests build damaged files from a good clip's bytes.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>

#include "platform/av/audio_device.h"
#include "platform/av/clip_audio.h"
#include "platform/av/ffmpeg_video.h"
#include "platform/av/media_probe.h"
#include "tests/unit/av_fixture.h"

namespace kol {
namespace {

// The two colours the generated clips are expected to show in their quarters.
constexpr Pixel kBlue = rgb(0, 0, 255);
constexpr Pixel kYellow = rgb(255, 255, 0);
// kClipMs is the clip length the fixture is expected to make, and kFrameMs is one frame's
// interval. The tests use kFrameMs both as the tolerance on length and as the gap to the next
// frame, so at position 700 the next frame is due 100 ms later.
constexpr std::int32_t kClipMs = 1500;
constexpr std::int32_t kFrameMs = 100;

// Compares the low three bytes of the two pixels one byte at a time, allowing a difference of up
// to 70 in each because lossy codecs shift colours. A difference of 71 in any byte fails, and so
// does any nonzero top byte in `got`.
bool looksLike(Pixel got, Pixel want) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((got >> shift) & 255) - int((want >> shift) & 255)) > 70) return false;
    }
    return (got >> 24) == 0;
}

// A video codec and an audio codec handed to test::makeClip. An empty audio name makes a clip with
// no sound, as ClipWithoutSound uses.
struct ClipCase {
    const char* video;
    const char* audio;
};

// Gives each instantiation a readable test name, for example "cinepak_pcm_s16le".
std::string clipCaseName(const testing::TestParamInfo<ClipCase>& info) {
    return std::string(info.param.video) + "_" + info.param.audio;
}

// Opens one generated clip in a fresh FfmpegVideo before each test, so every test starts stopped
// at position 0 with the first picture loaded.
class FfmpegVideoPlayback : public testing::TestWithParam<ClipCase> {
protected:
    void SetUp() override {
        if (!test::haveCommand("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
        // The clip is written into the temporary folder. Only its file name goes to the player,
        // which finds the file through tempDirResolver.
        file = test::makeClip(GetParam().video, GetParam().audio);
        ASSERT_FALSE(file.empty());
        video.setFileName(file.filename().string());
        video.open();
    }

    // Requires a 320 by 200 frame, then checks the pixel at (40, 30) against topLeft and the pixel
    // at (280, 170) against blue. Each failure prints the position to show where the clock stood.
    void expectQuarters(Pixel topLeft) {
        const Surface* frame = video.currentFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->width, 320);
        ASSERT_EQ(frame->height, 200);
        EXPECT_PRED2(looksLike, frame->at(40, 30), topLeft) << "position " << video.position();
        EXPECT_PRED2(looksLike, frame->at(280, 170), kBlue) << "position " << video.position();
    }

    std::filesystem::path file;
    // Starts at 5000 rather than 0, so the expected positions (700 after 700 ms of play) show that
    // position counts from play() and not from clock zero.
    std::int64_t now = 5000;
    // The lambda captures this, so changing `now` moves the player's time. The third argument is
    // false here, while the test that expects the clip channel to play passes true.
    FfmpegVideo video{[this] { return now; }, test::tempDirResolver(), false};
};

// The decoded length must lie within one frame of 1500 ms and agree exactly with the probe's
// clipLengthMs on the same file.
TEST_P(FfmpegVideoPlayback, LengthMatchesTheClipAndTheProbe) {
    EXPECT_NEAR(video.length(), kClipMs, kFrameMs);
    EXPECT_EQ(clipLengthMs(file), video.length());
    EXPECT_EQ(video.position(), 0);
}

// Trace: play at now 5000; 700 ms later the position is 700 with the next frame due at now + 100.
// At 1200 ms the top-left is yellow. The clock then moves to 30 ms before the end, stops exactly
// at the length, and stays there however far time runs.
TEST_P(FfmpegVideoPlayback, PlaysOnTheClockToExactlyItsLength) {
    expectQuarters(kBlue);  // the first picture shows before play
    video.play();
    now += 700;
    EXPECT_EQ(video.position(), 700);
    expectQuarters(kBlue);
    EXPECT_EQ(video.nextFrameDueMs(), now + kFrameMs);

    now += 500;
    expectQuarters(kYellow);
    // The position is 1200 here, so this step leaves it 30 ms short of the length. The next due
    // time must then be the clip's end and not a full frame ahead.
    now += video.length() - 1200 - 30;
    EXPECT_EQ(video.nextFrameDueMs(), now + 30);  // the end of the clip

    now += 30;
    EXPECT_EQ(video.position(), video.length());
    now += 10000;
    EXPECT_EQ(video.position(), video.length());
    // Once the end is reached nothing more is scheduled, yet the last frame stays available.
    EXPECT_EQ(video.nextFrameDueMs(), std::nullopt);
    expectQuarters(kYellow);
}

// stop() freezes the position at 1200 however far the clock moves and clears the schedule. A later
// play() restarts from zero, so 100 ms on the position is 100 and the first, blue picture shows
// again.
TEST_P(FfmpegVideoPlayback, StopFreezesAndPlayStartsOver) {
    video.play();
    now += 1200;
    expectQuarters(kYellow);
    video.stop();
    now += 5000;
    EXPECT_EQ(video.position(), 1200);
    EXPECT_EQ(video.nextFrameDueMs(), std::nullopt);

    video.play();
    now += 100;
    EXPECT_EQ(video.position(), 100);
    expectQuarters(kBlue);
}

// close() drops the clip entirely: length, position and frame return to their empty values even
// though playback was running.
TEST_P(FfmpegVideoPlayback, CloseForgetsTheClip) {
    video.play();
    now += 300;
    video.close();
    EXPECT_EQ(video.length(), 0);
    EXPECT_EQ(video.position(), 0);
    EXPECT_EQ(video.currentFrame(), nullptr);
    EXPECT_EQ(video.nextFrameDueMs(), std::nullopt);
}

// Every pairing of the two video codecs with the two audio codecs.
const ClipCase kClips[] = {
    {"cinepak", "pcm_s16le"}, {"cinepak", "adpcm_ms"}, {"msvideo1", "pcm_s16le"}, {"msvideo1", "adpcm_ms"}};
INSTANTIATE_TEST_SUITE_P(Avi, FfmpegVideoPlayback, testing::ValuesIn(kClips), clipCaseName);

class ClipSoundDecoding : public testing::TestWithParam<ClipCase> {
protected:
    // Shuts down any audio left open by earlier suites, so that the dummy driver chosen next takes
    // effect on the next open. The final argument 1 overwrites any existing value.
    static void SetUpTestSuite() {
        audio::shutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Closes audio again so later suites do not inherit the dummy device.
    static void TearDownTestSuite() { audio::shutdown(); }
    void SetUp() override {
        if (!test::haveCommand("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
        file = test::makeClip(GetParam().video, GetParam().audio);
        ASSERT_FALSE(file.empty());
    }
    std::filesystem::path file;
};

// Decodes once with a limit above the clip's length and once below it. The duration is samples
// divided by channels and rate, and it is expected to be min(limit, 1500) ms: 1.5 s for 10000 and
// 0.5 s for 500.
TEST_P(ClipSoundDecoding, DecodesToTheMixerFormatUpToTheLimit) {
    for (const std::int32_t limit : {10000, 500}) {
        SCOPED_TRACE(limit);
        std::string error;
        const auto samples = decodeClipSound(file, limit, error);
        EXPECT_EQ(error, "");
        const double seconds = double(samples.size()) / audio::kChannels / audio::kRate;
        // ADPCM pads its last block with up to a tenth of a second here.
        EXPECT_NEAR(seconds, std::min(limit, kClipMs) / 1000.0, 0.1);
        const auto loudest = std::max_element(samples.begin(), samples.end());
        ASSERT_NE(loudest, samples.end());
        // A peak above 1500 shows that the decoded samples carry the generated tone and not
        // silence.
        EXPECT_GT(*loudest, 1500);  // the tone, not silence
    }
}

// For each way of ending playback (stop, close or destroying the object), a clip with sound must
// start the clip channel on play() and leave it silent afterwards.
TEST_P(ClipSoundDecoding, PlaysOnItsChannelUntilStopClosedOrDestroyed) {
    ASSERT_TRUE(audio::ensureOpen());
    std::int64_t now = 0;
    const struct {
        const char* name;
        void (FfmpegVideo::*call)();  // nullptr: the control is destroyed
    } endings[] = {{"stop", &FfmpegVideo::stop}, {"close", &FfmpegVideo::close}, {"destroy", nullptr}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        // A new player is made on each pass so that the destroy case has its own object to reset.
        // The clock stays at 0 because only the channel state is checked.
        auto video = std::make_unique<FfmpegVideo>([&] { return now; }, test::tempDirResolver(), true);
        video->setFileName(file.filename().string());
        video->open();
        ASSERT_TRUE(video->hasSound());
        video->play();
        EXPECT_EQ(Mix_Playing(audio::kClipChannel), 1);
        // Calls the chosen member through the pointer; the null entry destroys the player instead.
        if (ending.call) ((*video).*ending.call)();
        else video.reset();
        EXPECT_EQ(Mix_Playing(audio::kClipChannel), 0);
    }
}

// Only the cinepak clips are used, which still covers both audio codecs.
INSTANTIATE_TEST_SUITE_P(Avi, ClipSoundDecoding, testing::Values(kClips[0], kClips[1]), clipCaseName);

// A clip made with no audio stream decodes to no samples, and the missing sound is not reported as
// an error.
TEST(ClipWithoutSound, HasNoSamplesAndNoError) {
    if (!test::haveCommand("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
    const auto file = test::makeClip("msvideo1", "");
    ASSERT_FALSE(file.empty());
    std::string error;
    EXPECT_TRUE(decodeClipSound(file, 10000, error).empty());
    EXPECT_EQ(error, "");
}

// A file name to write under, and a function that builds that file's bytes from the good clip's
// bytes. A null function writes nothing, so the file does not exist.
struct BrokenClip {
    const char* name;
    std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>& good)> bytes;
};

// Each damaged or missing file must fail to open, leave length and position at zero with no frame,
// be refused by the probe, and be reported once on stderr with its name.
TEST(FfmpegVideoBrokenClips, HaveLengthZeroAndOneLineEach) {
    if (!test::haveCommand("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
    const auto good = test::readBytes(test::makeClip("cinepak", "pcm_s16le"));
    ASSERT_FALSE(good.empty());
    const BrokenClip cases[] = {
        {"broken_missing.avi", nullptr},
        {"broken_empty.avi", [](const auto&) { return std::vector<std::uint8_t>{}; }},
        {"broken_header_cut.avi", [](const auto& g) { return std::vector<std::uint8_t>(g.begin(), g.begin() + 100); }},
        {"broken_garbage.avi", [](const auto&) { return std::vector<std::uint8_t>(20000, 0x3C); }},
        {"broken_not_a_clip.avi", [](const auto&) { return test::readBytes(test::makeWav("tone.wav", "-b 16")); }},
        // A playlist naming a good clip: nothing but the file itself is ever read.
        {"broken_playlist.avi", [](const auto&) {
             // A playlist whose only entry names a good generated clip. The probe must still
             // return nullopt, so the entry is not followed.
             const std::string list = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1.5,\nclip_cinepak_pcm_s16le.avi\n#EXT-X-ENDLIST\n";
             return std::vector<std::uint8_t>(list.begin(), list.end());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the case's bytes into the temporary folder; the missing case skips this.
        if (c.bytes) test::writeBytes(c.name, c.bytes(good));
        std::int64_t now = 0;
        FfmpegVideo video([&] { return now; }, test::tempDirResolver(), false);
        testing::internal::CaptureStderr();
        // Two rounds of setFileName, open and play on the same bad file, while the check below
        // allows exactly one stderr line. The repeat therefore must not be reported a second time.
        for (int attempt = 0; attempt < 2; ++attempt) {
            video.setFileName(c.name);
            video.open();
            video.play();
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.name), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(video.length(), 0);
        EXPECT_EQ(video.position(), video.length());  // a wait for the end ends at once
        EXPECT_EQ(video.currentFrame(), nullptr);
        // The probe reads the same path directly, outside the player.
        EXPECT_EQ(clipLengthMs(test::avTempDir() / c.name), std::nullopt);
    }
}

// Cuts the msvideo1 and ADPCM clip to the first half of its bytes. Playback must still reach a
// nonzero length and end there with a picture.
TEST(FfmpegVideoBrokenClips, ACutTailPlaysWhatIsThereToTheEnd) {
    if (!test::haveCommand("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
    const auto good = test::readBytes(test::makeClip("msvideo1", "adpcm_ms"));
    ASSERT_FALSE(good.empty());
    test::writeBytes("cut_tail.avi", {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)});
    std::int64_t now = 0;
    FfmpegVideo video([&] { return now; }, test::tempDirResolver(), false);
    video.setFileName("cut_tail.avi");
    video.open();
    video.play();
    ASSERT_GT(video.length(), 0);
    // Steps the clock 40 ms at a time and asks for the frame on each step so decoding follows the
    // clock. The loop ends because position stops at length, as PlaysOnTheClockToExactlyItsLength
    // checks.
    for (; video.position() < video.length(); now += 40) video.currentFrame();
    EXPECT_EQ(video.position(), video.length());
    const Surface* last = video.currentFrame();
    ASSERT_NE(last, nullptr);
    // The last frame still decoded from the cut file must keep its blue bottom-right quarter.
    EXPECT_PRED2(looksLike, last->at(280, 170), kBlue);
}

}  // namespace
}  // namespace kol
