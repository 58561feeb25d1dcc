// Where the name line goes beside the pointer, what it says, and the marks Space shows.
#include <gtest/gtest.h>

#include "engine/spot_feedback.h"
#include "platform/sdl/form_painter.h"

namespace kol {
namespace {

// The plate of "KATSO mummo" at 12 pt is about this size.
constexpr int kWidth = 794, kHeight = 572, kLineWidth = 112, kLineHeight = 24;

// A pointer position and the top left corner expected for the name line.
struct PlaceCase {
    int x, y;
    int expectLeft, expectTop;
};

class NamePlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(NamePlace, TheLineStaysInTheWindowAndNeverCoversThePointer) {
    const PlaceCase& c = GetParam();
    // From the cases: the line is centred on the pointer (400 − 112/2 = 344) with its bottom 6 px
    // above it (300 − 24 − 6 = 270). If that top would fall under 2 (30 − 30 = 0), the line goes
    // 22 px below the pointer instead (30 + 22 = 52). Horizontally it is clamped 2 px inside each
    // edge (790 gives 794 − 112 − 2 = 680).
    const LinePlace at = pointerNamePlace(c.x, c.y, kLineWidth, kLineHeight, kWidth, kHeight);
    EXPECT_EQ(at.x, c.expectLeft);
    EXPECT_EQ(at.y, c.expectTop);
    // The pointer's pixel is tested against the line's half-open rectangle.
    const bool covers = c.x >= at.x && c.x < at.x + kLineWidth && c.y >= at.y && c.y < at.y + kLineHeight;
    EXPECT_FALSE(covers);
    EXPECT_GE(at.x, 0);
    EXPECT_LE(at.x + kLineWidth, kWidth);
    EXPECT_GE(at.y, 0);
    EXPECT_LE(at.y + kLineHeight, kHeight);
}

INSTANTIATE_TEST_SUITE_P(Pointers, NamePlace,
                         ::testing::Values(PlaceCase{400, 300, 344, 270},  // centred above
                                           PlaceCase{400, 30, 344, 52},    // near the top: below the arrow
                                           PlaceCase{400, 32, 344, 2},     // just room above
                                           PlaceCase{0, 0, 2, 22},         // the top left corner
                                           PlaceCase{5, 300, 2, 270},      // the left edge
                                           PlaceCase{790, 300, 680, 270},  // the right edge
                                           PlaceCase{790, 570, 680, 540}));

// A hotspot's text is the verb, a space and the name, or just the name when the verb is empty. An
// exit shows only its name, whatever the verb. A spot with no name gives empty text.
TEST(NameText, AHotspotTakesTheVerbAndAnExitOnlyItsName) {
    // The spot rectangle is given as left, top, right, bottom; the marks later compare it with
    // width and height.
    const PlacedSpot grandma{{0, 0, 10, 10}, {"mummo"}, false};
    const PlacedSpot door{{0, 0, 10, 10}, {"kartalle"}, true};
    const PlacedSpot nameless{{0, 0, 10, 10}, {}, false};
    EXPECT_EQ(pointerNameText(grandma, "KATSO"), "KATSO mummo");
    EXPECT_EQ(pointerNameText(grandma, ""), "mummo");
    EXPECT_EQ(pointerNameText(door, "KATSO"), "kartalle");
    EXPECT_EQ(pointerNameText(nameless, "KATSO"), "");
}

// Ways out are outlined in a style of their own.
TEST(SpotMarks, OneMarkPerSpotAndASharedNameOnlyOnTheLargest) {
    // Both exits are named "ylös". The first covers 90 × 120 = 10800 px and the second 90 × 140 =
    // 12600 px. So only the second keeps the name and the first gets an empty one. The non-exit
    // gets the Spot style.
    const std::vector<PlacedSpot> spots = {
        {{0, 0, 90, 120}, {"ylös"}, true},
        {{90, 50, 180, 190}, {"ylös"}, true},  // the largest flight
        {{200, 200, 260, 260}, {"miehet"}, false},
    };
    const std::vector<FormMark> marks = spotMarks(spots);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0], (FormMark{0, 0, 90, 120, "", MarkStyle::Exit}));
    // Corners 90,50 to 180,190 become x 90, y 50, width 90, height 140.
    EXPECT_EQ(marks[1], (FormMark{90, 50, 90, 140, "ylös", MarkStyle::Exit}));
    EXPECT_EQ(marks[2], (FormMark{200, 200, 60, 60, "miehet", MarkStyle::Spot}));
}

// ---- where a mark's name goes ----

constexpr int kTextWidth = 60, kTextHeight = 17;
// The plate is the measured text with kNamePlatePadding added on every side.
constexpr int kPlateWidth = kTextWidth + 2 * kNamePlatePadding, kPlateHeight = kTextHeight + 2 * kNamePlatePadding;

// The first member labels the test instance; the others give the mark and the plate corner
// expected for it.
struct PlateCase {
    const char* what;
    FormMark mark;
    int expectLeft, expectTop;
};

class MarkNamePlate : public ::testing::TestWithParam<PlateCase> {};

TEST_P(MarkNamePlate, SitsAtTheTopOfItsOutlineInsideTheFrame) {
    const PlateCase& c = GetParam();
    // The plate is centred over the outline: in WiderThanTheName, (794 − plate width) / 2 = 364.
    // It is then clamped 2 px inside the frame's left and right edges.
    const ScreenRect plate = markNamePlate(c.mark, kTextWidth, kTextHeight, kWidth, kHeight);
    EXPECT_EQ(plate, (ScreenRect{c.expectLeft, c.expectTop, kPlateWidth, kPlateHeight}));
    EXPECT_GE(plate.x, 0);
    EXPECT_GE(plate.y, 0);
    EXPECT_LE(plate.x + plate.width, kWidth);
    EXPECT_LE(plate.y + plate.height, kHeight);
    // Touching the outline's top edge from above, or just inside it: never lower down.
    EXPECT_LE(plate.y, c.mark.y + 4);
    // Together with the check above, this allows the plate's bottom to touch the outline's top
    // exactly but never to leave a gap above it.
    EXPECT_GE(plate.y + plate.height, c.mark.y);
}

// Vertically the plate sits just above the outline while its top can stay at 2 or more.
// JustRoomAbove puts the outline's top at plate height + 2 and gets a plate top of 2. One pixel
// less fails that test, so the plate moves inside the outline, 4 px below its top: kPlateHeight +
// 1 + 4, or 0 + 4 at the frame's top edge.
INSTANTIATE_TEST_SUITE_P(
    Marks, MarkNamePlate,
    ::testing::Values(PlateCase{"RoomAbove", {100, 200, 80, 150, "mummo"}, 107, 200 - kPlateHeight},
                      PlateCase{"JustRoomAbove", {300, kPlateHeight + 2, 100, 200, "ovi"}, 317, 2},
                      PlateCase{"OnePixelShort", {300, kPlateHeight + 1, 100, 200, "ovi"}, 317, kPlateHeight + 5},
                      PlateCase{"AtTheTopEdge", {300, 0, 100, 200, "ovi"}, 317, 4},
                      PlateCase{"NarrowAtTheLeftEdge", {0, 100, 20, 50, "ovi"}, 2, 100 - kPlateHeight},
                      PlateCase{"NarrowAtTheRightEdge", {780, 100, 14, 50, "ovi"}, kWidth - kPlateWidth - 2,
                                100 - kPlateHeight},
                      PlateCase{"WiderThanTheName", {0, 400, 794, 172, "lattia"}, 364, 400 - kPlateHeight}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kol
