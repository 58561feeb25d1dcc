#pragma once
// Table-driven checks of a room: with a verb chosen, a left click on a point shows a line (or
// none) and leaves the hero in the room; a click on an exit, under the up-arrow pointer,
// leads to another room.
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

#include "tests/scenario/room_steps.h"
#include "tests/support/game_fixture.h"
#include "engine/geometry.h"

namespace kol::test {

using SetUp = std::function<void(GameState&)>;

// A new game's verb: none chosen yet.
constexpr int kNoVerb = 0;

struct VerbLine {
    std::string name;
    int verb;  // a Verb, or kNoVerb
    int x, y;
    std::optional<std::string> line;  // nullopt: the click shows nothing
    SetUp setup = {};
};

struct ExitCase {
    std::string name;
    int x, y;
    int room;
    SetUp setup = {};
};

inline std::ostream& operator<<(std::ostream& os, const VerbLine& c) { return os << c.name; }
inline std::ostream& operator<<(std::ostream& os, const ExitCase& c) { return os << c.name; }

// Names parameterised cases after their `name` field.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class VerbLineTest : public GameFixture, public ::testing::WithParamInterface<VerbLine> {
protected:
    void expectLineIn(int room) {
        const VerbLine& c = GetParam();
        startInRoom(room, c.setup);
        if (c.verb != kNoVerb) pressVerb(c.verb);
        std::string before = status();
        std::size_t shownBefore = statusLines().size();
        leftClick(c.x, c.y);
        runFor(300);
        if (c.line) {
            EXPECT_EQ(status(), *c.line);
        } else {
            EXPECT_EQ(status(), before);
            EXPECT_EQ(statusLines().size(), shownBefore);
        }
        EXPECT_EQ(this->room(), room);
    }
};

class ExitTest : public GameFixture, public ::testing::WithParamInterface<ExitCase> {
protected:
    void expectExitFrom(int room) {
        const ExitCase& c = GetParam();
        startInRoom(room, c.setup);
        moveTo(c.x, c.y);
        EXPECT_EQ(game().form.cursor(), Cursor::UpArrow);
        leftClick(c.x, c.y);
        EXPECT_TRUE(waitFor([&] { return this->room() == c.room; }, 60000));
    }
};

// Where the room's entry puts the hero and how far he may walk.
inline void expectHeroPlaced(const GameState& s, const HeroStart& start) {
    EXPECT_EQ(s.HeroX, start.x);
    EXPECT_EQ(s.HeroY, start.y);
    EXPECT_EQ(s.WalkMinX, start.walkMinX);
    EXPECT_EQ(s.WalkMaxX, start.walkMaxX);
    EXPECT_EQ(s.HeroVisible, 1);
}

struct PointerAt {
    int x, y;
    Cursor cursor;
};

class RoomCaseTest : public RoomTest {
protected:
    // Moves the pointer to each point in turn and checks its shape there.
    void expectPointers(std::initializer_list<PointerAt> points) {
        for (const PointerAt& p : points) {
            moveTo(p.x, p.y);
            EXPECT_EQ(game().form.cursor(), p.cursor) << "at " << p.x << "," << p.y;
        }
    }
};

}  // namespace kol::test
