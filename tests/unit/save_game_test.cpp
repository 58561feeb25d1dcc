// The saved game's exact bytes and the reader on the files the writer makes and on broken ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/save_game.h"
#include "world/story.h"
#include "world/world.h"

namespace kol {
namespace {

constexpr int kRooms = 11;  // the game's world: rooms 0 to 10

// A game saved in Grandpa's house at (70, 230) in daylight, before leaving it.
GameState grandpasHouse() {
    // Room 1, daytime, the hero at (70, 230), sprites 1 and 2 shown and four story flags set.
    // Sprite slot 3 is never assigned, so its line is written empty.
    GameState s;
    s.CurrentRoom = 1;
    s.DayTime = 1;
    s.HeroX = 70;
    s.HeroY = 230;
    s.SpriteVisible[1] = 1;
    s.SpriteVisible[2] = 1;
    storyOf(s).HasPurkka = 1;
    storyOf(s).CameraWatching = 1;
    storyOf(s).KiviOnFloor = 1;
    storyOf(s).NerdAwake = 1;
    return s;
}

// Splits on CR LF only. Text left after the last CR LF fails the final check, and an empty text
// gives no lines and passes.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

TEST(SavedGameFormat, LaysOutThirtyOneLinesExactly) {
    GameState s = grandpasHouse();
    auto lines = linesOf(formatSavedGame(s, gameWorld()));
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], " 1 ");
    EXPECT_EQ(lines[1], " 1 ");
    EXPECT_EQ(lines[2], " 70  230 ");
    EXPECT_EQ(lines[3], " 1 ");
    EXPECT_EQ(lines[5], "") << "sprite slot 3 was never given a value";
    EXPECT_EQ(lines[16], " 1 ") << "HasPurkka";
    EXPECT_EQ(lines[23], " 1 ") << "KiviOnFloor";
    EXPECT_EQ(lines[30], " 0 ") << "TalkedToGrandma";
}

TEST(SavedGameFormat, WritesNegativeNumbersAndAnAssignedSlotThree) {
    GameState s = grandpasHouse();
    s.HeroX = -20;
    s.setSprite3Visible(0);
    s.ReservedB = 700;
    auto lines = linesOf(formatSavedGame(s, gameWorld()));
    EXPECT_EQ(lines[2], "-20  230 ");
    EXPECT_EQ(lines[5], " 0 ");
    EXPECT_EQ(lines[28], " 700 ");
}

// The loaded state must format to the same bytes, which covers the slot-3 assigned flag and the
// reserved fields as well as the story flags.
TEST(SavedGameFormat, RoundTripGivesTheSameFileAndTheSameFlags) {
    GameState s = grandpasHouse();
    s.setSprite3Visible(1);
    storyOf(s).HasOikeaPassi = 1;
    storyOf(s).TastedDecaf = 1;
    s.ReservedA = 5;
    std::string file = formatSavedGame(s, gameWorld());
    auto values = parseSavedGame(file, kRooms);
    ASSERT_TRUE(values);
    GameState loaded;
    applySavedValues(loaded, *values, gameWorld());
    EXPECT_EQ(formatSavedGame(loaded, gameWorld()), file);
    EXPECT_EQ(storyOf(loaded).HasOikeaPassi, 1);
    EXPECT_EQ(storyOf(loaded).TastedDecaf, 1);
    EXPECT_EQ(loaded.ReservedA, 5);
}

// Each of the story's values, set alone, changes one line of its own and reads back alone.
TEST(SavedGameFormat, EveryStoryValueHasALineOfItsOwn) {
    // A default state's file is the baseline that each single-flag file is compared against line
    // by line.
    const std::vector<std::string> blank = linesOf(formatSavedGame(GameState{}, gameWorld()));
    std::vector<int> linesTaken;
    for (const NamedStoryValue& value : kStorySaveOrder) {
        SCOPED_TRACE(std::string(value.name));
        GameState s;
        // The pointer to member sets just this one story field to 1 and leaves every other at its
        // default.
        storyOf(s).*value.field = 1;
        const std::string file = formatSavedGame(s, gameWorld());
        const std::vector<std::string> lines = linesOf(file);
        ASSERT_EQ(lines.size(), blank.size());
        std::vector<int> changed;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] != blank[i]) changed.push_back(int(i));
        }
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(std::count(linesTaken.begin(), linesTaken.end(), changed[0]), 0);
        linesTaken.push_back(changed[0]);

        const auto values = parseSavedGame(file, kRooms);
        ASSERT_TRUE(values);
        GameState loaded;
        applySavedValues(loaded, *values, gameWorld());
        Story expected;
        expected.*value.field = 1;
        // After reading back, only the field that was set is 1; every other story value matches a
        // default Story.
        for (const NamedStoryValue& other : kStorySaveOrder) {
            EXPECT_EQ(storyOf(loaded).*other.field, expected.*other.field) << other.name;
        }
    }
}

TEST(SavedGameReader, ReadsAnEmptyLineSixAsZeroAndMarksSlotThreeGiven) {
    GameState s = grandpasHouse();
    s.SpriteVisible[3] = 1;  // not "assigned": the writer leaves line 6 empty
    auto values = parseSavedGame(formatSavedGame(s, gameWorld()), kRooms);
    ASSERT_TRUE(values);
    GameState loaded;
    applySavedValues(loaded, *values, gameWorld());
    EXPECT_EQ(loaded.SpriteVisible[3], 0);
    EXPECT_EQ(loaded.SpriteVisible[4], 0);
    EXPECT_EQ(loaded.ObjectVisible[1], 0);
    EXPECT_TRUE(loaded.Sprite3VisibleAssigned);
    EXPECT_EQ(storyOf(loaded).TalkedToGrandma, 0);
}

// One variant of the hero's line: the text to put there, whether the reader must accept the file,
// and the X and Y it must then read.
struct ReaderCase {
    const char* name;
    std::string line3;  // what stands on line 3
    bool accepted;
    int heroX, heroY;
};

class SavedGameLineThree : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(SavedGameLineThree, TakesBlanksCommasAndRejectsNonNumbers) {
    std::string file = formatSavedGame(grandpasHouse(), gameWorld());
    // " 70  230 " is the hero's line without its CR LF, 9 characters long, so only the line's
    // content is replaced.
    std::size_t start = file.find(" 70  230 ");
    file.replace(start, 9, GetParam().line3);
    auto values = parseSavedGame(file, kRooms);
    ASSERT_EQ(values.has_value(), GetParam().accepted) << GetParam().name;
    if (values) {
        EXPECT_EQ((*values)[2], GetParam().heroX);
        EXPECT_EQ((*values)[3], GetParam().heroY);
        // Value 31 is the last value in the file. Reading it as 0 shows that the edited line still
        // yielded exactly two values and shifted nothing after it.
        EXPECT_EQ((*values)[31], 0) << "every value after line 3 still in place";
    }
}

// The reader accepts a comma or extra blanks between the two numbers. It refuses a letter O in
// place of a zero, a decimal, 32768 (one past the 16-bit signed range) and a negative X. 799 by
// 499 is the largest position accepted; the next test shows 800 and 500 refused.
INSTANTIATE_TEST_SUITE_P(Cases, SavedGameLineThree,
                         ::testing::Values(ReaderCase{"writer", " 70  230 ", true, 70, 230},
                                           ReaderCase{"comma", "70,230", true, 70, 230},
                                           ReaderCase{"comma and blanks", "  70 ,   230   ", true, 70, 230},
                                           ReaderCase{"negative, off the play area", "-40 230", false, 0, 0},
                                           ReaderCase{"not a number", " 7O  230 ", false, 0, 0},
                                           ReaderCase{"decimal", " 70.5  230 ", false, 0, 0},
                                           ReaderCase{"too big for 16 bits", " 32768  230 ", false, 0, 0},
                                           ReaderCase{"largest on the play area", " 799  499 ", true, 799, 499}));

// Only what the game itself can write is taken: a room 0 to 10, the hero on the play area,
// flags 0 or 1; the reserved fields take any 16-bit number and are written back as read.
TEST(SavedGameReader, RefusesValuesTheGameNeverWrites) {
    const struct {
        const char* what;
        int index;  // in file order, line 3 holding two
        int value;
        bool accepted;
    } cases[] = {
        {"room 10", 0, 10, true},         {"room 11", 0, 11, false},        {"room -1", 0, -1, false},
        {"night", 1, 0, true},            {"day 2", 1, 2, false},           {"hero x 800", 2, 800, false},
        {"hero y 500", 3, 500, false},    {"hero y -1", 3, -1, false},      {"sprite 2 shown twice", 5, 2, false},
        {"object 5 at -1", 12, -1, false}, {"a pass owned 2", 14, 2, false}, {"talked to grandma 7", 31, 7, false},
        {"reserved A negative", 20, -32768, true}, {"reserved B 700", 29, 700, true},
    };
    // Each case starts from the values the writer would save, changes one of them, writes a file
    // through a fresh state and parses it back. Accepted files must give back the exact values
    // vector, so the reserved fields survive unchanged.
    for (const auto& c : cases) {
        SavedValues values = collectSavedValues(grandpasHouse(), gameWorld());
        values[std::size_t(c.index)] = c.value;
        GameState written;
        applySavedValues(written, values, gameWorld());
        const auto read = parseSavedGame(formatSavedGame(written, gameWorld()), kRooms);
        EXPECT_EQ(read.has_value(), c.accepted) << c.what;
        if (read) {
            EXPECT_EQ(*read, values) << c.what;
        }
    }
}

// The room's range is the world's: a room number below the count the reader is given.
TEST(SavedGameReader, TakesRoomNumbersBelowTheWorldsRoomCount) {
    // A room is accepted only when it is below the count the reader is given: with 4 rooms, room 3
    // passes and room 4 fails.
    const struct {
        int roomCount, room;
        bool accepted;
    } cases[] = {{1, 0, true}, {1, 1, false}, {4, 3, true}, {4, 4, false}, {12, 11, true}, {12, 12, false}};
    for (const auto& c : cases) {
        GameState s = grandpasHouse();
        s.CurrentRoom = c.room;
        EXPECT_EQ(parseSavedGame(formatSavedGame(s, gameWorld()), c.roomCount).has_value(), c.accepted)
            << "room " << c.room << " of " << c.roomCount;
    }
}

TEST(SavedGameReader, RejectsShortAndEmptyFiles) {
    std::string file = formatSavedGame(grandpasHouse(), gameWorld());
    EXPECT_FALSE(parseSavedGame("", kRooms));
    EXPECT_FALSE(parseSavedGame(file.substr(0, file.size() / 2), kRooms));
    // The last line is " 0 ", so rfind lands on its start and the cut leaves 30 complete lines.
    std::string withoutLastLine = file.substr(0, file.rfind(" 0 \r\n"));
    EXPECT_FALSE(parseSavedGame(withoutLastLine, kRooms));
}

// The reader takes the values as a stream and stops after the last one: what follows is never
// read, line ends may be CR LF, CR or LF, and text after a value inside the file is the next
// value (and not a number).
struct WholeFileCase {
    const char* name;
    std::function<std::string(std::string)> edit;  // of the file the writer makes
    bool accepted;
};

std::ostream& operator<<(std::ostream& os, const WholeFileCase& c) { return os << c.name; }

// Searching resumes after the inserted text, so replacing "\r\n" with "\r" never rescans what it
// just wrote.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string replaceLastLine(const std::string& file, const std::string& line) {
    // Starting the search at size - 3 skips the file's final CR LF, so start lands on the first
    // character of the last line. This assumes the file ends with CR LF.
    const std::size_t start = file.rfind("\r\n", file.size() - 3) + 2;
    return file.substr(0, start) + line;
}

class SavedGameWholeFile : public ::testing::TestWithParam<WholeFileCase> {};

TEST_P(SavedGameWholeFile, ReadsTheValuesAsAStream) {
    const GameState saved = grandpasHouse();  // line 6 written empty
    const auto values = parseSavedGame(GetParam().edit(formatSavedGame(saved, gameWorld())), kRooms);
    ASSERT_EQ(values.has_value(), GetParam().accepted);
    if (values) {
        EXPECT_EQ(*values, collectSavedValues(saved, gameWorld()));
    }
}

// Anything after the 31st value is ignored, including extra lines, text on the last line and a
// missing final line end, and CR or LF alone also end lines. Text after the first value becomes
// the next value and is refused. A leading empty line shifts every value one line later, and that
// file is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGameWholeFile,
    ::testing::Values(
        WholeFileCase{"ExtraValuesOnA32ndLine", [](std::string f) { return f + " 7  8 \r\n"; }, true},
        WholeFileCase{"SeveralExtraLines", [](std::string f) { return f + " 1 \r\n\r\n 0 \r\n"; }, true},
        WholeFileCase{"TrailingTextAfterTheLastLine", [](std::string f) { return f + "loppu ei ole luku"; }, true},
        WholeFileCase{"TrailingTextOnTheLastLine", [](std::string f) { return replaceLastLine(f, " 0 loppu\r\n"); },
                      true},
        WholeFileCase{"LastLineWithoutItsEnd", [](std::string f) { return f.substr(0, f.size() - 2); }, true},
        WholeFileCase{"LinesEndedByCrAlone", [](std::string f) { return replaceAll(f, "\r\n", "\r"); }, true},
        WholeFileCase{"LinesEndedByLfAlone", [](std::string f) { return replaceAll(f, "\r\n", "\n"); }, true},
        WholeFileCase{"TextAfterAValueInsideTheFile",
                      [](std::string f) { return f.replace(0, 5, " 1 x\r\n"); }, false},
        WholeFileCase{"AnEmptyLineTooMany", [](std::string f) { return "\r\n" + f; }, false}),
    [](const ::testing::TestParamInfo<WholeFileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kol
