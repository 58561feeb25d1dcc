// The whole program on the headless backend, from the launcher's question to its exit, played
// by clicks and keys alone: once straight through, once saving and loading in every room.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/save_game.h"
#include "tests/support/game_fixture.h"
#include "tests/support/story_steps.h"

namespace kol::test {
namespace {

std::vector<std::string> linesStartingWith(const std::vector<std::string>& log, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : log) {
        if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    }
    return found;
}

class Walkthrough : public ::testing::Test {
protected:
    ~Walkthrough() override {
        run_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Plays every step of the story; `afterStep` runs after each one.
    void playStory(const std::function<void()>& afterStep = {}) {
        for (const StoryStep& step : storySteps()) {
            try {
                playStep(*run_, step);
            } catch (const StoryStuck& stuck) {
                FAIL() << stuck.what();
            }
            if (afterStep) afterStep();
            if (HasFatalFailure()) return;
        }
    }

    // The program ended by itself after the closing video and the credits, and nothing went
    // wrong on the way.
    void expectCleanEnding() {
        const HeadlessPlatform& p = run_->platform();
        EXPECT_EQ(run_->exitCode(), 0);
        EXPECT_EQ(linesStartingWith(p.videoLog(), "file "),
                  (std::vector<std::string>{"valikuvat\\rofo.avi", "valikuvat\\alkudemo.avi", "valikuvat\\kirjasto.avi",
                                            "valikuvat\\photo.avi", "valikuvat\\lentokentta.avi",
                                            "valikuvat\\loppudemo.avi"}));
        const std::vector<std::string> tracks = linesStartingWith(p.musicLog(), "file ");
        ASSERT_FALSE(tracks.empty());
        EXPECT_EQ(tracks.front(), "musics\\musa1.wav");
        EXPECT_EQ(tracks.back(), "musics\\loppu.wav");
        EXPECT_EQ(p.mediaErrors(), std::vector<std::string>{});
    }

    std::filesystem::path folder_ = makeProgramFolder();
    std::unique_ptr<StoryRun> run_ = std::make_unique<StoryRun>(folder_);
};

TEST_F(Walkthrough, PlaysTheStoryFromTheLauncherToTheExit) {
    playStory();
    ASSERT_FALSE(HasFatalFailure());
    expectCleanEnding();
    EXPECT_EQ(boxTexts(run_->platform()), std::vector<std::string>{"Haluatko tausta musiikit"});
}

class WalkthroughWithSaves : public Walkthrough {
protected:
    // Every saved value changed, still one the game could hold: only a load that reads the
    // file brings the saved ones back. (No single click changes them all.)
    static SavedValues otherValues(const SavedValues& saved) {
        constexpr std::size_t kRoom = 0, kHeroX = 2, kHeroY = 3, kReservedA = 20, kReservedB = 29;
        SavedValues other{};
        for (std::size_t i = 0; i < saved.size(); ++i) other[i] = 1 - saved[i];
        other[kRoom] = (saved[kRoom] + 1) % 11;
        other[kHeroX] = (saved[kHeroX] + 100) % 700;
        other[kHeroY] = (saved[kHeroY] + 100) % 400;
        other[kReservedA] = saved[kReservedA] + 1;
        other[kReservedB] = saved[kReservedB] + 1;
        return other;
    }

    // F2 and F3, both answered Yes, in the room just entered, with the game changed in
    // between: the load brings back every saved value and the same room.
    void saveAndLoadHere() {
        StoryRun& r = *run_;
        r.need([&] { return r.s().Walking == 0 && !r.game().walkTimer.enabled(); }, "the hero standing still");
        SavedValues before = collectSavedValues(r.s(), gameWorld());
        const std::size_t shown = r.platform().messageBoxes().size();
        r.platform().queueAnswer(MsgAnswer::Yes);
        r.key(kKeyF2);
        ASSERT_TRUE(std::filesystem::exists(folder_ / "savedgame.sav"));
        savedFiles_ += readSmallFile(folder_ / "savedgame.sav").value_or("(unreadable)\n");
        applySavedValues(r.s(), otherValues(before), gameWorld());
        r.platform().queueAnswer(MsgAnswer::Yes);
        r.key(kKeyF3);
        r.need([&] { return r.platform().messageBoxes().size() == shown + 4 && r.gameInFront(); },
               "the load's notice");
        EXPECT_EQ(boxTexts(r.platform(), shown),
                  (std::vector<std::string>{"Haluatko varmasti tallentaa pelitilanteen?", "Pelitilanne tallennettu.",
                                            "Haluatko varmasti ladata pelitilanteen?", "Pelitilanne ladattu."}));
        SavedValues after = collectSavedValues(r.s(), gameWorld());
        // The room's entry places the hero anew.
        before[2] = after[2];
        before[3] = after[3];
        EXPECT_EQ(after, before) << "saved and loaded in room " << before[0];
    }

    // Every file F2 wrote on the way, one after the other.
    std::string savedFiles_;
};

// The saves of the whole story as the game wrote them when this file was made: a change to
// the engine's names or layout must not change a byte of what players keep on disk.
std::string goldenSaves() {
    std::ifstream in(std::string(KOL_SOURCE_DIR) + "/tests/golden/walkthrough_saves.sav", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(WalkthroughWithSaves, SavesAndLoadsInEveryRoomAndStillReachesTheEnd) {
    std::vector<int> roomsSavedIn;
    playStory([&] {
        StoryRun& r = *run_;
        if (r.ended() || !r.gameInFront() || r.s().GameRunning != 1) return;
        if (!roomsSavedIn.empty() && roomsSavedIn.back() == r.s().CurrentRoom) return;
        roomsSavedIn.push_back(r.s().CurrentRoom);
        try {
            saveAndLoadHere();
        } catch (const StoryStuck& stuck) {
            FAIL() << stuck.what();
        }
    });
    ASSERT_FALSE(HasFatalFailure());
    expectCleanEnding();
    EXPECT_EQ(roomsSavedIn,
              (std::vector<int>{1, 0, 2, 0, 1, 0, 4, 3, 4, 0, 6, 7, 8, 9, 10, 9, 8, 7, 6, 0, 4, 3, 5}));
    if (const char* out = std::getenv("KOL_WRITE_GOLDEN_SAVES")) std::ofstream(out, std::ios::binary) << savedFiles_;
    EXPECT_EQ(savedFiles_, goldenSaves());
}

}  // namespace
}  // namespace kol::test
