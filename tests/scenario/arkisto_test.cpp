// The archive: the nerd, his coffee and screen, the coffee swap, the CD and the night.
#include <algorithm>

#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "world/layout/arkisto.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout::arkisto;

// Click points inside the nerd, cup, screen and door areas, shared by every test below.
constexpr int kNerdX = 250, kNerdY = 300;
constexpr int kCupX = 400, kCupY = 350;
constexpr int kScreenX = 370, kScreenY = 100;
constexpr int kDoorX = 500, kDoorY = 200;
constexpr const char* kGotTheCd = "Kas näin. Nyt mulla on KÅRNin cd!";
constexpr const char* kOldCupFirst = "Ehkä pitäis ensin hakea toi vanha kuppi pois...";

// Set-ups passed to startInRoom or to a case; they change the story state before the room is
// entered.
const SetUp kNerdAsleep = [](GameState& s) { storyOf(s).NerdAwake = 0; };
// Both flags are needed for the swap. With HasKahvi alone, taking the cup gives the decaf line
// instead, as TakeCupUntasted shows.
const SetUp kTastedWithCoffee = [](GameState& s) {
    storyOf(s).TastedDecaf = 1;
    storyOf(s).HasKahvi = 1;
};

class ArkistoLines : public VerbLineTest {};
TEST_P(ArkistoLines, AnswersTheClick) { expectLineIn(kRoomArkisto); }
// The look at the cup gives the same line whether the nerd is awake or asleep. The door answers
// only through the nerd's state, and kScreen.right is just outside the screen.
INSTANTIATE_TEST_SUITE_P(
    Archive, ArkistoLines,
    ::testing::Values(
        VerbLine{"TakeNerd", kOta, kNerdX, kNerdY, "En varmasti!"},
        VerbLine{"LookAtNerdAwake", kKatso, kNerdX, kNerdY, "Siinä on nörtti joka vartioi arkistoa."},
        VerbLine{"LookAtNerdAsleep", kKatso, kNerdX, kNerdY, "Siinä on nörtti joka nukkuu sikeästi.", kNerdAsleep},
        VerbLine{"TalkToNerd", kPuhu, kNerdX, kNerdY, "Voi olla parempi etten paljasta itseäni puhumalla."},
        VerbLine{"TakeCupUntasted", kOta, kCupX, kCupY, "Siihen tarvittais kyllä kofeiinitonta kahvia...",
                 [](GameState& s) { storyOf(s).HasKahvi = 1; }},
        VerbLine{"LookAtCup", kKatso, kCupX, kCupY, "Siinä on kahvia jolla nörtti pysyy hereillä."},
        VerbLine{"LookAtCupNerdAsleep", kKatso, kCupX, kCupY, "Siinä on kahvia jolla nörtti pysyy hereillä.",
                 kNerdAsleep},
        VerbLine{"TalkToCup", kPuhu, kCupX, kCupY, "En mä nyt kahvikupille puhu."},
        VerbLine{"TakeScreen", kOta, kScreenX, kScreenY, "En mä voi sitä ruutua mukanani kanniskella"},
        VerbLine{"LookAtScreen", kKatso, kScreenX, kScreenY, "Sieltä tulee pornoa."},
        VerbLine{"TalkToScreen", kPuhu, kScreenX, kScreenY, "En mä ruudulle puhu."},
        VerbLine{"ScreenRightEdgeIsOutside", kKatso, kScreen.right, kScreenY, std::nullopt},
        VerbLine{"DoorWhileNerdAwake", kKatso, kDoorX, kDoorY,
                 "En mä voi mennä sinne niin kauan ku toi nörtti on tossa"},
        VerbLine{"DoorWhileNerdAsleep", kKatso, kDoorX, kDoorY, kGotTheCd, kNerdAsleep}),
    caseName<VerbLine>);

class ArkistoExits : public ExitTest {};
TEST_P(ArkistoExits, LeadOnward) { expectExitFrom(kRoomArkisto); }
INSTANTIATE_TEST_SUITE_P(Archive, ArkistoExits, ::testing::Values(ExitCase{"WayBack", 780, 250, kRoomLuola}),
                         caseName<ExitCase>);

// The check for item uses that must not start the swap: the nerd stays awake and the coffee stays
// in hand.
void expectCupUntouched(const GameState& s) {
    EXPECT_EQ(storyOf(s).NerdAwake, 1);
    EXPECT_EQ(storyOf(s).HasKahvi, 1);
}

class ArkistoItems : public ItemUseTest {};
TEST_P(ArkistoItems, Answer) { expectAnswerIn(kRoomArkisto); }
// Coffee on the cup without tasting asks for the old cup first, and coffee on the nerd is refused;
// both keep the swap undone. The empty item name, as in SelvaOnCup, gets the panel prompt.
INSTANTIATE_TEST_SUITE_P(
    Archive, ArkistoItems,
    ::testing::Values(ItemUse{"CoffeeOnCup", kCupX, kCupY, "kahvi", kOldCupFirst, expectCupUntouched},
                      ItemUse{"HeroOnCup", kCupX, kCupY, "vempu", kDrawnRefusal},
                      ItemUse{"SelvaOnCup", kCupX, kCupY, "", kPanelPrompt},
                      ItemUse{"CoffeeOnNerd", kNerdX, kNerdY, "kahvi", kDrawnRefusal, expectCupUntouched},
                      ItemUse{"StoneOnScreen", kScreenX, kScreenY, "kivi", kDrawnRefusal}),
    itemUseName);

class ArkistoTest : public RoomTest {};

// awakeShown and asleepShown are the visibilities expected for sprite slots 1 and 2 after entry.
struct NerdEntry {
    std::string name;
    int nerdAwake;
    int awakeShown, asleepShown;
};
std::ostream& operator<<(std::ostream& os, const NerdEntry& c) { return os << c.name; }

class ArkistoEntry : public RoomTest, public ::testing::WithParamInterface<NerdEntry> {};

// Both slots start hidden, as they are on the way here; the entry shows exactly one nerd.
TEST_P(ArkistoEntry, ShowsOneNerd) {
    // Both slots are checked at the nerd's position, so the hidden sprite stands exactly where the
    // shown one does.
    const NerdEntry& c = GetParam();
    startInRoom(kRoomArkisto, [&](GameState& s) { storyOf(s).NerdAwake = c.nerdAwake; });
    expectHeroPlaced(s(), kHero);
    EXPECT_EQ(s().SpriteVisible[1], c.awakeShown);
    EXPECT_EQ(s().SpriteVisible[2], c.asleepShown);
    for (int slot : {1, 2}) {
        EXPECT_EQ(s().SpriteX[slot], kNerdSprite.x);
        EXPECT_EQ(s().SpriteY[slot], kNerdSprite.y);
    }
    // Slot 1's frame 4 and slot 2's mask frame 1 are checked in both cases, so entry fills both
    // slots' frame lists whichever nerd is shown.
    EXPECT_EQ(s().SpriteSourceFrame[1][4], "animation\\nerd4.bmp");
    EXPECT_EQ(s().SpriteMaskFrame[2][1], "animation\\msnerd1.bmp");
}

INSTANTIATE_TEST_SUITE_P(Archive, ArkistoEntry,
                         ::testing::Values(NerdEntry{"Awake", 1, 1, 0}, NerdEntry{"Asleep", 0, 0, 1}),
                         [](const ::testing::TestParamInfo<NerdEntry>& info) { return info.param.name; });

// The cup lies left of the walking limit: the walk stops there and the nerd falls asleep.
TEST_F(ArkistoTest, SwappingTheCoffeePutsTheNerdToSleep) {
    // Up to 20000 ms are allowed because the hero walks before the swap. The extra 300 ms let the
    // closing line reach the status.
    startInRoom(kRoomArkisto, kTastedWithCoffee);
    pressVerb(kOta);
    leftClick(kCupX, kCupY);
    ASSERT_TRUE(waitFor([&] { return storyOf(s()).NerdAwake == 0; }, 20000));
    runFor(300);
    EXPECT_TRUE(saw("Jospas mä vaihtaisin sen mun omaan kuppiin..."));
    EXPECT_EQ(status(), "Kas näin!");
    EXPECT_EQ(storyOf(s()).HasKahvi, 0);
    EXPECT_EQ(s().SpriteVisible[1], 0);
    EXPECT_EQ(s().SpriteVisible[2], 1);
    // The hero ends at walkMinX, not at the cup, and neither a walk nor a pick-up is left pending.
    EXPECT_EQ(s().HeroX, kHero.walkMinX);
    EXPECT_EQ(s().Walking, 0);
    EXPECT_EQ(s().PickUpPending, 0);

    // After the swap, looking at the nerd gives the asleep line, so the verbs see the new state.
    pressVerb(kKatso);
    leftClick(kNerdX, kNerdY);
    runFor(300);
    EXPECT_EQ(status(), "Siinä on nörtti joka nukkuu sikeästi.");
}

TEST_F(ArkistoTest, TheDoorGivesTheCdAndTheNightEveryTime) {
    startInRoom(kRoomArkisto, kNerdAsleep);
    // Käytä's prompt comes between, so the second answer is a change of the status text too.
    for (int i = 0; i < 2; ++i) {
        // Each use plays HaeCd and sets DayTime to 0 without leaving the room. The CD flag ends at
        // 1 after two uses.
        pressVerb(kKayta);
        leftClick(kDoorX, kDoorY);
        runFor(300);
    }
    EXPECT_EQ(std::count(statusLines().begin(), statusLines().end(), kGotTheCd), 2);
    EXPECT_EQ(cutScenesPlayed(), (std::vector<std::string>{"HaeCd", "HaeCd"}));
    EXPECT_EQ(storyOf(s()).HasCd, 1);
    EXPECT_EQ(s().DayTime, 0);
    EXPECT_EQ(room(), kRoomArkisto);
}

// With the camera gone the cave leaves slot 1 as it finds it.
TEST_F(ArkistoTest, LeavingHidesBothNerds) {
    // With the nerd asleep, slot 2 is the visible one before leaving, so its 0 afterwards is a
    // real change made by the exit.
    startInRoom(kRoomArkisto, [](GameState& s) {
        storyOf(s).NerdAwake = 0;
        storyOf(s).CameraWatching = 0;
    });
    // 780,250 is the WayBack exit from ArkistoExits; the cave must be reached within 1000 ms.
    leftClick(780, 250);
    ASSERT_TRUE(waitFor([&] { return room() == kRoomLuola; }, 1000));
    EXPECT_EQ(s().SpriteVisible[2], 0);
    EXPECT_EQ(s().SpriteVisible[1], 0);
}

}  // namespace
}  // namespace kol::test
