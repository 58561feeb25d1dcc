#pragma once
// Steps the room tests share: using an item on a point, talking through a menu, and tables
// of item answers.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/verb.h"
#include "tests/support/game_fixture.h"
#include "world/items.h"

namespace kol::test {

// Gives the hero the item with this key.
inline void giveItem(GameState& s, const std::string& key) {
    for (const ItemRow& row : kItems) {
        if (row.key.text() == key && row.owned != nullptr) row.owned(s) = 1;
    }
}

inline constexpr const char* kPanelPrompt = "Valitse tavara hiiren vasemmalla napilla";

// A status text and how long it stayed, in ms: until the next status text, or for the last
// one until the scene was over.
struct Said {
    std::string text;
    std::int64_t ms;
    bool operator==(const Said&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Said& said) {
    return os << '"' << said.text << "\" for " << said.ms << " ms";
}

// The status text cleared at the end of a line or an exchange; what follows comes at once.
inline const Said kCleared{"", 0};

class RoomTest : public GameFixture {
protected:
    // Käytä on (x, y), then the item's cell once the panel is up ("" presses "SELVÄ").
    void useItemOn(int x, int y, const std::string& item) {
        pressVerb(kKayta);
        leftClick(x, y);
        ASSERT_TRUE(waitFor([&] { return game().selvaButton.visible(); }, 1000)) << "the panel did not open";
        if (item.empty()) {
            clickSelva();
        } else {
            clickItem(item);
        }
        runFor(300);
    }

    // Puhu on (x, y) opens the menu.
    void openTalk(int x, int y) {
        pressVerb(kPuhu);
        leftClick(x, y);
        ASSERT_TRUE(waitFor([&] { return game().TalkMenuShown(); }, 1000)) << "no dialogue menu";
    }

    // The status texts shown from the `from`th on, each with the time it stayed; the last
    // one stayed until `endMs`.
    std::vector<Said> saidSince(std::size_t from, std::int64_t endMs) const {
        std::vector<Said> said;
        for (std::size_t i = from; i < statusLines().size(); ++i) {
            const std::int64_t until = i + 1 < statusTimes().size() ? statusTimes()[i + 1] : endMs;
            said.push_back({statusLines()[i], until - statusTimes()[i]});
        }
        return said;
    }

    // Menu line n, then waits until its exchange is over: no choice pending and no line
    // speaking or just spoken (between two lines the speech timer is off too); returns every
    // status text shown meanwhile, with how long it stayed.
    std::vector<Said> choose(int line) {
        std::size_t from = statusLines().size();
        clickMenuLine(line);
        auto over = [&] { return s().TalkChoice == 0 && !game().speechTimer.enabled() && s().SpeechDone == 0; };
        EXPECT_TRUE(waitFor(over, 60000)) << "exchange " << line << " did not end";
        std::vector<Said> said = saidSince(from, h().nowMs());
        runFor(100);
        EXPECT_EQ(statusLines().size(), from + said.size()) << "a status text after the exchange";
        return said;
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

// One exchange of a conversation: who is asked, with what set-up, what is said and for how
// long, and whether the room goes on with the menu open.
struct Exchange {
    std::string name;
    int x, y;
    int line;
    std::vector<Said> spoken;  // every status text shown, with how long it stayed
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
