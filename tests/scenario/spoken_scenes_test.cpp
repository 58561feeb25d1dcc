// Spoken scenes outside the dialogue menus' exchanges: the men's gossip on the stairs, the
// insults that get the hero thrown out of the waiting hall, and grandpa's new teeth. Each line
// stays for its own time.
#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "tests/scenario/room_steps.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

// Points clicked in each room: the first three start their scene straight away with Puhu, and
// grandpa's opens his menu.
constexpr int kMenX = 450, kMenY = 200;           // the stairs
constexpr int kCrowdX = 150, kCrowdY = 80;        // the waiting hall
constexpr int kGuardsDoorX = 500, kGuardsDoorY = 120;
constexpr int kGrandpaX = 600, kGrandpaY = 360;   // grandpa's house

struct Scene {
    std::string name;
    int room;
    int x, y;
    int menuLine;  // 0: Puhu on the point starts the scene; n: line n of the menu it opens
    // Lines expected in order, each with its duration. The scenes that end by leaving the room end
    // with kCleared; the teeth scenes do not.
    std::vector<Said> said;
    std::function<bool(const GameState&)> over;  // holds once the last line was shown
    SetUp setup = {};
};

std::ostream& operator<<(std::ostream& os, const Scene& c) { return os << c.name; }

class SpokenScene : public RoomTest, public ::testing::WithParamInterface<Scene> {};

TEST_P(SpokenScene, ShowsEachLineForItsTime) {
    const Scene& c = GetParam();
    startInRoom(c.room, c.setup);
    // The menu is opened before counting, so the status text of opening it is left out of the
    // comparison.
    if (c.menuLine > 0) openTalk(c.x, c.y);
    std::size_t from = statusLines().size();
    if (c.menuLine > 0) {
        clickMenuLine(c.menuLine);
    } else {
        pressVerb(kPuhu);
        // Counted again after the verb is pressed, so the verb's own prompt in the bar is not
        // taken as part of the scene.
        from = statusLines().size();
        leftClick(c.x, c.y);
    }
    // The scene's own condition is not enough: the speech timer must also have stopped and
    // SpeechDone be 0, so the last line's time has fully run out before the lines are compared.
    auto over = [&] { return c.over(s()) && !game().speechTimer.enabled() && s().SpeechDone == 0; };
    ASSERT_TRUE(waitFor(over, 60000)) << "the scene did not end";
    // saidSince compares both the text and the time each line stayed, from the counted start up to
    // now.
    EXPECT_EQ(saidSince(from, h().nowMs()), c.said);
}

bool heardPlayback(const GameState& s) { return storyOf(s).HeardPlayback == 1; }
bool inStairs(const GameState& s) { return s.CurrentRoom == kRoomPortaat; }
bool inAirport(const GameState& s) { return s.CurrentRoom == kRoomAirport; }
bool sentToLibrary(const GameState& s) { return storyOf(s).SentToLibrary == 1; }

// Shared by both teeth cases, which must begin with these two lines.
const Said kNewTeeth{"Sinä: Mulla on sulle uudet hampaat.", 2000};
const Said kGoToLibrary{"Pappa: Kuules Vempu! Joskus oli sellaista kun heavy! Meneppäs kirjastoon ottamaan selvää!",
                        4500};

void teethForGrandpa(GameState& s, int hasKahvi) {
    storyOf(s).TalkedToGrandma = 1;
    storyOf(s).HasHampaat = 1;
    storyOf(s).HasKahvi = hasKahvi;
    storyOf(s).NerdAwake = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SpokenScene,
    ::testing::Values(
        Scene{"StairsGossip",
              kRoomPortaat,
              kMenX,
              kMenY,
              0,
              {{"Toinen mies: Hei arvaa mitä mä kuulin?", 2500},
               {"Ensimmäinen mies: No mitä?", 1800},
               {"Toinen mies: No se korvike bändin keikka soitetaan playbackinä!", 4000},
               kCleared},
              heardPlayback},
        Scene{"CrowdInsult",
              kRoomOdotusSali,
              kCrowdX,
              kCrowdY,
              0,
              {{"Sinä: HEI TE KAIKKI DORKAT SIELLÄ! HAISTAKAA MUN PYLLYÄ!", 3000},
               {"Ihmiset: NYT JUMALAUTA SÄ LÄHET VETÄÄN!!!!", 2500},
               kCleared},
              inStairs},
        Scene{"GuardsInsult",
              kRoomOdotusSali,
              kGuardsDoorX,
              kGuardsDoorY,
              0,
              {{"Sinä: HEI VARTJIAT! HAISTAKAA PASKA!", 3000}, {"Vartijat: NYT SÄ LÄHET VETÄÄN! JUMALAUTA!", 2500}, kCleared},
              inAirport},
        Scene{"TeethForGrandpa", kRoomPapanTalo, kGrandpaX, kGrandpaY, 1, {kNewTeeth, kGoToLibrary}, sentToLibrary,
              [](GameState& s) { teethForGrandpa(s, 1); }},
        Scene{"TeethForGrandpaAndCoffeeFromGrandma",
              kRoomPapanTalo,
              kGrandpaX,
              kGrandpaY,
              1,
              {kNewTeeth, kGoToLibrary, {"Mummo: No mitäpäs tässä. Otappas tästä kupillinen kuumaa kahvia.", 3700}},
              sentToLibrary,
              [](GameState& s) { teethForGrandpa(s, 0); }}),
    caseName<Scene>);

}  // namespace
}  // namespace kol::test
