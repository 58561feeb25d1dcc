// Esc, F2 and F3 in the running game: No changes nothing, Esc with Yes goes to the credits, a
// failed save or load says so and changes nothing, a load enters the saved room (the map by night with the bar hidden; the band's room, where the
// CD ends the game).
#include <fstream>

#include "engine/save_game.h"
#include "engine/verb.h"
#include "tests/scenario/room_steps.h"
#include "tests/support/file_size_limit.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

// The three confirmation questions, for Esc, F2 and F3 in that order.
constexpr const char* kSaveQuestion = "Haluatko varmasti tallentaa pelitilanteen?";
constexpr const char* kLoadQuestion = "Haluatko varmasti ladata pelitilanteen?";
constexpr const char* kQuitQuestion = "Haluatko varmasti lopettaa pelaamisen?";

class SaveKeys : public RoomTest {
protected:
    // The file F2 writes and F3 reads, in the test's program folder; the failure messages below
    // name it.
    std::filesystem::path saveFile() { return programFolder_ / "savedgame.sav"; }

    // A saved game written as F2 writes it, from a game in `room` changed by `setup`.
    void writeSave(int room, const std::function<void(GameState&)>& setup) {
        // Only the room and what `setup` changes differ from a new GameState; the stream is binary
        // so the file holds exactly what formatSavedGame returns.
        GameState saved;
        saved.CurrentRoom = room;
        setup(saved);
        std::ofstream(saveFile(), std::ios::binary) << formatSavedGame(saved, gameWorld());
    }

    // A file that cannot be read gives the fallback, so the byte comparisons still run.
    std::string fileBytes() { return readSmallFile(saveFile()).value_or(""); }

    void loadWithYes() {
        // The answer is queued before the key so it is waiting when the question comes.
        queueAnswer(MsgAnswer::Yes);
        pressKey(kKeyF3);
        runFor(300);
    }
};

TEST_F(SaveKeys, AnsweringNoChangesNothing) {
    const struct {
        const char* name;
        int key;
        const char* question;
    } cases[] = {{"Esc", kKeyEscape, kQuitQuestion}, {"F2", kKeyF2, kSaveQuestion}, {"F3", kKeyF3, kLoadQuestion}};
    // A save exists, so F3 answered No has something it could load and F2 answered No has a file
    // it could overwrite.
    writeSave(kRoomArkisto, [](GameState& s) { storyOf(s).HasCd = 1; });
    const std::string bytesBefore = fileBytes();
    startInRoom(kRoomPapanTalo);
    runFor(500);
    const SavedValues before = collectSavedValues(s(), gameWorld());
    // Each key answered No must add exactly one box with its question and leave the game state,
    // the save file, the room and the program as they were.
    for (const auto& c : cases) {
        const std::size_t shown = h().messageBoxes().size();
        queueAnswer(MsgAnswer::No);
        pressKey(c.key);
        runFor(500);
        ASSERT_EQ(h().messageBoxes().size(), shown + 1) << c.name;
        EXPECT_EQ(h().messageBoxes().back().text, c.question) << c.name;
        EXPECT_EQ(collectSavedValues(s(), gameWorld()), before) << c.name;
        EXPECT_EQ(fileBytes(), bytesBefore) << c.name;
        EXPECT_EQ(room(), kRoomPapanTalo) << c.name;
        EXPECT_TRUE(cutScenesPlayed().empty()) << c.name;
        EXPECT_FALSE(h().finished()) << c.name;
    }
}

TEST_F(SaveKeys, EscWithYesStopsTheMusicShowsTheCreditsAndAKeyEndsTheProgram) {
    startInRoom(kRoomPapanTalo);
    queueAnswer(MsgAnswer::Yes);
    pressKey(kKeyEscape);
    EXPECT_EQ(cutScenesPlayed(), std::vector<std::string>{"CreditsDemo"});
    const std::vector<std::string> music = h().musicLog();
    ASSERT_GE(music.size(), 2u);
    // The last two music calls must be stop, then close.
    EXPECT_EQ((std::vector<std::string>{music.end() - 2, music.end()}), (std::vector<std::string>{"stop", "close"}));
    EXPECT_FALSE(h().finished()) << "the credits wait for a key";
    pressKey(kKeySpace);
    EXPECT_TRUE(h().finished());
    EXPECT_FALSE(h().failure());
}

TEST_F(SaveKeys, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldOne) {
    writeSave(kRoomArkisto, [](GameState& s) { storyOf(s).HasCd = 1; });
    const std::string old = fileBytes();
    startInRoom(kRoomPapanTalo);
    queueAnswer(MsgAnswer::Yes);
    {
        // The 5-byte size limit is scoped to this block around the F2 press.
        const FileSizeLimit diskFull(5);  // the new file cannot be written whole, for root too
        ASSERT_TRUE(diskFull.set());
        pressKey(kKeyF2);
    }
    EXPECT_EQ(boxTexts(h()), (std::vector<std::string>{
                              kSaveQuestion, "Pelitilannetta ei voitu tallentaa: tiedostoon savedgame.sav ei voi kirjoittaa."}));
    // The old save must survive the failed write byte for byte.
    EXPECT_EQ(fileBytes(), old);
    EXPECT_EQ(room(), kRoomPapanTalo);
}

TEST_F(SaveKeys, LoadingWithNothingSavedSaysSoAndTheRoomGoesOn) {
    startInRoom(kRoomPapanTalo);
    const SavedValues before = collectSavedValues(s(), gameWorld());
    loadWithYes();
    EXPECT_EQ(boxTexts(h()), (std::vector<std::string>{
                              kLoadQuestion, "Ei voi avata tiedostoa savedgame.sav\n\rKoska peliä ei ole tallennettu."}));
    EXPECT_EQ(collectSavedValues(s(), gameWorld()), before);
    // After the failed load the room still answers: Katso on the figure at 600,360 gives its line.
    pressVerb(kKatso);
    leftClick(600, 360);
    EXPECT_TRUE(waitFor([&] { return saw("No hyi helvate! Se on mun paapa, vaik se näyttääki joulupukilt."); }));
}

TEST_F(SaveKeys, ANightSaveLoadsIntoTheMapByNightWithTheBarHidden) {
    // The game expects DayTime 0 for this night save; the load must keep it, keep the CD and hide
    // the verb bar.
    writeSave(kRoomKartta, [](GameState& s) {
        s.DayTime = 0;
        storyOf(s).HasCd = 1;
        storyOf(s).NerdAwake = 0;
    });
    startInRoom(kRoomPapanTalo);
    ASSERT_TRUE(game().verbBar.visible());
    loadWithYes();
    EXPECT_EQ(boxTexts(h()), (std::vector<std::string>{kLoadQuestion, "Pelitilanne ladattu."}));
    EXPECT_EQ(room(), kRoomKartta);
    EXPECT_EQ(s().DayTime, 0);
    EXPECT_EQ(storyOf(s()).HasCd, 1);
    EXPECT_FALSE(game().verbBar.visible()) << "the bar";
    // Where the two map pictures differ, the window shows the night one.
    Surface day, night;
    ASSERT_TRUE(h().loadPicture(day, "background\\kartta.bmp"));
    ASSERT_TRUE(h().loadPicture(night, "background\\yökartta.bmp"));
    int differing = 0;
    // Samples 13 columns by 11 rows, 143 points. Wherever the day and night pictures differ, the
    // shown pixel must be the night one, and more than 50 such points must turn up so the check is
    // not empty.
    for (int y = 10; y < 560; y += 50) {
        for (int x = 10; x < 790; x += 60) {
            if (day.at(x, y) == night.at(x, y)) continue;
            ++differing;
            EXPECT_EQ(shownPixel(x, y), night.at(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(differing, 50);
}

TEST_F(SaveKeys, TheCdFromALoadedGameEndsTheGameThroughTheClosingClipAndTheCredits) {
    writeSave(kRoomBackStage, [](GameState& s) {
        storyOf(s).HasCd = 1;
        s.DayTime = 0;
        storyOf(s).TalkedToGrandma = 1;
    });
    startInRoom(kRoomPapanTalo);
    loadWithYes();
    ASSERT_EQ(room(), kRoomBackStage);
    ASSERT_EQ(storyOf(s()).HasCd, 1);
    useItemOn(600, 350, "cd");
    EXPECT_EQ(cutScenesPlayed(), (std::vector<std::string>{"LoppuDemo"}));
    EXPECT_EQ(s().GameRunning, 0);
    const std::vector<std::string> music = h().musicLog();
    EXPECT_NE(std::find(music.begin(), music.end(), "file musics\\loppu.wav"), music.end());
    // The closing steps may take one or two key presses; pressing stops as soon as the program has
    // finished.
    for (int press = 0; press < 2 && !h().finished(); ++press) pressKey(kKeySpace);
    EXPECT_TRUE(h().finished());
    EXPECT_FALSE(h().failure());
}

}  // namespace
}  // namespace kol::test
