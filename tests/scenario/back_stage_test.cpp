// The band's room: four things that only answer with lines, the way back, and the ending.
#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "tests/scenario/room_steps.h"
#include "tests/support/test_media.h"
#include "world/layout/back_stage.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout::back_stage;

// Click points inside the poster, amp, guitar and tape player.
constexpr int kPosterX = 280, kPosterY = 180;
constexpr int kAmpX = 280, kAmpY = 340;
constexpr int kGuitarX = 420, kGuitarY = 300;
constexpr int kTapeX = 600, kTapeY = 350;
// The tape player's answer to any item but the CD, checked in the item cases and ruled out in the
// ending.
constexpr const char* kTapeUseLine = "Emmä sitä haluu tohon käyttää!";

class BackStageLines : public VerbLineTest {};

TEST_P(BackStageLines, AnswersTheClick) { expectLineIn(kRoomBackStage); }

// The last case clicks at y 270, between the poster (180) and the amp (340) at the same x. It
// expects no line, so the two areas leave a gap there.
INSTANTIATE_TEST_SUITE_P(
    BackStage, BackStageLines,
    ::testing::Values(
        VerbLine{"LookAtPoster", kKatso, kPosterX, kPosterY, "Hei, toihan on Jorma Hendrix!"},
        VerbLine{"TalkToPoster", kPuhu, kPosterX, kPosterY, "Leilaa Leilaa Leilaaa!..."},
        VerbLine{"LookAtAmp", kKatso, kAmpX, kAmpY,
                 "Se on Rahmals 100W putkivahvistin jousi kaiulla ja 12 tuumasella elementillä."},
        VerbLine{"TalkToAmp", kPuhu, kAmpX, kAmpY, "Siinä ei oo mikrofonia. Sitäpaitsi se on kitaravahvari."},
        VerbLine{"LookAtGuitar", kKatso, kGuitarX, kGuitarY,
                 "Se on Bigson merkkinen sähkökitara. Sitä on myös kaksikaulaisena."},
        VerbLine{"TalkToGuitar", kPuhu, kGuitarX, kGuitarY, "Enmä ny kitaralle ala puhuu!"},
        VerbLine{"LookAtTape", kKatso, kTapeX, kTapeY,
                 "Siinä on mankkari jonka kautta bändin taustamusiikit soitetaan."},
        VerbLine{"TalkToTape", kPuhu, kTapeX, kTapeY, "En puhu! Onks teiän pelaajien pakko kokeilla kaikkea? Hä?"},
        VerbLine{"BetweenPosterAndAmp", kKatso, kPosterX, 270, std::nullopt}),
    caseName<VerbLine>);

class BackStageItems : public ItemUseTest {};

TEST_P(BackStageItems, AnswersWhateverTheItem) { expectAnswerIn(kRoomBackStage); }

// The poster answers the same to any item, the empty one included. Coffee or nothing on the tape
// only gives kTapeUseLine and keeps GameRunning at 1, unlike the CD, which ends the game.
INSTANTIATE_TEST_SUITE_P(
    BackStage, BackStageItems,
    ::testing::Values(
        ItemUse{"Poster", kPosterX, kPosterY, "kivi", "Se on niin hieno et' emmä viitte mitään käyttää."},
        ItemUse{"PosterSelva", kPosterX, kPosterY, "", "Se on niin hieno et' emmä viitte mitään käyttää."},
        ItemUse{"CdOnAmp", kAmpX, kAmpY, "cd", "Enpäs käyttele!"},
        ItemUse{"CdOnGuitar", kGuitarX, kGuitarY, "cd", "Parempi etten sohella. Siinä on hälytys laitteet."},
        ItemUse{"CoffeeOnTape", kTapeX, kTapeY, "kahvi", kTapeUseLine,
                [](GameState& s) { EXPECT_EQ(s.GameRunning, 1); }},
        ItemUse{"SelvaOnTape", kTapeX, kTapeY, "", kTapeUseLine, [](GameState& s) { EXPECT_EQ(s.GameRunning, 1); }}),
    itemUseName);

// A take case: the click point and the line that answers Ota there.
struct Take {
    std::string name;
    int x, y;
    std::string line;
};

std::ostream& operator<<(std::ostream& os, const Take& c) { return os << c.name; }

class BackStageTake : public RoomTest, public ::testing::WithParamInterface<Take> {};

TEST_P(BackStageTake, WalksThereAndTakesNothing) {
    const Take& c = GetParam();
    startInRoom(kRoomBackStage);
    pressVerb(kOta);
    leftClick(c.x, c.y);
    // Up to 10000 ms let the walk finish before the line. HeroX beyond kHero.x shows the hero
    // walked right before answering, and HasCd stays 0, so nothing was taken.
    ASSERT_TRUE(waitFor([&] { return status() == c.line; }, 10000));
    EXPECT_GT(s().HeroX, kHero.x);
    EXPECT_EQ(s().Walking, 0);
    EXPECT_EQ(s().PickUpPending, 0);
    EXPECT_EQ(storyOf(s()).HasCd, 0);
}

INSTANTIATE_TEST_SUITE_P(
    BackStage, BackStageTake,
    ::testing::Values(Take{"Poster", kPosterX, kPosterY, "Se on liimattu niin hyvin seinään kiinni ettei se irtoa!"},
                      Take{"Amp", kAmpX, kAmpY, "Ungh! Ungh! Se on niin painava että en mä jaksa."},
                      Take{"Guitar", kGuitarX, kGuitarY, "Katsotaanpas... Hitsi! siinä on hälytys laitteisto."},
                      Take{"Tape", kTapeX, kTapeY, "Se on niin iso etten mä viitti kanniskella sitä."}),
    caseName<Take>);

class BackStageTest : public RoomTest {};

TEST_F(BackStageTest, EntryShowsTheHeroFacingLeft) {
    useTestMedia();
    startInRoom(kRoomBackStage);
    EXPECT_EQ(room(), kRoomBackStage);
    expectHeroPlaced(s(), kHero);
    // The pixel 160 right of and 160 below (45,220) must be the test media's left-facing stand
    // frame, which shows the hero is drawn facing left on entry.
    EXPECT_EQ(shownPixel(45 + 160, 220 + 160), kTestStandLeft);
}

class BackStageEnding : public RoomTest, public ::testing::WithParamInterface<int> {};

// Runs with music on and off. In both, the ending sets MusicOff to 0, keeps the CD and never says
// the tape refusal.
TEST_P(BackStageEnding, TheCdInTheTapePlayerEndsTheGame) {
    const int musicOff = GetParam();
    startInRoom(kRoomBackStage, [musicOff](GameState& s) {
        storyOf(s).HasCd = 1;
        s.MusicOff = musicOff;
    });
    useItemOn(kTapeX, kTapeY, "cd");
    EXPECT_EQ(cutScenesPlayed(), std::vector<std::string>{"LoppuDemo"});
    // One key ends the closing clip if it still plays, the next dismisses the credits.
    for (int press = 0; press < 2 && !h().finished(); ++press) pressKey(kKeySpace);
    EXPECT_TRUE(h().finished());
    EXPECT_EQ(s().GameRunning, 0);
    EXPECT_EQ(s().MusicOff, 0);
    EXPECT_EQ(storyOf(s()).HasCd, 1);
    EXPECT_FALSE(saw(kTapeUseLine));
}

INSTANTIATE_TEST_SUITE_P(BackStage, BackStageEnding, ::testing::Values(0, 1));

class BackStageExit : public ExitTest {};

TEST_P(BackStageExit, LeadsToTheEntrance) { expectExitFrom(kRoomBackStage); }

// The second case clicks just inside the strip's right and bottom edges with Käytä chosen, so the
// exit works whatever verb is set.
INSTANTIATE_TEST_SUITE_P(BackStage, BackStageExit,
                         ::testing::Values(ExitCase{"LeftStrip", 15, 300, kRoomBSEntertance},
                                           ExitCase{"LeftStripWithAVerb", kWayOut.right - 1, kWayOut.bottom - 10,
                                                    kRoomBSEntertance, [](GameState& s) { s.Verb = kKayta; }}),
                         caseName<ExitCase>);

}  // namespace
}  // namespace kol::test
