#pragma once
// Steps the room tests share: using an item on a point, talking through a menu, and tables
// of item answers.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/items.h"
#include "tests/support/game_fixture.h"

namespace kol::test {

// Gives the hero the item with this key.
inline void giveItem(GameState& s, const std::string& key) {
    for (const ItemRow& row : kItems) {
        if (row.key == key && row.owned != nullptr) s.*row.owned = 1;
    }
}

inline constexpr const char* kPanelPrompt = "Valitse tavara hiiren vasemmalla napilla";

class RoomTest : public GameFixture {
protected:
    // Where the room's set-up put the hero, and how far he may walk.
    void expectHeroPlace(int x, int y, int walkMinX, int walkMaxX) {
        EXPECT_EQ(s().HeroX, x);
        EXPECT_EQ(s().HeroY, y);
        EXPECT_EQ(s().WalkMinX, walkMinX);
        EXPECT_EQ(s().WalkMaxX, walkMaxX);
        EXPECT_EQ(s().HeroVisible, 1);
    }

    // Käytä on (x, y), then the item's cell once the panel is up ("" presses "SELVÄ").
    void useItemOn(int x, int y, const std::string& item) {
        pressVerb(3);
        leftClick(x, y);
        ASSERT_TRUE(waitFor([&] { return game().Label7.visible(); }, 1000)) << "the panel did not open";
        if (item.empty()) {
            clickSelva();
        } else {
            clickItem(item);
        }
        runFor(300);
    }

    // Puhu on (x, y) opens the menu.
    void openTalk(int x, int y) {
        pressVerb(4);
        leftClick(x, y);
        ASSERT_TRUE(waitFor([&] { return game().TalkMenuShown(); }, 1000)) << "no dialogue menu";
    }

    // Menu line n, then waits until its exchange is over: no choice pending and no line
    // speaking or just spoken (between two lines the speech timer is off too); returns every
    // status text shown meanwhile.
    std::vector<std::string> choose(int line) {
        std::size_t from = statusLines().size();
        clickMenuLine(line);
        auto over = [&] { return s().TalkChoice == 0 && !game().PuhuT.enabled() && s().SpeechDone == 0; };
        EXPECT_TRUE(waitFor(over, 60000)) << "exchange " << line << " did not end";
        runFor(100);
        return {statusLines().begin() + static_cast<std::ptrdiff_t>(from), statusLines().end()};
    }
};

// Käytä with an item (given to the hero first; "" presses "SELVÄ") on a point.
struct ItemUse {
    std::string name;
    int x, y;
    std::string item;
    std::string line;  // the status text afterwards
    std::function<void(GameState&)> check = {};
};

inline std::ostream& operator<<(std::ostream& os, const ItemUse& c) { return os << c.name; }
inline std::string itemUseName(const ::testing::TestParamInfo<ItemUse>& info) { return info.param.name; }

// The random refusal that every item-use test draws: the second of the four lines.
inline constexpr double kRefusalDraw = 0.3;
inline constexpr const char* kDrawnRefusal = "Joo ja mä oon englannin kuningatar!";

class ItemUseTest : public RoomTest, public ::testing::WithParamInterface<ItemUse> {
protected:
    void expectAnswerIn(int room) {
        const ItemUse& c = GetParam();
        randomSequence({kRefusalDraw});
        startInRoom(room, [&](GameState& s) { giveItem(s, c.item); });
        useItemOn(c.x, c.y, c.item);
        EXPECT_EQ(status(), c.line);
        EXPECT_EQ(s().InventoryOpen, 0);
        EXPECT_EQ(this->room(), room);
        if (c.check) c.check(s());
    }
};

// One exchange of a conversation: who is asked, with what set-up, what is said, and
// whether the room goes on with the menu open.
struct Exchange {
    std::string name;
    int x, y;
    int line;
    std::vector<std::string> spoken;
    std::function<void(GameState&)> setup = {};
    std::function<void(GameState&)> check = {};
    int roomAfter = -1;  // -1: the room stays and so does the menu
};

inline std::ostream& operator<<(std::ostream& os, const Exchange& c) { return os << c.name; }
inline std::string exchangeName(const ::testing::TestParamInfo<Exchange>& info) { return info.param.name; }

class ExchangeTest : public RoomTest, public ::testing::WithParamInterface<Exchange> {
protected:
    void expectExchangeIn(int room) {
        const Exchange& c = GetParam();
        startInRoom(room, c.setup);
        openTalk(c.x, c.y);
        EXPECT_EQ(choose(c.line), c.spoken);
        EXPECT_EQ(this->room(), c.roomAfter < 0 ? room : c.roomAfter);
        EXPECT_EQ(game().TalkMenuShown(), c.roomAfter < 0);
        if (c.check) c.check(s());
    }
};

}  // namespace kol::test
