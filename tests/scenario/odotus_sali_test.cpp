// The waiting hall: the belt, the crowd and the guards' door, the two insults that throw the
// hero out, and the gate.
#include <algorithm>
#include <vector>

#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "world/layout/odotus_sali.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout::odotus_sali;

// Click points inside the belt, crowd, guards' door and gate hotspots; every test below uses them.
constexpr int kBeltX = 650, kBeltY = 250;
constexpr int kCrowdX = 150, kCrowdY = 80;
constexpr int kDoorX = 500, kDoorY = 120;
constexpr int kGateX = 700, kGateY = 120;
// The gate's answer while the hero has not yet been sent to the library. The test at 127 sets
// SentToLibrary to 1 to get past it.
constexpr const char* kAfraid = "En mä uskalla sinne mennä! Mullehan voi tapahtua vaikka mitä!";

class OdotusSaliLines : public VerbLineTest {};
TEST_P(OdotusSaliLines, AnswersTheClick) { expectLineIn(kRoomOdotusSali); }
// Besides the plain answers, the edge and no-verb cases pass std::nullopt and expect no line. A
// click on kCrowd.bottom lands outside the crowd, and so does a click made with no verb chosen.
INSTANTIATE_TEST_SUITE_P(
    WaitingHall, OdotusSaliLines,
    ::testing::Values(
        VerbLine{"TakeBelt", kOta, kBeltX, kBeltY, "Voi olla parempi etten mene varastamaan laukkuja."},
        VerbLine{"LookAtBelt", kKatso, kBeltX, kBeltY,
                 "Siinä on liukuhihna joka kuljettaa matkatavaroita. Se näyttä olevan epäkunnossa..."},
        VerbLine{"TalkToBelt", kPuhu, kBeltX, kBeltY, "Ei mun tarvi liukuhihnalle mitään sanoa."},
        VerbLine{"TakeCrowd", kOta, kCrowdX, kCrowdY, "Mä en harrasta massa kidnappauksia."},
        VerbLine{"LookAtCrowd", kKatso, kCrowdX, kCrowdY, "Siellä on paljon ihmisiä odottamassa."},
        VerbLine{"TakeGuardsDoor", kOta, kDoorX, kDoorY, "Parempi etten pölli vartioiden ovea."},
        VerbLine{"LookAtGuardsDoor", kKatso, kDoorX, kDoorY, "Se on vartioiden ovi."},
        VerbLine{"CrowdBottomEdgeIsOutside", kKatso, kCrowdX, kCrowd.bottom, std::nullopt},
        VerbLine{"NoVerbOnCrowd", kNoVerb, kCrowdX, kCrowdY, std::nullopt},
        VerbLine{"GateBeforeTheLibrary", kKatso, kGateX, kGateY, kAfraid}),
    caseName<VerbLine>);

class OdotusSaliExits : public ExitTest {};
TEST_P(OdotusSaliExits, LeadOnward) { expectExitFrom(kRoomOdotusSali); }
// The second case clicks one pixel in from the top-left corner of kWayDown, so the inner corner
// also leads to kRoomPortaat.
INSTANTIATE_TEST_SUITE_P(WaitingHall, OdotusSaliExits,
                         ::testing::Values(ExitCase{"WayDown", 750, 400, kRoomPortaat},
                                           ExitCase{"WayDownTopLeftCorner", kWayDown.left + 1, kWayDown.top + 1,
                                                    kRoomPortaat}),
                         caseName<ExitCase>);

class OdotusSaliItems : public ItemUseTest {};
TEST_P(OdotusSaliItems, AreRefused) { expectAnswerIn(kRoomOdotusSali); }
// Every carried item gets the same kDrawnRefusal. The empty key stands for SELVÄ with nothing
// picked, which is answered with kPanelPrompt instead.
INSTANTIATE_TEST_SUITE_P(WaitingHall, OdotusSaliItems,
                         ::testing::Values(ItemUse{"HeroOnBelt", kBeltX, kBeltY, "vempu", kDrawnRefusal},
                                           ItemUse{"CoffeeOnCrowd", kCrowdX, kCrowdY, "kahvi", kDrawnRefusal},
                                           ItemUse{"StoneOnGuardsDoor", kDoorX, kDoorY, "kivi", kDrawnRefusal},
                                           ItemUse{"SelvaOnBelt", kBeltX, kBeltY, "", kPanelPrompt}),
                         itemUseName);

// One insult scene. x and y are the PUHU click point, and lines are the status lines expected in
// order. thrownTo is the room the hero must end in, and clicksDuringScene is how many belt clicks
// are sent while the scene runs.
struct Insult {
    std::string name;
    int x, y;
    std::vector<std::string> lines;
    int thrownTo;
    int clicksDuringScene;
};
// Lets gtest print a parameter by its name.
std::ostream& operator<<(std::ostream& os, const Insult& c) { return os << c.name; }

class OdotusSaliInsults : public RoomTest, public ::testing::WithParamInterface<Insult> {};

TEST_P(OdotusSaliInsults, ThrowTheHeroOut) {
    const Insult& c = GetParam();
    startInRoom(kRoomOdotusSali);
    pressVerb(kPuhu);
    // The status count before the click marks where the scene's own lines begin, so earlier lines
    // are left out of the comparison.
    std::size_t from = statusLines().size();
    leftClick(c.x, c.y);
    // Each extra click comes after 200 of runFor's units. The guards' case sends two, and its line
    // list must still match exactly.
    for (int i = 0; i < c.clicksDuringScene; ++i) {
        runFor(200);
        leftClick(kBeltX, kBeltY);
    }
    ASSERT_TRUE(waitFor([&] { return room() == c.thrownTo; }, 20000));
    // The size_t offset is cast to ptrdiff_t for the iterator arithmetic.
    std::vector<std::string> shown(statusLines().begin() + static_cast<std::ptrdiff_t>(from), statusLines().end());
    std::vector<std::string> expected = c.lines;
    // The scene must end with an empty status line after its last spoken line.
    expected.push_back("");
    EXPECT_EQ(shown, expected);
    // Leaving through the scene must also reset the talk choice to 0.
    EXPECT_EQ(s().TalkChoice, 0);
}

// The parameter's name becomes the test name, so each Insult name must be unique and usable as an
// identifier.
INSTANTIATE_TEST_SUITE_P(
    WaitingHall, OdotusSaliInsults,
    ::testing::Values(Insult{"Crowd",
                             kCrowdX,
                             kCrowdY,
                             {"Sinä: HEI TE KAIKKI DORKAT SIELLÄ! HAISTAKAA MUN PYLLYÄ!",
                              "Ihmiset: NYT JUMALAUTA SÄ LÄHET VETÄÄN!!!!"},
                             kRoomPortaat,
                             0},
                      Insult{"GuardsCutShort",
                             kDoorX,
                             kDoorY,
                             {"Sinä: HEI VARTJIAT! HAISTAKAA PASKA!", "Vartijat: NYT SÄ LÄHET VETÄÄN! JUMALAUTA!"},
                             kRoomAirport,
                             2}),
    [](const ::testing::TestParamInfo<Insult>& info) { return info.param.name; });

class OdotusSaliTest : public RoomCaseTest {};

TEST_F(OdotusSaliTest, EntryPlacesTheHeroAndHidesTheFirstSprite) {
    // Sprite 1 is made visible before entry, so the check at 111 shows that entering the room
    // hides it.
    startInRoom(kRoomOdotusSali, [](GameState& s) { s.SpriteVisible[1] = 1; });
    EXPECT_EQ(room(), kRoomOdotusSali);
    expectHeroPlaced(s(), kHero);
    EXPECT_EQ(s().SpriteVisible[1], 0);
}

TEST_F(OdotusSaliTest, GateRefusesEveryClickBeforeTheLibrary) {
    startInRoom(kRoomOdotusSali);
    // Käytä's prompt comes between, so the second answer is a change of the status text too.
    for (int i = 0; i < 2; ++i) {
        pressVerb(kKayta);
        leftClick(kGateX, kGateY);
        runFor(300);
    }
    // Both clicks must give kAfraid, so the line appears exactly twice. The room stays the same
    // and no cut scene plays.
    EXPECT_EQ(std::count(statusLines().begin(), statusLines().end(), kAfraid), 2);
    EXPECT_EQ(room(), kRoomOdotusSali);
    EXPECT_TRUE(cutScenesPlayed().empty());
}

TEST_F(OdotusSaliTest, GatePlaysTheAirportClipOnTheWayToTheCave) {
    startInRoom(kRoomOdotusSali, [](GameState& s) { storyOf(s).SentToLibrary = 1; });
    moveTo(kGateX, kGateY);
    // Once SentToLibrary is set, the gate shows the up-arrow cursor before it is clicked.
    EXPECT_EQ(game().form.cursor(), Cursor::UpArrow);
    leftClick(kGateX, kGateY);
    // The long wait leaves time for the "Airport" clip before the hero reaches kRoomLuola. The
    // clip must be the only cut scene played.
    ASSERT_TRUE(waitFor([&] { return room() == kRoomLuola; }, 60000));
    EXPECT_EQ(cutScenesPlayed(), std::vector<std::string>{"Airport"});
}

TEST_F(OdotusSaliTest, RightClickOnTheCrowdIsNoHotspotClick) {
    startInRoom(kRoomOdotusSali);
    pressVerb(kPuhu);
    // With PUHU chosen, a right click on the crowd must not start the insult. The 3000 run gives
    // the scene time to show if it had started.
    rightClick(kCrowdX, kCrowdY);
    runFor(3000);
    EXPECT_EQ(room(), kRoomOdotusSali);
    EXPECT_FALSE(saw("Sinä: HEI TE KAIKKI DORKAT SIELLÄ! HAISTAKAA MUN PYLLYÄ!"));
}

}  // namespace
}  // namespace kol::test
