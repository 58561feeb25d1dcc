// Exits on the hero's floor: a click sends him walking there and the room changes once he
// stands by it; a new click on the room changes his mind. The map's places, what lies off his
// floor and what plays a clip are taken at once.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/save_game.h"
#include "engine/verb.h"
#include "platform/files/whole_file.h"
#include "tests/scenario/room_cases.h"
#include "tests/scenario/room_steps.h"
#include "world/layout/airport.h"
#include "world/layout/arkisto.h"
#include "world/layout/back_stage.h"
#include "world/layout/bs_entertance.h"
#include "world/layout/hammas_lekuri.h"
#include "world/layout/kartta.h"
#include "world/layout/luola.h"
#include "world/layout/odotus_sali.h"
#include "world/layout/papan_talo.h"
#include "world/layout/piha.h"
#include "world/layout/portaat.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

// How far from his target a walk may end: the walk's own arrival window.
constexpr int kArrivalWindow = 20;

int middleX(const Rect& r) { return (r.left + r.right) / 2; }
int middleY(const Rect& r) { return (r.top + r.bottom) / 2; }

// Grandma greeted, so that the house lets him go.
void mayLeaveHouse(GameState& s) { storyOf(s).TalkedToGrandma = 1; }

// Every exit the hero walks to, room by room, and where it leads.
struct WalkedExit {
    const char* name;
    int room;
    Rect area;
    int leadsTo;
    SetUp setup = {};
};

inline std::ostream& operator<<(std::ostream& os, const WalkedExit& c) { return os << c.name; }

const std::vector<WalkedExit>& walkedExits() {
    static const std::vector<WalkedExit> exits = {
        {"HouseDoor", kRoomPapanTalo, layout::papan_talo::kWayOut, kRoomKartta, mayLeaveHouse},
        {"DentistDoor", kRoomHammasLekuri, layout::hammas_lekuri::kDoor, kRoomKartta},
        {"EntranceStrip", kRoomBSEntertance, layout::bs_entertance::kWayToYard, kRoomPiha},
        {"YardStrip", kRoomPiha, layout::piha::kWayToMap, kRoomKartta},
        {"YardStageDoor", kRoomPiha, layout::piha::kStageDoor, kRoomBSEntertance},
        {"BackStageEdge", kRoomBackStage, layout::back_stage::kWayOut, kRoomBSEntertance},
        {"AirportStairs", kRoomAirport, layout::airport::kStairs, kRoomPortaat},
        {"AirportStrip", kRoomAirport, layout::airport::kWayToMap, kRoomKartta},
        {"StairsFlight1", kRoomPortaat, layout::portaat::kStairsUp[0], kRoomOdotusSali},
        {"StairsFlight2", kRoomPortaat, layout::portaat::kStairsUp[1], kRoomOdotusSali},
        {"StairsFlight3", kRoomPortaat, layout::portaat::kStairsUp[2], kRoomOdotusSali},
        {"StairsFlight4", kRoomPortaat, layout::portaat::kStairsUp[3], kRoomOdotusSali},
        {"StairsWayDown", kRoomPortaat, layout::portaat::kWayDown, kRoomAirport},
        {"HallWayDown", kRoomOdotusSali, layout::odotus_sali::kWayDown, kRoomPortaat},
        {"CaveStrip", kRoomLuola, layout::luola::kWayBack, kRoomOdotusSali},
        {"ArchiveEdge", kRoomArkisto, layout::arkisto::kWayBack, kRoomLuola},
    };
    return exits;
}

class ExitWalkTest : public RoomTest {
protected:
    bool standing() { return !game().walkTimer.enabled(); }

    void waitForTheFirstPass() {
        ASSERT_TRUE(waitFor([&] { return !game().spots.shown(s()).empty(); }, 5000)) << "the room's first pass";
    }

    // The floor span of the room's exit whose rectangle is `area`, as its last pass gave it.
    FloorSpan floorOf(const Rect& area) {
        waitForTheFirstPass();
        for (const PlacedSpot& spot : game().spots.shown(s())) {
            const Rect& r = spot.area;
            if (spot.exit && r.left == area.left && r.top == area.top && r.right == area.right && r.bottom == area.bottom)
                return spot.floor;
        }
        return {};
    }

    // Sends him to one walking limit with a right click and lets him stop there.
    void walkToLimit(bool right) {
        rightClick(right ? 799 : 0, 300);
        ASSERT_TRUE(waitFor([&] { return standing(); }, 20000));
    }

    // The hero in the last moment before the room became another: his walking point, and
    // whether his walk was over there by its own rule (within the arrival window of its
    // target, or at a walking limit).
    struct Leaving {
        bool left = false;
        int walkingPoint = 0;
        bool arrived = false;
    };
    Leaving runUntilTheRoomChanges(std::int64_t maxMs = 20000) {
        const int from = room();
        Leaving seen;
        for (std::int64_t waited = 0; waited < maxMs; waited += 10) {
            seen.walkingPoint = game().HeroWalkingPoint();
            seen.arrived = std::abs(seen.walkingPoint - s().WalkTargetX) <= kArrivalWindow ||
                           s().HeroX == s().WalkMinX || s().HeroX == s().WalkMaxX;
            runFor(10);
            if (room() != from) {
                seen.left = true;
                return seen;
            }
        }
        return seen;
    }
};

// ---- every walked exit: reached from both walking limits, taken where he stands ----

struct ExitFromSide {
    WalkedExit exit;
    bool fromRight;
    bool clickedRightEdge;
};

inline std::ostream& operator<<(std::ostream& os, const ExitFromSide& c) { return os << c.exit.name; }

std::vector<ExitFromSide> exitsFromBothSides() {
    std::vector<ExitFromSide> cases;
    for (const WalkedExit& exit : walkedExits()) {
        for (const bool fromRight : {false, true})
            for (const bool rightEdge : {false, true}) cases.push_back({exit, fromRight, rightEdge});
    }
    return cases;
}

class EveryWalkedExit : public ExitWalkTest, public ::testing::WithParamInterface<ExitFromSide> {};

// No exit lies where he can never stand: from either limit, clicked at either end, he walks
// to its floor span, and only there, standing, does the room change.
TEST_P(EveryWalkedExit, IsReachedFromEitherWalkingLimitAndTakenWhereHeStands) {
    const ExitFromSide& c = GetParam();
    startInRoom(c.exit.room, c.exit.setup);
    const FloorSpan floor = floorOf(c.exit.area);
    ASSERT_TRUE(floor.walked()) << "the room does not walk him to this exit";
    walkToLimit(c.fromRight);
    leftClick(c.clickedRightEdge ? c.exit.area.right - 1 : c.exit.area.left + 1, middleY(c.exit.area));
    const Leaving leaving = runUntilTheRoomChanges();
    ASSERT_TRUE(leaving.left) << "he never took the exit";
    EXPECT_EQ(room(), c.exit.leadsTo);
    EXPECT_TRUE(leaving.arrived) << "the room changed while he was still on his way";
    EXPECT_GE(leaving.walkingPoint, floor.left - kArrivalWindow);
    EXPECT_LE(leaving.walkingPoint, floor.right + kArrivalWindow);
}

INSTANTIATE_TEST_SUITE_P(ExitWalks, EveryWalkedExit, ::testing::ValuesIn(exitsFromBothSides()),
                         [](const ::testing::TestParamInfo<ExitFromSide>& info) {
                             return std::string(info.param.exit.name) + (info.param.fromRight ? "FromRight" : "FromLeft") +
                                    (info.param.clickedRightEdge ? "RightEnd" : "LeftEnd");
                         });

// The table above is every room's walked exits: none is left out of it.
class WalkedExitsOfRoom : public ExitWalkTest, public ::testing::WithParamInterface<int> {};

TEST_P(WalkedExitsOfRoom, AreAllInTheTable) {
    const int r = GetParam();
    startInRoom(r);
    waitForTheFirstPass();
    std::size_t walked = 0;
    for (const PlacedSpot& spot : game().spots.shown(s())) {
        if (!spot.exit || !spot.floor.walked()) continue;
        ++walked;
        EXPECT_TRUE(std::any_of(walkedExits().begin(), walkedExits().end(), [&](const WalkedExit& e) {
            return e.room == r && e.area.left == spot.area.left && e.area.top == spot.area.top &&
                   e.area.right == spot.area.right && e.area.bottom == spot.area.bottom;
        })) << spot.name.text;
    }
    EXPECT_EQ(walked, std::size_t(std::count_if(walkedExits().begin(), walkedExits().end(),
                                                [&](const WalkedExit& e) { return e.room == r; })));
}

INSTANTIATE_TEST_SUITE_P(ExitWalks, WalkedExitsOfRoom, ::testing::Range(0, kRoomCount));

// ---- one walk seen closely ----

using ExitWalk = ExitWalkTest;

TEST_F(ExitWalk, TheYardDoorWaitsUntilHeHasWalkedThereAndEntersAsBefore) {
    startInRoom(kRoomPiha);
    pressVerb(kKatso);
    const int startX = s().HeroX;
    leftClick(middleX(layout::piha::kStageDoor), 200);
    runFor(400);
    EXPECT_EQ(room(), kRoomPiha) << "the room changed before he got there";
    EXPECT_LT(s().HeroX, startX) << "he is walking left toward the door";
    EXPECT_EQ(s().HeroFacing, 1);
    EXPECT_EQ(s().ClickButton, 0);
    const Leaving leaving = runUntilTheRoomChanges();
    ASSERT_TRUE(leaving.left);
    EXPECT_NEAR(leaving.walkingPoint, layout::piha::kStageDoorFloor.right, kArrivalWindow) << "by the door";
    EXPECT_EQ(room(), kRoomBSEntertance);
    expectHeroPlaced(s(), layout::bs_entertance::kHero);
    runFor(1000);
    EXPECT_EQ(s().HeroX, layout::bs_entertance::kHero.x) << "no walk goes on in the new room";
}

TEST_F(ExitWalk, TheHouseStillRefusesUntilGrandmaIsGreetedButOnlyAtTheDoor) {
    startInRoom(kRoomPapanTalo);
    walkToLimit(true);
    leftClick(middleX(layout::papan_talo::kWayOut), 300);
    runFor(400);
    EXPECT_FALSE(saw("En varmasti lähde ennenkun oon jutellu mummon kans")) << "refused before he got there";
    ASSERT_TRUE(waitFor([&] { return status() == "En varmasti lähde ennenkun oon jutellu mummon kans"; }, 20000));
    EXPECT_TRUE(standing());
    EXPECT_EQ(room(), kRoomPapanTalo);
}

// ---- a change of mind ----

struct ChangeOfMind {
    std::string name;
    int button;
    int x, y;
    int roomAfter;
    std::string status = "";  // the line the new click gets, if any
};

inline std::ostream& operator<<(std::ostream& os, const ChangeOfMind& c) { return os << c.name; }

class ExitWalkChangeOfMind : public ExitWalkTest, public ::testing::WithParamInterface<ChangeOfMind> {};

// In the yard he sets off for the stage door; mid-walk the player clicks again.
TEST_P(ExitWalkChangeOfMind, ForgetsTheExitAndTheNewClickActsAsUsual) {
    const ChangeOfMind& c = GetParam();
    startInRoom(kRoomPiha);
    pressVerb(kKatso);
    leftClick(middleX(layout::piha::kStageDoor), 200);
    runFor(300);
    ASSERT_FALSE(standing());
    platform_->click(c.button, c.x, c.y);
    ASSERT_TRUE(waitFor([&] { return standing() || room() != kRoomPiha; }, 20000));
    runFor(3000);
    EXPECT_EQ(room(), c.roomAfter);
    if (!c.status.empty()) {
        EXPECT_EQ(status(), c.status);
    }
    EXPECT_TRUE(h().messageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ExitWalks, ExitWalkChangeOfMind,
    ::testing::Values(ChangeOfMind{"RightClickWalksElsewhere", kRightButton, 650, 300, kRoomPiha},
                      ChangeOfMind{"RightClickOnTheSameDoor", kRightButton, 420, 200, kRoomPiha},
                      ChangeOfMind{"LeftClickOnNothing", kLeftButton, 650, 100, kRoomPiha},
                      ChangeOfMind{"LeftClickOnTheDarkSpot", kLeftButton, 240, 300, kRoomPiha, "Siellä on pimeää..."},
                      ChangeOfMind{"LeftClickOnTheOtherExit", kLeftButton, 600, 480, kRoomKartta}),
    caseName<ChangeOfMind>);

TEST_F(ExitWalk, TheInventoryPressedMidWalkForgetsTheExit) {
    startInRoom(kRoomPiha);
    leftClick(middleX(layout::piha::kStageDoor), 200);
    runFor(300);
    pressTavarat();
    ASSERT_TRUE(waitFor([&] { return game().selvaButton.visible(); }, 2000));
    clickSelva();
    runFor(4000);
    EXPECT_EQ(room(), kRoomPiha);
    EXPECT_TRUE(standing());
}

// ---- saved and loaded during the walk ----

TEST_F(ExitWalk, ASaveMidWalkHoldsTheRoomAndWhereHeStandsAndLoadsBackIntoIt) {
    startInRoom(kRoomPiha);
    leftClick(middleX(layout::piha::kStageDoor), 200);
    runFor(400);
    queueAnswer(MsgAnswer::Yes);
    pressKey(kKeyF2);
    const std::string expected = formatSavedGame(s(), gameWorld());
    EXPECT_LT(s().HeroX, layout::piha::kHero.x) << "saved while still on his way";
    EXPECT_EQ(readSmallFile(programFolder_ / "savedgame.sav").value_or(""), expected);

    ASSERT_TRUE(waitFor([&] { return room() == kRoomBSEntertance; }, 20000)) << "the save stopped the walk";
    queueAnswer(MsgAnswer::Yes);
    pressKey(kKeyF3);
    runFor(300);
    EXPECT_EQ(room(), kRoomPiha);
    runFor(4000);
    EXPECT_EQ(room(), kRoomPiha) << "the loaded game went on to the door";
}

TEST_F(ExitWalk, ALoadMidWalkAbandonsTheWalk) {
    startInRoom(kRoomPiha);
    std::ofstream(programFolder_ / "savedgame.sav", std::ios::binary) << [] {
        GameState saved;
        saved.CurrentRoom = kRoomPiha;
        return formatSavedGame(saved, gameWorld());
    }();
    leftClick(middleX(layout::piha::kStageDoor), 200);
    runFor(300);
    queueAnswer(MsgAnswer::Yes);
    pressKey(kKeyF3);
    runFor(4000);
    EXPECT_EQ(room(), kRoomPiha);
    EXPECT_TRUE(standing());
}

// ---- exits taken at once ----

// What shows that an exit was taken: the room entered, a refusal shown or a clip played.
struct AtOnce {
    std::string name;
    int room;
    Rect area;
    SetUp setup;
    int roomAfter;
    std::string line = "";
    std::string clip = "";
};

inline std::ostream& operator<<(std::ostream& os, const AtOnce& c) { return os << c.name; }

class ExitTakenAtOnce : public ExitWalkTest, public ::testing::WithParamInterface<AtOnce> {
protected:
    bool taken(const AtOnce& c) {
        const auto& clips = cutScenesPlayed();
        if (!c.clip.empty()) return std::find(clips.begin(), clips.end(), c.clip) != clips.end();
        if (!c.line.empty()) return saw(c.line);
        return room() == c.roomAfter;
    }
};

// Each answers within a moment, before a single walk step would have been taken.
TEST_P(ExitTakenAtOnce, WithoutAWalk) {
    const AtOnce& c = GetParam();
    startInRoom(c.room, c.setup);
    const int heroX = s().HeroX;
    leftClick(middleX(c.area), middleY(c.area));
    ASSERT_TRUE(waitFor([&] { return taken(c); }, 50));
    if (room() == c.room) {
        EXPECT_EQ(s().HeroX, heroX) << "he did not walk";
    }
    EXPECT_TRUE(waitFor([&] { return room() == c.roomAfter; }, 120000));
    runFor(1000);
    EXPECT_EQ(room(), c.roomAfter);
}

INSTANTIATE_TEST_SUITE_P(
    ExitWalks, ExitTakenAtOnce,
    ::testing::Values(
        AtOnce{"MapToDentist", kRoomKartta, layout::kartta::kDentist, {}, kRoomHammasLekuri},
        AtOnce{"MapToAirport", kRoomKartta, layout::kartta::kAirport, {}, kRoomAirport},
        AtOnce{"CavePassageOffHisFloor", kRoomLuola, layout::luola::kPassage, [](GameState& s) { storyOf(s).CameraWatching = 0; },
               kRoomArkisto},
        AtOnce{"CavePassageRefused", kRoomLuola, layout::luola::kPassage, {}, kRoomLuola,
               "En mä voi mennä siitä kun toi kamera on tossa."},
        AtOnce{"PhotoBoothClip", kRoomPortaat, layout::portaat::kPhotoBooth, [](GameState& s) { storyOf(s).HasKolikko = 1; },
               kRoomPortaat, "", "PhotoDemo"},
        AtOnce{"GateClip", kRoomOdotusSali, layout::odotus_sali::kGate, [](GameState& s) { storyOf(s).SentToLibrary = 1; },
               kRoomLuola, "", "Airport"},
        AtOnce{"ArchiveDoorClip", kRoomArkisto, layout::arkisto::kArchiveDoor, [](GameState& s) { storyOf(s).NerdAwake = 0; },
               kRoomArkisto, "", "HaeCd"}),
    caseName<AtOnce>);

}  // namespace
}  // namespace kol::test
