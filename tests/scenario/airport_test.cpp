// The airport hall: a passage with two exits and nothing that answers a verb.
#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "world/layout/airport.h"
#include "world/rooms.h"

namespace kol::test {
namespace {

using namespace layout::airport;

// Each case clicks one point and expects the hero to leave for the named room. The corner case
// clicks at kStairs.left + 1, kStairs.top + 1, so one pixel in from both edges already counts as
// the stairs.
class AirportExits : public ExitTest {};
TEST_P(AirportExits, LeadOnward) { expectExitFrom(kRoomAirport); }
INSTANTIATE_TEST_SUITE_P(Airport, AirportExits,
                         ::testing::Values(ExitCase{"Stairs", 300, 300, kRoomPortaat},
                                           ExitCase{"StairsTopLeftCorner", kStairs.left + 1, kStairs.top + 1,
                                                    kRoomPortaat},
                                           ExitCase{"BottomStrip", 400, 480, kRoomKartta}),
                         caseName<ExitCase>);

// Clicks outside the exits, with any verb, do nothing in this room.
class AirportLines : public VerbLineTest {};
// Every case expects no line at all. The edge cases sit exactly on kStairs.left and kWayToMap.top,
// so these edges themselves lie outside the exits, while one pixel inward (the corner case above)
// is inside.
TEST_P(AirportLines, ShowNothing) { expectLineIn(kRoomAirport); }
INSTANTIATE_TEST_SUITE_P(Airport, AirportLines,
                         ::testing::Values(VerbLine{"LookOnFloor", kKatso, 600, 300, std::nullopt},
                                           VerbLine{"TalkOnFloor", kPuhu, 600, 300, std::nullopt},
                                           VerbLine{"StairsLeftEdge", kKatso, kStairs.left, 300, std::nullopt},
                                           VerbLine{"StripTopEdge", kKatso, 400, kWayToMap.top, std::nullopt}),
                         caseName<VerbLine>);

class AirportTest : public RoomCaseTest {};

// The set-up marks sprite 1 and object 2 visible first. The zeros checked afterwards therefore
// come from the room entry, not from a fresh state.
TEST_F(AirportTest, EntryPlacesTheHeroAndHidesTheFirstSprite) {
    startInRoom(kRoomAirport, [](GameState& s) {
        s.SpriteVisible[1] = 1;
        s.ObjectVisible[2] = 1;
    });
    EXPECT_EQ(room(), kRoomAirport);
    expectHeroPlaced(s(), kHero);
    EXPECT_EQ(s().SpriteVisible[1], 0);
    EXPECT_EQ(s().ObjectVisible[2], 0);
}

// kStairs.right at y 300 shows the default pointer, so the stairs' right edge is outside them as
// well.
TEST_F(AirportTest, PointerIsUpArrowOnlyOverTheExits) {
    startInRoom(kRoomAirport);
    expectPointers({{300, 300, Cursor::UpArrow},
                    {600, 300, Cursor::Default},
                    {400, 480, Cursor::UpArrow},
                    {kStairs.right, 300, Cursor::Default}});
}

// A click on the floor leaves nothing pending for a later hover. After the pointer moves onto the
// stairs and 300 ms pass, the hero is still in the airport.
TEST_F(AirportTest, ClickOutsideTheExitsIsDroppedBeforeThePointerMovesOntoOne) {
    startInRoom(kRoomAirport);
    leftClick(600, 300);
    runFor(100);
    moveTo(300, 300);
    runFor(300);
    EXPECT_EQ(room(), kRoomAirport);
}

}  // namespace
}  // namespace kol::test
