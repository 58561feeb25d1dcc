// The town map: destinations under the pointer, the closed house, day and night, no bar.
#include "tests/scenario/room_cases.h"
#include "tests/support/test_media.h"
#include "world/layout/kartta.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout::kartta;

// One map click: the pointer position, the SentToLibrary flag set before entry, and the room
// expected afterwards.
struct Destination {
    std::string name;
    int x, y;
    int sentToLibrary;
    int room;  // kRoomKartta: the click leads nowhere
};

std::ostream& operator<<(std::ostream& os, const Destination& c) { return os << c.name; }

class KarttaDestinations : public GameFixture, public ::testing::WithParamInterface<Destination> {};

// The verb bar is hidden on the map. The cursor shows the up arrow only over a real destination,
// and the bar comes back only if the click left the map. ClickButton must be back at 0 in either
// case, so no click is left waiting.
TEST_P(KarttaDestinations, ClickUnderThePointerEntersTheRoom) {
    const Destination& c = GetParam();
    startInRoom(kRoomKartta, [&](GameState& s) { storyOf(s).SentToLibrary = c.sentToLibrary; });
    EXPECT_FALSE(game().verbBar.visible());
    moveTo(c.x, c.y);
    EXPECT_EQ(game().form.cursor(), c.room == kRoomKartta ? Cursor::Default : Cursor::UpArrow);
    leftClick(c.x, c.y);
    runFor(300);
    EXPECT_EQ(room(), c.room);
    EXPECT_EQ(game().verbBar.visible(), c.room != kRoomKartta);
    EXPECT_EQ(s().ClickButton, 0);
}

// Once SentToLibrary is 1, the house point leads nowhere while the dentist still opens. A click
// exactly at kHouse.left or at kAirport.top counts as outside the area.
INSTANTIATE_TEST_SUITE_P(Map, KarttaDestinations,
                         ::testing::Values(Destination{"House", 470, 340, 0, kRoomPapanTalo},
                                           Destination{"Dentist", 320, 250, 0, kRoomHammasLekuri},
                                           Destination{"Yard", 450, 500, 0, kRoomPiha},
                                           Destination{"Airport", 100, 200, 0, kRoomAirport},
                                           Destination{"DentistAfterLibrary", 320, 250, 1, kRoomHammasLekuri},
                                           Destination{"HouseClosedAfterLibrary", 470, 340, 1, kRoomKartta},
                                           Destination{"HouseLeftEdgeIsOutside", kHouse.left, 340, 0, kRoomKartta},
                                           Destination{"AirportTopEdgeIsOutside", 100, kAirport.top, 0, kRoomKartta},
                                           Destination{"Nowhere", 700, 100, 0, kRoomKartta}),
                         caseName<Destination>);

class KarttaTest : public GameFixture {};

// The setup makes sprites 1 and 4 visible so that the test can see the map's entry hide them,
// together with the hero, and set its instruction text in the status line.
TEST_F(KarttaTest, MapHidesTheHeroAndTheSprites) {
    startInRoom(kRoomKartta, [](GameState& s) {
        s.SpriteVisible[1] = 1;
        s.SpriteVisible[4] = 1;
    });
    EXPECT_EQ(s().HeroVisible, 0);
    EXPECT_EQ(s().SpriteVisible[1], 0);
    EXPECT_EQ(s().SpriteVisible[4], 0);
    EXPECT_EQ(status(), "Oikealla napilla liikutaan ja vasemmalla valitan toiminto ja kohde.");
}

class KarttaPicture : public GameFixture, public ::testing::WithParamInterface<int> {};

// The test writes two solid 800x600 pictures in different colours under the names the map loads.
// The centre pixel (400,300) then shows which one was chosen: DayTime 1 gives kartta.bmp and 0
// gives yökartta.bmp.
TEST_P(KarttaPicture, DayTimeChoosesThePicture) {
    const Pixel kDay = rgb(0, 160, 0), kNight = rgb(0, 0, 90);
    const int dayTime = GetParam();
    useTestMedia();
    writeSolidBmp(programFolder_ / "background" / "kartta.bmp", 800, 600, kDay);
    writeSolidBmp(programFolder_ / "background" / "yökartta.bmp", 800, 600, kNight);
    startInRoom(kRoomKartta, [&](GameState& s) { s.DayTime = dayTime; });
    runFor(300);
    EXPECT_EQ(shownPixel(400, 300), dayTime == 1 ? kDay : kNight);
}

INSTANTIATE_TEST_SUITE_P(Map, KarttaPicture, ::testing::Values(1, 0));

// A click at 700,100, the Nowhere point, must be dropped at once. Otherwise moving onto the
// dentist at 320,250 could still act on it and enter the room.
TEST_F(KarttaTest, ClickOutsideIsForgottenBeforeThePointerReachesADestination) {
    startInRoom(kRoomKartta);
    leftClick(700, 100);
    moveTo(320, 250);
    runFor(300);
    EXPECT_EQ(room(), kRoomKartta);
    EXPECT_EQ(s().ClickButton, 0);
}

}  // namespace
}  // namespace kol::test
