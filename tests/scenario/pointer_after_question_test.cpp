// The pointer after a question drawn in the game's window: the moves made to answer it belong
// to the question, so once it is gone the game reads where the pointer is now, and a click
// that follows acts there, not at the spot the pointer was on when the question came. The
// name line over the picture never takes a click itself.
#include "engine/verb.h"
#include "platform/input_router.h"
#include "tests/scenario/room_steps.h"
#include "world/layout/hammas_lekuri.h"

namespace kol::test {
namespace {

using namespace layout::hammas_lekuri;

// Where the question's buttons are drawn: over the dentist's counter, where nothing answers.
constexpr int kCounterX = 400, kCounterY = 300;
constexpr int kDoorX = (kDoor.left + kDoor.right) / 2, kDoorY = (kDoor.top + kDoor.bottom) / 2;

struct QuestionCase {
    const char* name;
    int key;
    std::vector<MsgAnswer> clicked;  // the answers, each clicked over the counter
};

std::ostream& operator<<(std::ostream& os, const QuestionCase& c) { return os << c.name; }

class PointerAfterAQuestion : public RoomTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(PointerAfterAQuestion, AClickWithoutMovingActsWhereThePointerIsNow) {
    const QuestionCase& c = GetParam();
    startInRoom(kRoomHammasLekuri);
    pressVerb(kKatso);
    moveTo(kDoorX, kDoorY);
    runFor(300);
    ASSERT_EQ(InputRouter::shownCursor(game().form), Cursor::UpArrow) << "on the door out";
    for (MsgAnswer answer : c.clicked) h().queueClickedAnswer(answer, kCounterX, kCounterY);
    const std::size_t shown = h().messageBoxes().size();
    pressKey(c.key);
    runFor(300);
    ASSERT_EQ(h().messageBoxes().size(), shown + c.clicked.size());

    EXPECT_EQ(s().PointerX, kCounterX);
    EXPECT_EQ(s().PointerY, kCounterY);
    EXPECT_EQ(InputRouter::shownCursor(game().form), Cursor::Default);
    h().mouseDown(kLeftButton, kCounterX, kCounterY);
    h().mouseUp(kLeftButton, kCounterX, kCounterY);
    runFor(1000);
    EXPECT_EQ(room(), kRoomHammasLekuri) << "the click on the counter went out of the door";
}

INSTANTIATE_TEST_SUITE_P(
    Questions, PointerAfterAQuestion,
    ::testing::Values(QuestionCase{"SaveYesThenOk", kKeyF2, {MsgAnswer::Yes, MsgAnswer::Ok}},
                      QuestionCase{"LoadNo", kKeyF3, {MsgAnswer::No}},
                      QuestionCase{"QuitNo", kKeyEscape, {MsgAnswer::No}}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

using NameLineClicks = RoomTest;

// The line is never under the pointer, but it can be under a press the game has not seen
// the pointer go to: such a press is one on the room beneath.
TEST_F(NameLineClicks, APressOnItReachesTheRoomBeneath) {
    startInRoom(kRoomHammasLekuri);
    moveTo((kSandra.left + kSandra.right) / 2, kSandra.top + 5);
    runFor(300);
    const Label& line = game().pointerName;
    ASSERT_TRUE(line.showing());
    ASSERT_EQ(line.caption(), "nainen");
    const int x = line.formX() + line.width() / 2, y = line.formY() + line.height() / 2;
    const int heroX = s().HeroX;
    h().mouseDown(kRightButton, x, y);
    h().mouseUp(kRightButton, x, y);
    runFor(0);
    EXPECT_TRUE(game().walkTimer.enabled()) << "the right click walks the hero";
    EXPECT_EQ(s().WalkTargetX, x);
    ASSERT_TRUE(waitFor([&] { return !game().walkTimer.enabled(); }, 10000));
    EXPECT_LT(s().HeroX, heroX);
}

}  // namespace
}  // namespace kol::test
