// The name line under things that cover the room: a question, the help, the dialogue menu and
// the panel hide it (the panel names only its own things), and it names again once they are
// gone. "SELVÄ" stays as it was under a question asked over the panel.
#include "engine/verb.h"
#include "tests/scenario/room_steps.h"
#include "world/layout/papan_talo.h"

namespace kol::test {
namespace {

using namespace layout::papan_talo;

constexpr Point kGrandmaMiddle{(kGrandma.left + kGrandma.right) / 2, (kGrandma.top + kGrandma.bottom) / 2};
// The hero's own cell in the panel.
constexpr Point kHeroIcon{278, 195};

// What the player saw while a question or the help was up.
struct SeenUnderOverlay {
    int overlays = 0;
    bool nameLine = false;
    bool selva = false;
    std::string selvaCaption;
};

class ModalNameLine : public RoomTest {
protected:
    std::string shownName() { return game().pointerName.showing() ? game().pointerName.caption() : ""; }
    void watchOverlays() {
        h().whileOverlayShown = [this] {
            seen.overlays += 1;
            seen.nameLine = seen.nameLine || game().pointerName.showing();
            seen.selva = game().selvaButton.showing() && game().selvaShadow.showing();
            seen.selvaCaption = game().selvaButton.caption();
        };
    }
    // KATSO with the pointer resting on grandma: her name shows.
    void restOnGrandma() {
        startInRoom(kRoomPapanTalo);
        ASSERT_TRUE(waitFor([&] { return !game().spots.shown(s()).empty(); }, 5000)) << "the room's first pass";
        pressVerb(kKatso);
        moveTo(kGrandmaMiddle.x, kGrandmaMiddle.y);
        ASSERT_EQ(shownName(), "KATSO mummo");
        watchOverlays();
    }
    SeenUnderOverlay seen;
};

struct QuestionCase {
    const char* name;
    int key;
    std::vector<MsgAnswer> answers;
    int boxes;
};

std::ostream& operator<<(std::ostream& os, const QuestionCase& c) { return os << c.name; }

class NameLineUnderAQuestion : public ModalNameLine, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(NameLineUnderAQuestion, IsHiddenWhileItShowsAndNamesAgainAfter) {
    const QuestionCase& c = GetParam();
    restOnGrandma();
    for (MsgAnswer answer : c.answers) queueAnswer(answer);
    pressKey(c.key);
    runFor(300);
    EXPECT_EQ(seen.overlays, c.boxes);
    EXPECT_FALSE(seen.nameLine) << "the name line over the question";
    EXPECT_EQ(shownName(), "KATSO mummo") << "the pointer has not moved: the same name again";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NameLineUnderAQuestion,
    ::testing::Values(QuestionCase{"SaveAnsweredYes", kKeyF2, {MsgAnswer::Yes, MsgAnswer::Ok}, 2},
                      QuestionCase{"LoadAnsweredNo", kKeyF3, {MsgAnswer::No}, 1},
                      QuestionCase{"QuitAnsweredNo", kKeyEscape, {MsgAnswer::No}, 1}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

TEST_F(ModalNameLine, TheHelpHidesIt) {
    restOnGrandma();
    clickLabel(game().helpButton);
    EXPECT_EQ(seen.overlays, 1);
    EXPECT_FALSE(seen.nameLine);
}

// The menu and the panel open under a pointer that rests where it was clicked: the name goes
// at once, without waiting for a move.
TEST_F(ModalNameLine, TheMenuAndThePanelHideItWhereThePointerRests) {
    restOnGrandma();
    pressVerb(kPuhu);
    leftClick(kGrandmaMiddle.x, kGrandmaMiddle.y);
    ASSERT_TRUE(waitFor([&] { return game().TalkMenuShown(); }, 5000));
    EXPECT_EQ(shownName(), "") << "under the dialogue menu";
    clickMenuLine(4);
    ASSERT_TRUE(waitFor([&] { return !game().TalkMenuShown(); }, 5000));

    pressVerb(kKayta);
    moveTo(kGrandmaMiddle.x, kGrandmaMiddle.y);
    ASSERT_EQ(shownName(), "KÄYTÄ mummo");
    leftClick(kGrandmaMiddle.x, kGrandmaMiddle.y);
    ASSERT_TRUE(waitFor([&] { return s().InventoryOpen == 1; }, 5000));
    EXPECT_EQ(shownName(), "") << "under the panel";
    ASSERT_TRUE(waitFor([&] { return game().selvaButton.showing(); }, 1000));
    clickSelva();
    ASSERT_TRUE(waitFor([&] { return s().InventoryOpen == 0; }, 5000));
    moveTo(kGrandmaMiddle.x, kGrandmaMiddle.y);
    EXPECT_EQ(shownName(), "KÄYTÄ mummo") << "the room is named again";
}

TEST_F(ModalNameLine, SelvaKeepsItsLabelUnderAQuestionOverThePanel) {
    restOnGrandma();
    pressVerb(kKayta);
    leftClick(kGrandmaMiddle.x, kGrandmaMiddle.y);
    ASSERT_TRUE(waitFor([&] { return game().selvaButton.showing(); }, 1000)) << "the panel with SELVÄ";
    moveTo(kHeroIcon.x, kHeroIcon.y);
    ASSERT_EQ(shownName(), "Vempu");
    queueAnswer(MsgAnswer::No);
    pressKey(kKeyF2);
    runFor(300);
    EXPECT_EQ(seen.overlays, 1);
    EXPECT_FALSE(seen.nameLine) << "the item's name over the question";
    EXPECT_TRUE(seen.selva) << "SELVÄ under the question";
    EXPECT_EQ(seen.selvaCaption, "SELVÄ");
    EXPECT_EQ(s().InventoryOpen, 1) << "the panel waits on";
    EXPECT_TRUE(game().selvaButton.showing());
    EXPECT_EQ(shownName(), "Vempu");
}

}  // namespace
}  // namespace kol::test
