// A key held down (Space, which shows the hotspots) when a chapter clip or the credits come:
// its repeats do not end them, its release goes back to the game window, and a new press
// ends them as any key does.
#include "tests/scenario/room_steps.h"
#include "world/layout/odotus_sali.h"
#include "world/layout/portaat.h"
#include "world/story.h"

namespace kol::test {
namespace {

struct ClipCase {
    const char* name;
    int room;
    std::function<void(GameState&)> setup;
    Rect spot;
    const char* clip;
    std::function<bool(const GameState&)> afterClip;  // what the room does once it is over
};

std::ostream& operator<<(std::ostream& os, const ClipCase& c) { return os << c.name; }

class HeldKeyOverAClip : public RoomTest, public ::testing::WithParamInterface<ClipCase> {
protected:
    bool clipPlaying() {
        VideoControl& clip = movie_->clipView;
        return h().frontForm() == &movie_->form && clip.length() > 0 && clip.position() < clip.length();
    }
};

TEST_P(HeldKeyOverAClip, OnlyANewPressEndsIt) {
    const ClipCase& c = GetParam();
    startInRoom(c.room, c.setup);
    h().keyDown(kKeySpace);
    runFor(100);
    ASSERT_TRUE(game().EverySpotShown());
    leftClick((c.spot.left + c.spot.right) / 2, (c.spot.top + c.spot.bottom) / 2);
    ASSERT_TRUE(waitFor([&] { return clipPlaying(); }, 1000));
    EXPECT_EQ(cutScenesPlayed(), std::vector<std::string>{c.clip});
    ASSERT_GT(movie_->clipView.length() - movie_->clipView.position(), 1500) << "time left for the repeats";

    for (int repeat = 0; repeat < 20; ++repeat) {  // the window system's repeats, 30 a second
        h().keyDown(kKeySpace);
        runFor(33);
    }
    EXPECT_TRUE(clipPlaying()) << "a held key's repeats ended the clip";
    EXPECT_FALSE(c.afterClip(s()));

    h().keyUp(kKeySpace);
    runFor(100);
    EXPECT_TRUE(clipPlaying());
    EXPECT_FALSE(game().EverySpotShown()) << "the release reached the game window, which had the press";

    const std::int32_t left = movie_->clipView.length() - movie_->clipView.position();
    pressKey(kKeyReturn);
    ASSERT_TRUE(waitFor([&] { return c.afterClip(s()); }, 1000)) << "a new press ends the clip";
    EXPECT_GT(left, 1000);
    EXPECT_EQ(h().frontForm(), &game().form);
}

INSTANTIATE_TEST_SUITE_P(
    ChapterClips, HeldKeyOverAClip,
    ::testing::Values(ClipCase{"PhotoBooth", kRoomPortaat, [](GameState& s) { storyOf(s).HasKolikko = 1; },
                               layout::portaat::kPhotoBooth, "PhotoDemo",
                               [](const GameState& s) { return storyOf(s).HasValokuva == 1; }},
                      ClipCase{"Gate", kRoomOdotusSali, [](GameState& s) { storyOf(s).SentToLibrary = 1; },
                               layout::odotus_sali::kGate, "Airport",
                               [](const GameState& s) { return s.CurrentRoom == kRoomLuola; }}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

// Esc held through the question: its repeats leave the credits up; a new key ends the program.
using HeldKey = RoomTest;

TEST_F(HeldKey, AHeldEscDoesNotEndTheCredits) {
    startInRoom(kRoomPapanTalo);
    queueAnswer(MsgAnswer::Yes);
    h().keyDown(kKeyEscape);
    runFor(100);
    ASSERT_EQ(cutScenesPlayed(), std::vector<std::string>{"CreditsDemo"});
    for (int repeat = 0; repeat < 20; ++repeat) {
        h().keyDown(kKeyEscape);
        runFor(33);
    }
    EXPECT_FALSE(h().finished()) << "a held key's repeats ended the credits";
    h().keyUp(kKeyEscape);
    runFor(100);
    EXPECT_FALSE(h().finished());
    pressKey(kKeyEscape);
    EXPECT_TRUE(h().finished());
}

}  // namespace
}  // namespace kol::test
