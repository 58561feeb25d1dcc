/*
 * These tests exercise the headless platform's music player, video clips and help files against
 * files written into a temporary game folder. A probe function supplies lengths from file sizes,
 * so time is predictable. Music reports each end through onDone, recorded at the clock time. The
 * platform's call logs and its list of media errors show what was asked for and what failed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

using Log = std::vector<std::string>;

// Media in a temporary game folder; a file lasts as many milliseconds as it has bytes
// when it starts with "RIFF", and cannot be read otherwise.
class HeadlessMediaTest : public ::testing::Test {
protected:
    // musa1 plays 100 ms, broken.wav lacks the RIFF start, and the clip runs 2000 ms; done
    // collects the clock time of each onDone.
    HeadlessMediaTest() {
        dir.write("musics/musa1.wav", "RIFF" + std::string(96, 'x'));  // 100 ms
        dir.write("musics/broken.wav", "junk");
        dir.write("valikuvat/alku.avi", "RIFF" + std::string(1996, 'x'));  // 2000 ms
        platform.music().onDone = [this] { done.push_back(platform.nowMs()); };
    }
    // Gives the file's size when it begins with "RIFF", and nothing when the file is missing,
    // since file_size then sets ec, or when it begins otherwise.
    static std::optional<std::int32_t> byteLength(const std::filesystem::path& file) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        std::ifstream in(file);
        std::string head(4, '\0');
        in.read(head.data(), 4);
        if (ec || head != "RIFF") return std::nullopt;
        return std::int32_t(size);
    }
    test::TempFolder dir;
    // byteLength fills two config slots; the tests below show both music and clip lengths
    // following it.
    HeadlessPlatform platform{HeadlessConfig{dir.path(), {}, byteLength, byteLength, false}};
    std::vector<std::int64_t> done;
};

TEST_F(HeadlessMediaTest, MusicReportsDoneWhenATrackEndsOrStops) {
    using Call = void (MusicPlayer::*)();
    // Member-function pointers let each case list its player calls with the times at which to make
    // them.
    const Call open = &MusicPlayer::open, play = &MusicPlayer::play, stop = &MusicPlayer::stop,
               close = &MusicPlayer::close;
    const struct {
        const char* name;
        const char* file;
        std::vector<std::pair<std::int64_t, Call>> calls;  // (time, call)
        std::vector<std::int64_t> expectedDone;
    } cases[] = {
        {"plays to its end", "MUSICS\\MUSA1.WAV", {{0, open}, {10, play}}, {110}},
        {"play while playing changes nothing", "musics\\musa1.wav", {{0, open}, {0, play}, {50, play}}, {100}},
        {"stop reports done at once", "musics\\musa1.wav", {{0, open}, {0, play}, {30, stop}}, {30}},
        {"close drops the report", "musics\\musa1.wav", {{0, open}, {0, play}, {30, close}}, {}},
        {"nothing open: nothing plays", "musics\\musa1.wav", {{0, play}, {10, stop}}, {}},
        {"missing file", "musics\\musa9.wav", {{0, open}, {0, play}}, {}},
        {"unreadable file", "musics\\broken.wav", {{0, open}, {0, play}}, {}},
    };
    // Each case closes the player and counts its times from the current clock, running on to 1000
    // ms after its start. Played at 10, a 100 ms track ends at 110. A second play does not restart
    // it. stop reports at once. close drops the report. play with nothing open does nothing.
    for (const auto& c : cases) {
        done.clear();
        platform.music().close();
        const std::int64_t start = platform.nowMs();
        platform.music().setFileName(c.file);
        for (const auto& [at, call] : c.calls) {
            platform.runUntil(start + at);
            (platform.music().*call)();
        }
        platform.runUntil(start + 1000);
        for (auto& t : done) t -= start;
        EXPECT_EQ(done, c.expectedDone) << c.name;
    }
    // Only two errors come out of all the cases: the missing file, with its exact message, and the
    // unreadable one.
    const Log errors = platform.mediaErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "kolmurska: musiikkia ei voi soittaa: musics\\musa9.wav (tiedosto puuttuu)");
    EXPECT_NE(errors[1].find("musics\\broken.wav"), std::string::npos);
    const Log log = platform.musicLog();
    // The file name is logged as given, capitals and backslashes included.
    EXPECT_EQ(Log(log.begin(), log.begin() + 4), (Log{"close", "file MUSICS\\MUSA1.WAV", "open", "play"}));
}

// Length 2000 is known after open. Position counts from play at 100, so at 2099 it is 1999, and it
// stops at 2000 however long the clock runs.
TEST_F(HeadlessMediaTest, ClipPositionRunsToExactlyItsLength) {
    Form form(platform, {"cut", "", 320, 200});
    VideoControl& video = platform.video(form, 0, 0, 320, 200);
    video.setFileName("valikuvat\\ALKU.AVI");
    video.open();
    EXPECT_EQ(video.length(), 2000);
    platform.runUntil(100);
    video.play();
    const struct {
        std::int64_t at;
        std::int32_t position;
    } samples[] = {{100, 0}, {600, 500}, {2099, 1999}, {2100, 2000}, {5000, 2000}};
    for (const auto& s : samples) {
        platform.runUntil(s.at);
        EXPECT_EQ(video.position(), s.position) << s.at;
    }
    // A missing clip leaves length and position at 0, and the log still begins with the first
    // file's spelling.
    video.setFileName("valikuvat\\puuttuu.avi");
    video.open();
    video.play();
    platform.runFor(100);
    EXPECT_EQ(video.length(), 0);
    EXPECT_EQ(video.position(), 0);
    EXPECT_EQ(platform.videoLog().front(), "file valikuvat\\ALKU.AVI");
}

// Waiting until position reaches length ends exactly at 2000, the clip's length from play at 0.
TEST_F(HeadlessMediaTest, AWaitForTheClipsEndWakesWhenItComes) {
    std::int64_t endedAt = -1;
    platform.start([&] {
        Form form(platform, {"cut", "", 320, 200});
        VideoControl& video = platform.video(form, 0, 0, 320, 200);
        video.setFileName("valikuvat\\alku.avi");
        video.open();
        video.play();
        while (video.position() < video.length()) platform.doEvents();
        endedAt = platform.nowMs();
    });
    platform.runUntil(5000);
    EXPECT_TRUE(platform.finished());
    EXPECT_EQ(endedAt, 2000);
}

TEST(HeadlessClips, DecodedClipThatCannotBeOpenedEndsAtOnce) {
    test::TempFolder dir;
    dir.write("valikuvat/rikki.avi", "RIFF....AVI junk");
    // No probes are configured, so clips must really be decoded; a RIFF file that fails to decode
    // behaves like a missing one.
    HeadlessPlatform platform{HeadlessConfig{dir.path(), {}, {}, {}, false}};
    Form form(platform, {"cut", "", 320, 200});
    VideoControl& video = platform.video(form, 0, 0, 320, 200);
    // The same form and rectangle give back the same control.
    EXPECT_EQ(&video, &platform.video(form, 0, 0, 320, 200));
    for (const char* clip : {"valikuvat\\puuttuu.avi", "valikuvat\\rikki.avi"}) {
        video.setFileName(clip);
        video.open();
        video.play();
        platform.runFor(100);
        EXPECT_EQ(video.length(), 0) << clip;
        EXPECT_EQ(video.position(), 0) << clip;
        EXPECT_EQ(platform.videoFrame(form), nullptr) << clip;
    }
    EXPECT_EQ(platform.videoLog(), (Log{"file valikuvat\\puuttuu.avi", "open", "play", "file valikuvat\\rikki.avi", "open", "play"}));
    // Capitals and a forward slash still name rikki.avi, so no third error is added.
    video.setFileName("VALIKUVAT/Rikki.avi");  // the same file again, spelt otherwise
    video.open();
    const Log errors = platform.mediaErrors();
    ASSERT_EQ(errors.size(), 2u) << "each file is named once";
    EXPECT_EQ(errors[0], "kolmurska: videota ei voi näyttää: valikuvat\\puuttuu.avi (tiedosto puuttuu)");
    EXPECT_EQ(errors[1].rfind("kolmurska: videota ei voi näyttää: valikuvat\\rikki.avi (", 0), 0u) << errors[1];
}

// A help file is shown whatever the case of its name. The file whose text the platform rejects,
// and the missing one, each return false and give an Ok box naming the file, the missing one with
// an exact message.
TEST_F(HeadlessMediaTest, HelpIsShownOrThePlayerIsTold) {
    dir.write("vempu.HLP", "# Vempu\nApua.\n");
    dir.write("rikki.HLP", "Apu\xE4");
    EXPECT_TRUE(platform.showHelp(dir.path() / "vempu.HLP"));
    EXPECT_TRUE(platform.showHelp(dir.path() / "VEMPU.hlp"));  // the name's case does not matter
    EXPECT_FALSE(platform.showHelp(dir.path() / "rikki.HLP"));
    EXPECT_FALSE(platform.showHelp(dir.path() / "puuttuu.HLP"));
    EXPECT_EQ(platform.helpShown().size(), 2u);
    ASSERT_EQ(platform.messageBoxes().size(), 2u);
    for (const auto& box : platform.messageBoxes()) EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_NE(platform.messageBoxes()[0].text.find("rikki.HLP"), std::string::npos);
    EXPECT_EQ(platform.messageBoxes()[1].text, "Ohjetiedostoa puuttuu.HLP ei löydy.");
}

}  // namespace
}  // namespace kol
