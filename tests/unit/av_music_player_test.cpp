/*
 * Plays short tone tracks, generated once by sox and cached, through the SDL music player on SDL's
 * dummy audio driver, pumping events on the real clock until the onDone count is reached. The
 * tests check that each encoding ends with exactly one report, that stop reports while close drops
 * a pending report, and that a done handler can chain the next track. They also check that
 * streamed and whole-decoded music cut each other, that broken files give one error line and no
 * music, and that tracks still end with no sound device.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "platform/av/audio_device.h"
#include "platform/av/av_events.h"
#include "platform/av/sdl_music_player.h"
#include "tests/unit/av_fixture.h"

namespace kol {
namespace {

// The one place where the tests run on the real clock: the mixer plays the ~0.3 s tracks
// through SDL's dummy audio driver. The cap only keeps a broken build from hanging.
constexpr Uint64 kCapMs = 5000;

// Waits up to 10 ms for each event and passes it to dispatchAvEvent, so the player's reports can
// reach onDone. Stops as soon as done() holds or the cap runs out.
void pumpUntil(const std::function<bool()>& done, Uint64 capMs = kCapMs) {
    const Uint64 deadline = SDL_GetTicks64() + capMs;
    SDL_Event event;
    while (!done() && SDL_GetTicks64() < deadline) {
        if (SDL_WaitEventTimeout(&event, 10)) dispatchAvEvent(event);
    }
}

// Lets every report that is on its way arrive.
void settle() { pumpUntil([] { return false; }, 150); }

struct Track {
    const char* name;
    const char* encoding;
    bool streamed;  // read from disk while it plays; ADPCM is decoded whole onto the music channel
};
const Track kTracks[] = {{"music_pcm8.wav", "-b 8 -e unsigned-integer", true},
                         {"music_pcm16.wav", "-b 16 -e signed-integer", true},
                         {"music_ima.wav", "-e ima-adpcm", false}};

class SdlMusicPlayerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { useDriver("dummy"); }
    static void TearDownTestSuite() { audio::shutdown(); }

    static void useDriver(const char* driver) {
        // Shuts down first so that ensureOpen opens again with the newly set driver variable.
        audio::shutdown();
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio::ensureOpen();
    }

    void SetUp() override {
        if (!test::haveCommand("sox")) GTEST_SKIP() << "sox is not installed";
        // makeWav reuses a cached file, so sox runs only when the track is not yet in the shared
        // cache folder.
        for (const auto& t : kTracks) ASSERT_FALSE(test::makeWav(t.name, t.encoding).empty());
        player.onDone = [this] { ++done; };
    }

    void openAndPlay(const std::string& name) {
        player.setFileName(name);
        player.open();
        ASSERT_TRUE(player.isOpen());
        player.play();
        ASSERT_TRUE(player.isPlaying());
    }

    SdlMusicPlayer player{test::tempDirResolver()};
    int done = 0;
};

TEST_F(SdlMusicPlayerTest, EveryEncodingPlaysToItsEndAndReportsOnce) {
    ASSERT_TRUE(audio::active());
    for (const auto& t : kTracks) {
        SCOPED_TRACE(t.name);
        done = 0;
        openAndPlay(t.name);
        // makeWav's default is 0.3 s, so every encoding should report about 300 ms.
        EXPECT_NEAR(player.trackLengthMs(), 300, 2);
        // Streamed tracks play as SDL_mixer music, while IMA ADPCM plays on the music channel, so
        // exactly one of the two is busy.
        EXPECT_EQ(Mix_PlayingMusic(), t.streamed ? 1 : 0);
        EXPECT_EQ(Mix_Playing(audio::kMusicChannel), t.streamed ? 0 : 1);
        pumpUntil([&] { return done > 0; });
        // Waits a little longer after the first report so that a second, late report would be
        // counted.
        settle();
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(player.isPlaying());
        player.close();
    }
}

TEST_F(SdlMusicPlayerTest, StopReportsOnceAndCloseDropsTheReport) {
    openAndPlay("music_pcm16.wav");
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    pumpUntil([&] { return done > 0; });
    settle();
    EXPECT_EQ(done, 1);

    // The quit command stops, then closes: the closed track reports nothing.
    done = 0;
    // Playing again, stopping and closing right away is the quit sequence; any report still on its
    // way must be dropped.
    player.play();
    player.stop();
    player.close();
    settle();
    EXPECT_EQ(done, 0);
}

TEST_F(SdlMusicPlayerTest, DoneHandlerCanChainTheNextTrack) {
    int started = 0;
    player.onDone = [&] {
        // The pcm8 track's end gives 1, then each ADPCM end restarts the ADPCM track until the
        // count reaches 3, so reopening from inside onDone is exercised twice.
        if (++started > 2) return;
        player.close();
        player.setFileName("music_ima.wav");
        player.open();
        player.play();
    };
    openAndPlay("music_pcm8.wav");
    pumpUntil([&] { return started == 3; });
    EXPECT_EQ(started, 3);
}

// Streamed or decoded whole, one music plays at a time: a track that starts cuts the other.
TEST_F(SdlMusicPlayerTest, ATrackThatStartsCutsTheOtherKind) {
    SdlMusicPlayer other{test::tempDirResolver()};
    openAndPlay("music_pcm16.wav");
    other.setFileName("music_ima.wav");
    other.open();
    other.play();
    // Starting the decoded track in the other player stops this player's streamed one.
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_Playing(audio::kMusicChannel), 1);

    player.close();
    // Then the reverse: a streamed start cuts the decoded track.
    openAndPlay("music_pcm8.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(audio::kMusicChannel), 0);
    other.close();
}

TEST_F(SdlMusicPlayerTest, PlayStopAndCloseWithoutAnOpenTrackDoNothing) {
    player.play();
    player.stop();
    player.close();
    settle();
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(done, 0);
}

struct BrokenTrack {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

TEST_F(SdlMusicPlayerTest, BrokenFilesMeanNoMusicAndOneLineEach) {
    const auto good = test::readBytes(test::mediaCacheDir() / "music_pcm16.wav");
    // An empty file, 30 bytes (shorter than a 44-byte WAV header), and filler bytes, plus a file
    // that does not exist.
    const BrokenTrack cases[] = {
        {"broken_empty.wav", {}},
        {"broken_truncated.wav", {good.begin(), good.begin() + 30}},
        {"broken_garbage.wav", std::vector<std::uint8_t>(4096, 0xA5)},
    };
    for (const auto& c : cases) test::writeBytes(c.name, c.bytes);
    std::vector<std::string> names{"broken_missing.wav"};
    for (const auto& c : cases) names.push_back(c.name);

    for (const auto& name : names) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        // Each name is opened and played twice, yet only one stderr line is expected for it.
        for (int attempt = 0; attempt < 2; ++attempt) {
            player.setFileName(name);
            player.open();
            player.play();
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(player.isOpen());
        EXPECT_NE(err.find(name), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    settle();
    EXPECT_EQ(done, 0);
}

// A copy cut off halfway still says in its header that it holds the whole track; it plays
// what is there, streamed, and ends.
TEST_F(SdlMusicPlayerTest, ATrackCutShortPlaysWhatItHoldsAndEnds) {
    const auto good = test::readBytes(test::mediaCacheDir() / "music_pcm16.wav");
    // Half the bytes hold about 150 ms of the 300 ms tone, and the expected length follows the
    // data that is present.
    test::writeBytes("music_cut.wav", {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)});
    openAndPlay("music_cut.wav");
    EXPECT_NEAR(player.trackLengthMs(), 150, 5);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    pumpUntil([&] { return done > 0; });
    settle();
    EXPECT_EQ(done, 1);
}

TEST_F(SdlMusicPlayerTest, WithoutASoundDeviceTracksStillEndOnTime) {
    // An unknown driver makes opening the device fail, so audio is inactive and the track's end
    // must still come on time.
    useDriver("no-such-driver");
    ASSERT_FALSE(audio::active());
    openAndPlay("music_ima.wav");
    EXPECT_NEAR(player.trackLengthMs(), 300, 2);
    pumpUntil([&] { return done > 0; });
    EXPECT_EQ(done, 1);

    done = 0;
    player.play();
    player.stop();
    pumpUntil([&] { return done > 0; });
    settle();
    EXPECT_EQ(done, 1);
    player.close();
    // Restores the dummy driver for the tests that follow.
    useDriver("dummy");
}

}  // namespace
}  // namespace kol
