// Whatever the player presses at an awkward moment, the game keeps answering: loads in the
// middle of a walk, a gesture, a conversation or the item choice; a walk that ends inside the
// gesture; a take whose walk never started; saved games with impossible values; the pointer
// over the bar; and the coffee that must not be lost when the house closes.
#include <cstdlib>
#include <fstream>

#include "engine/save_game.h"
#include "engine/verb.h"
#include "platform/input_router.h"
#include "tests/scenario/room_steps.h"
#include "world/layout/back_stage.h"
#include "world/layout/papan_talo.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout;

constexpr int kAmpX = 280, kAmpY = 340;  // the band's amplifier, within the hero's reach
constexpr const char* kAmpTakeLine = "Ungh! Ungh! Se on niin painava että en mä jaksa.";
constexpr int kGrandmaX = 480, kGrandmaY = 300;
constexpr int kGrandpaX = 600, kGrandpaY = 360;
constexpr const char* kLoadFailed = "Ei voi avata tiedostoa savedgame.sav\n\rKoska peliä ei ole tallennettu.";

// Two things of a room that answer Katso with a line of their own; clicked in the middle.
struct LookSpot {
    Rect area;
    const char* line;
};
struct RoomLooks {
    int room;
    LookSpot first, second;
};
constexpr RoomLooks kLooks[] = {
    {kRoomPapanTalo,
     {papan_talo::kGrandma, "Se on mun mummoni kuka muni mun mammani..."},
     {papan_talo::kGrandpa, "No hyi helvate! Se on mun paapa, vaik se näyttääki joulupukilt."}},
    {kRoomBackStage,
     {back_stage::kPoster, "Hei, toihan on Jorma Hendrix!"},
     {back_stage::kAmplifier, "Se on Rahmals 100W putkivahvistin jousi kaiulla ja 12 tuumasella elementillä."}},
};

class NoLocks : public RoomTest {
protected:
    std::filesystem::path saveFile() { return programFolder_ / "savedgame.sav"; }

    // A saved game as F2 writes it: a new game's flags, in `room`.
    void writeSave(int room, const std::function<void(SavedValues&)>& change = {}) {
        GameState saved;
        saved.CurrentRoom = room;
        saved.DayTime = 1;
        storyOf(saved).HasPurkka = 1;
        storyOf(saved).NerdAwake = storyOf(saved).CameraWatching = storyOf(saved).KiviOnFloor = 1;
        storyOf(saved).TalkedToGrandma = 1;
        SavedValues values = collectSavedValues(saved, gameWorld());
        if (change) change(values);
        applySavedValues(saved, values, gameWorld());
        std::ofstream(saveFile(), std::ios::binary) << formatSavedGame(saved, gameWorld());
    }

    void loadWithYes() {
        queueAnswer(MsgAnswer::Yes);
        pressKey(kKeyF3);
        runFor(300);
    }

    // The walk, the gesture and their timers are over.
    void expectNoWalkOrGesture() {
        EXPECT_EQ(s().Walking, 0);
        EXPECT_EQ(s().PickUpPending, 0);
        EXPECT_FALSE(game().walkTimer.enabled());
        EXPECT_FALSE(game().gestureTimer.enabled());
    }

    // Katso on two things of the room each gets its line within a few seconds.
    void expectTheRoomAnswers() {
        const RoomLooks* looks = nullptr;
        for (const RoomLooks& r : kLooks)
            if (r.room == room()) looks = &r;
        ASSERT_NE(looks, nullptr) << "no look spots for room " << room();
        pressVerb(kKatso);
        const std::size_t boxesBefore = h().messageBoxes().size();
        for (const LookSpot& spot : {looks->first, looks->second}) {
            leftClick((spot.area.left + spot.area.right) / 2, (spot.area.top + spot.area.bottom) / 2);
            EXPECT_TRUE(waitFor([&] { return status() == spot.line; }, 5000)) << spot.line;
        }
        EXPECT_EQ(boxTexts(h(), boxesBefore), std::vector<std::string>{}) << "a click was answered by a box";
    }

    // Ota on the amplifier until the reaching pose of the given gesture shows.
    enum class Gesture { WalksOwn, RoomsOwn };
    void takeAmpUntil(Gesture gesture) {
        pressVerb(kOta);
        leftClick(kAmpX, kAmpY);
        const bool walking = gesture == Gesture::WalksOwn;
        ASSERT_TRUE(waitFor([&] { return game().gestureTimer.enabled() && s().Walking == (walking ? 1 : 0); }, 5000));
    }

    // Virtual time from the hero's arrival at the amplifier to the take's answer: the walk's
    // gesture and the room's own.
    std::int64_t timeOfBothGestures() {
        pressVerb(kOta);
        leftClick(kAmpX, kAmpY);
        EXPECT_TRUE(waitFor([&] { return !game().walkTimer.enabled(); }, 5000));
        const std::int64_t arrived = h().nowMs();
        EXPECT_TRUE(waitFor([&] { return s().PickUpPending == 0; }, 10000));
        EXPECT_EQ(status(), kAmpTakeLine);
        return h().nowMs() - arrived;
    }
};

TEST_F(NoLocks, ALoadDuringTheWalksOwnGestureEndsTheWalkAndTheGesture) {
    writeSave(kRoomBackStage);
    startInRoom(kRoomBackStage);
    takeAmpUntil(Gesture::WalksOwn);
    loadWithYes();
    EXPECT_EQ(room(), kRoomBackStage);
    expectNoWalkOrGesture();
    expectTheRoomAnswers();
    rightClick(500, 300);  // a walk of the player's own is taken too
    EXPECT_TRUE(game().walkTimer.enabled());
}

TEST_F(NoLocks, AWalkEndingDuringTheRoomsGestureDoesNotStartASecondOne) {
    startInRoom(kRoomBackStage);
    takeAmpUntil(Gesture::RoomsOwn);
    rightClick(s().HeroX + 85, 300);  // arrives at the next step
    EXPECT_TRUE(waitFor([&] { return status() == kAmpTakeLine; }, 5000));
    runFor(1500);
    expectNoWalkOrGesture();
    expectTheRoomAnswers();
}

TEST_F(NoLocks, ALoadDuringTheRoomsGestureStopsItsTimerSoTheNextGestureIsWhole) {
    writeSave(kRoomBackStage);
    startInRoom(kRoomBackStage);
    const std::int64_t whole = timeOfBothGestures();
    EXPECT_GE(whole, 2000);
    takeAmpUntil(Gesture::RoomsOwn);
    runFor(400);  // part of the gesture's second has passed
    loadWithYes();
    expectNoWalkOrGesture();
    EXPECT_EQ(timeOfBothGestures(), whole);
}

TEST_F(NoLocks, ALoadClosesTheDialogueMenuAndForgetsAChoiceMadeOnIt) {
    writeSave(kRoomBackStage);
    startInRoom(kRoomPapanTalo);
    openTalk(kGrandmaX, kGrandmaY);
    loadWithYes();
    EXPECT_EQ(room(), kRoomBackStage);
    EXPECT_FALSE(game().TalkMenuShown());
    EXPECT_FALSE(game().menuShadow1.visible());
    EXPECT_EQ(s().TalkChoice, 0);
    // Where the first line stood: a click on the band's room now, not a choice.
    clickMenuLine(1);
    EXPECT_EQ(s().TalkChoice, 0);
    expectTheRoomAnswers();

    // The next conversation waits for a choice of the player's own.
    writeSave(kRoomPapanTalo);
    loadWithYes();
    const std::size_t spokenBefore = statusLines().size();
    openTalk(kGrandmaX, kGrandmaY);
    runFor(5000);
    EXPECT_TRUE(game().TalkMenuShown());
    for (std::size_t i = spokenBefore; i < statusLines().size(); ++i)
        EXPECT_NE(statusLines()[i], "Terve mummo.") << "an exchange nobody chose";
}

// A line clicked while an exchange speaks is a choice still pending when F3 comes: the loaded
// game must not act on it, neither at once nor in its next conversation.
TEST_F(NoLocks, ALoadForgetsAChoiceMadeWhileAnExchangeSpoke) {
    constexpr const char* kCoffeeQuestion = "Mitä kuuluu.";
    writeSave(kRoomPapanTalo);
    startInRoom(kRoomPapanTalo);
    openTalk(kGrandmaX, kGrandmaY);
    clickMenuLine(1);
    ASSERT_TRUE(waitFor([&] { return status() == "Terve mummo."; }, 1000));
    clickMenuLine(2);  // grandma's coffee, chosen while the greeting is spoken
    ASSERT_EQ(s().TalkChoice, 2);
    ASSERT_EQ(status(), "Terve mummo.") << "the choice was made while the exchange spoke";
    loadWithYes();
    ASSERT_EQ(room(), kRoomPapanTalo);
    runFor(5000);
    EXPECT_FALSE(saw(kCoffeeQuestion)) << "the loaded game went on with the choice";
    EXPECT_EQ(storyOf(s()).HasKahvi, 0);

    openTalk(kGrandmaX, kGrandmaY);
    runFor(5000);
    EXPECT_FALSE(saw(kCoffeeQuestion)) << "the next conversation took the old choice";
    EXPECT_EQ(storyOf(s()).HasKahvi, 0);
    EXPECT_TRUE(game().TalkMenuShown()) << "and waits for one of the player's own";
}

TEST_F(NoLocks, ALoadClosesTheInventoryPanelAndItsSelva) {
    writeSave(kRoomBackStage);
    startInRoom(kRoomPapanTalo, [](GameState& s) { giveItem(s, "kolikko"); });
    pressVerb(kKayta);
    leftClick(kGrandmaX, kGrandmaY);
    ASSERT_TRUE(waitFor([&] { return game().selvaButton.visible(); }, 1000));
    loadWithYes();
    runFor(1000);
    EXPECT_EQ(s().InventoryOpen, 0);
    EXPECT_FALSE(game().selvaButton.visible());
    EXPECT_FALSE(game().selvaShadow.visible());
    clickItem("kolikko");
    EXPECT_EQ(s().ItemChosen, 0);
    expectTheRoomAnswers();
}

// The left click is taken under Katso; Ota is pressed before the room sees it.
TEST_F(NoLocks, ATakeWhoseWalkNeverStartedStartsItsOwnWalk) {
    startInRoom(kRoomBackStage);
    pressVerb(kKatso);
    const Label& ota = game().otaButton;
    h().click(kLeftButton, kAmpX, kAmpY);
    h().click(kLeftButton, ota.formX() + ota.width() / 2, ota.formY() + ota.height() / 2);
    runFor(0);
    EXPECT_TRUE(waitFor([&] { return status() == kAmpTakeLine; }, 10000));
    runFor(500);
    expectNoWalkOrGesture();
    expectTheRoomAnswers();
}

TEST_F(NoLocks, ASavedGameWithImpossibleValuesIsRefusedAndChangesNothing) {
    const struct {
        const char* what;
        int index;
        int value;
    } cases[] = {
        {"room 11", 0, 11}, {"room -1", 0, -1}, {"hero off the picture", 2, 900}, {"a flag of 2", 13, 2},
    };
    startInRoom(kRoomPapanTalo);
    runFor(500);
    const SavedValues before = collectSavedValues(s(), gameWorld());
    for (const auto& c : cases) {
        writeSave(kRoomBackStage, [&](SavedValues& v) { v[std::size_t(c.index)] = c.value; });
        const std::size_t shown = h().messageBoxes().size();
        loadWithYes();
        EXPECT_EQ(boxTexts(h(), shown), (std::vector<std::string>{"Haluatko varmasti ladata pelitilanteen?", kLoadFailed}))
            << c.what;
        EXPECT_EQ(collectSavedValues(s(), gameWorld()), before) << c.what;
        EXPECT_EQ(room(), kRoomPapanTalo) << c.what;
    }
    expectTheRoomAnswers();
}

TEST_F(NoLocks, OverTheBarThePointerIsTheDefaultArrowAfterLeavingThroughAnExit) {
    startInRoom(kRoomPapanTalo);
    moveTo(60, 300);  // the way out
    runFor(300);
    EXPECT_EQ(InputRouter::shownCursor(game().form), Cursor::UpArrow);
    const Label& tavarat = game().tavaratButton;
    for (const auto& [x, y] : {std::pair{60, 505}, std::pair{400, 590}, std::pair{tavarat.formX() + 2, tavarat.formY() + 2}}) {
        moveTo(x, y);
        runFor(1000);  // the room's passes go on meanwhile
        EXPECT_EQ(InputRouter::shownCursor(game().form), Cursor::Default) << x << "," << y;
    }
    moveTo(300, 300);
    runFor(300);
    EXPECT_EQ(InputRouter::shownCursor(game().form), Cursor::Default);
}

struct CoffeeCase {
    const char* name;
    int hasKahvi, nerdAwake;
    bool offered;
};

std::ostream& operator<<(std::ostream& os, const CoffeeCase& c) { return os << c.name; }

class HandOverCoffee : public NoLocks, public ::testing::WithParamInterface<CoffeeCase> {};

// Grandma's coffee is needed in the archive, and handing grandpa his teeth closes the house.
TEST_P(HandOverCoffee, GrandmaGivesTheCoffeeWhenItWasNeverTaken) {
    constexpr const char* kOffer = "Mummo: No mitäpäs tässä. Otappas tästä kupillinen kuumaa kahvia.";
    const CoffeeCase& c = GetParam();
    startInRoom(kRoomPapanTalo, [&](GameState& s) {
        storyOf(s).TalkedToGrandma = 1;
        storyOf(s).HasHampaat = 1;
        storyOf(s).HasKahvi = c.hasKahvi;
        storyOf(s).NerdAwake = c.nerdAwake;
    });
    openTalk(kGrandpaX, kGrandpaY);
    clickMenuLine(1);
    ASSERT_TRUE(waitFor([&] { return room() == kRoomKartta; }, 60000));
    EXPECT_EQ(saw(kOffer), c.offered);
    EXPECT_EQ(storyOf(s()).HasKahvi, c.offered || c.hasKahvi == 1 ? 1 : 0);
    EXPECT_EQ(storyOf(s()).SentToLibrary, 1);
    EXPECT_EQ(cutScenesPlayed(), std::vector<std::string>{"Kirjasto"});
}

INSTANTIATE_TEST_SUITE_P(NoLocks, HandOverCoffee,
                         ::testing::Values(CoffeeCase{"NeverTaken", 0, 1, true},
                                           CoffeeCase{"TakenAndStillHeld", 1, 1, false},
                                           CoffeeCase{"AlreadySwappedForTheNerdsCup", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kol::test
