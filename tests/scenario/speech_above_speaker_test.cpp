// Lines shown above whoever says them, besides the status text: each room's speakers, the
// hero's descriptions and refusals, the line's own time, prompts kept in the bar, the setting
// that keeps everything in the bar; and the dialogue menu's lines lit under the pointer and
// wrapped inside the window.
#include <cstdlib>
#include <optional>

#include "engine/verb.h"
#include "platform/sdl/form_painter.h"
#include "tests/scenario/engine_fixture.h"
#include "tests/scenario/room_cases.h"
#include "tests/scenario/room_steps.h"
#include "world/layout/bs_entertance.h"
#include "world/layout/hammas_lekuri.h"
#include "world/layout/odotus_sali.h"
#include "world/layout/papan_talo.h"
#include "world/layout/portaat.h"
#include "world/rooms.h"

namespace kol::test {
namespace {

// expectAbove fails any bubble whose bottom edge passes this height, so a bubble that reaches into
// the bar is caught.
constexpr int kPlayAreaHeight = 500;  // the bar starts here
// Hero lines are told apart from characters' lines by this colour alone: a case with no speaker
// rectangle expects exactly it, and any other case expects some other colour.
constexpr Color kHeroColor = kWhite;

// Integer midpoint that rounds down on odd sums: left 100 and right 201 give 150. The tests both
// click here and check the bubble against it.
Point middleOf(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Where the hero's figure lies in his 320-pixel block.
Rect heroFigure(const GameState& s) { return {s.HeroX, s.HeroY, s.HeroX + Game::kHeroFigureReach, s.HeroY + 270}; }

// The bubble is wholly inside the play area and stands over the speaker: its middle across
// the speaker's drawing, its bottom near the top of it (never far below, never far above).
void expectAbove(const Label& bubble, const Rect& speaker) {
    // Right and bottom are one past the last pixel, so a bubble that ends exactly on the window
    // edge still passes the width check.
    const int left = bubble.formX(), top = bubble.formY(), right = left + bubble.width(),
              bottom = top + bubble.height();
    EXPECT_GE(left, 0);
    EXPECT_GE(top, 0);
    EXPECT_LE(right, Game::kClientWidth);
    EXPECT_LE(bottom, kPlayAreaHeight);
    // The bubble's horizontal middle must fall inside the speaker's span, with both edges allowed.
    EXPECT_GE((left + right) / 2, speaker.left);
    EXPECT_LE((left + right) / 2, speaker.right);
    // Together with the next check, this lets the bottom sit from 70 above to 45 below the
    // speaker's top. For a speaker whose top is 200, any bottom from 130 to 245 passes.
    EXPECT_LE(bottom, speaker.top + 45) << "the bubble covers the speaker";
    EXPECT_GE(bottom, speaker.top - 70) << "the bubble floats far above the speaker";
}

// ---- who says what, room by room ----

struct Speech {
    // Used for the parameterised test's name through caseName and the stream operator.
    std::string name;
    int room;
    Point talkTo;  // Puhu on this point
    int menuLine;  // 0: Puhu starts the scene; n: line n of the menu it opens
    // The full status text to wait for, including any speaker prefix such as "Mummo: ". The
    // Grandma and Sandra cases show that the bubble's caption drops that prefix.
    std::string line;
    std::string words;            // what the bubble shows
    std::optional<Rect> speaker;  // where the speaker is drawn; none: the hero
    // Adjusts the game state before the room starts; empty when the room's default state is
    // enough.
    SetUp setup = {};
};

// Prints only the case name, so test output names the case instead of dumping the struct.
std::ostream& operator<<(std::ostream& os, const Speech& c) { return os << c.name; }

// Adds the room helpers to gtest's parameter interface, so each Speech below runs as its own test.
class SpeechAboveSpeaker : public RoomTest, public ::testing::WithParamInterface<Speech> {};

TEST_P(SpeechAboveSpeaker, ShowsTheLineAboveWhoSaysItInTheirColour) {
    const Speech& c = GetParam();
    // The setup runs as part of entering the room, so story flags hold before the first frame.
    startInRoom(c.room, c.setup);
    // Puhu is chosen on both paths; with menuLine 0 the click itself starts the scene, otherwise
    // the click opens the menu.
    pressVerb(kPuhu);
    if (c.menuLine > 0) {
        openTalk(c.talkTo.x, c.talkTo.y);
        clickMenuLine(c.menuLine);
    } else {
        leftClick(c.talkTo.x, c.talkTo.y);
    }
    // A hero line and its reply share the same click, so each case waits for its own line to
    // become the status text rather than taking the first one shown.
    ASSERT_TRUE(waitFor([&] { return status() == c.line; }, 20000)) << "the line was never said";
    const Label& bubble = game().speechBubble;
    ASSERT_TRUE(bubble.showing());
    EXPECT_EQ(bubble.caption(), c.words);
    // With no speaker rectangle the hero's figure is read from the state at the moment the line
    // shows, so it follows where he has walked to.
    expectAbove(bubble, c.speaker.value_or(heroFigure(s())));
    // Characters only need to differ from the hero's white; their exact colours are not checked
    // here.
    if (c.speaker) {
        EXPECT_NE(bubble.color(), kHeroColor) << "a character speaks in a colour of its own";
    } else {
        EXPECT_EQ(bubble.color(), kHeroColor);
    }
}

// The men's area is split at its midpoint: the first man's bubble must centre over the left half
// and the second man's over the right half.
const Rect kFirstMan{layout::portaat::kMen.left, layout::portaat::kMen.top,
                     (layout::portaat::kMen.left + layout::portaat::kMen.right) / 2, layout::portaat::kMen.bottom};
const Rect kSecondMan{(layout::portaat::kMen.left + layout::portaat::kMen.right) / 2, layout::portaat::kMen.top,
                      layout::portaat::kMen.right, layout::portaat::kMen.bottom};

// Each exchange appears twice, once for the hero's line with no speaker and once for the reply
// with its speaker's rectangle. Both cases click the same point and the same menu line.
INSTANTIATE_TEST_SUITE_P(
    Rooms, SpeechAboveSpeaker,
    ::testing::Values(
        Speech{"HeroGreetsGrandma", kRoomPapanTalo, middleOf(layout::papan_talo::kGrandma), 1, "Terve mummo.",
               "Terve mummo.", std::nullopt},
        Speech{"Grandma", kRoomPapanTalo, middleOf(layout::papan_talo::kGrandma), 1, "Mummo: No terve vaan Vempu.",
               "No terve vaan Vempu.", layout::papan_talo::kGrandma},
        Speech{"HeroByNameToGrandpa", kRoomPapanTalo, middleOf(layout::papan_talo::kGrandpa), 1,
               "Sinä: Terve pappa.", "Terve pappa.", std::nullopt},
        Speech{"Grandpa", kRoomPapanTalo, middleOf(layout::papan_talo::kGrandpa), 3,
               "Pappa: Pdodu Pdä Pdo Pdadoddadu mdu dedo dampaad.", "Pdodu Pdä Pdo Pdadoddadu mdu dedo dampaad.",
               layout::papan_talo::kGrandpa},
        Speech{"SandraAsNainen", kRoomHammasLekuri, middleOf(layout::hammas_lekuri::kSandra), 1,
               "Nainen: Mun nimi on Sandra. Sandra Puudutusaine.", "Mun nimi on Sandra. Sandra Puudutusaine.",
               layout::hammas_lekuri::kSandra},
        Speech{"Sandra", kRoomHammasLekuri, middleOf(layout::hammas_lekuri::kSandra), 2,
               "Sandra: Nukkua varmaankin.", "Nukkua varmaankin.", layout::hammas_lekuri::kSandra},
        Speech{"HeroToPoke", kRoomBSEntertance, middleOf(layout::bs_entertance::kPoke), 1,
               "Hei Pääseks mä ziigaan bändin koppiin?", "Hei Pääseks mä ziigaan bändin koppiin?", std::nullopt},
        Speech{"Poke", kRoomBSEntertance, middleOf(layout::bs_entertance::kPoke), 2,
               "Poke: No jos sä lähet sit vetää! Tos on!", "No jos sä lähet sit vetää! Tos on!",
               layout::bs_entertance::kPoke},
        Speech{"SecondMan", kRoomPortaat, middleOf(layout::portaat::kMen), 0, "Toinen mies: Hei arvaa mitä mä kuulin?",
               "Hei arvaa mitä mä kuulin?", kSecondMan},
        Speech{"FirstMan", kRoomPortaat, middleOf(layout::portaat::kMen), 0, "Ensimmäinen mies: No mitä?", "No mitä?",
               kFirstMan},
        Speech{"HeroToTheCrowd", kRoomOdotusSali, middleOf(layout::odotus_sali::kCrowd), 0,
               "Sinä: HEI TE KAIKKI DORKAT SIELLÄ! HAISTAKAA MUN PYLLYÄ!",
               "HEI TE KAIKKI DORKAT SIELLÄ! HAISTAKAA MUN PYLLYÄ!", std::nullopt},
        Speech{"Crowd", kRoomOdotusSali, middleOf(layout::odotus_sali::kCrowd), 0,
               "Ihmiset: NYT JUMALAUTA SÄ LÄHET VETÄÄN!!!!", "NYT JUMALAUTA SÄ LÄHET VETÄÄN!!!!",
               layout::odotus_sali::kCrowd},
        Speech{"Guards", kRoomOdotusSali, middleOf(layout::odotus_sali::kGuardsDoor), 0,
               "Vartijat: NYT SÄ LÄHET VETÄÄN! JUMALAUTA!", "NYT SÄ LÄHET VETÄÄN! JUMALAUTA!",
               layout::odotus_sali::kGuardsDoor}),
    caseName<Speech>);

// ---- the bubble as drawn ----

using SpeechDrawn = RoomTest;

// The words in the speaker's colour with a dark ring round them, a few words a line.
TEST_F(SpeechDrawn, IsPaintedInTheSpeakersColourWithAnOutlineAndWrapped) {
    // Grandma's third menu line gives a reply long enough to wrap, which is what this test needs.
    startInRoom(kRoomPapanTalo);
    openTalk(middleOf(layout::papan_talo::kGrandma).x, middleOf(layout::papan_talo::kGrandma).y);
    clickMenuLine(3);
    // starts_with is enough because only the moment the long reply begins matters; the rest of its
    // text is not checked.
    ASSERT_TRUE(waitFor([&] { return status().starts_with("Mummo: No pappa on kadottanut"); }, 20000));
    const Label& bubble = game().speechBubble;
    // lines() holds the caption after wrapping; three or more lines shows that the long reply was
    // broken up.
    EXPECT_GE(bubble.lines().size(), 3u) << "a long line breaks into a few words a line";
    Surface shown;
    // Paints the whole form as the platform would, so the pixels checked are the ones on screen
    // and not just the composed picture.
    paintForm(game().form, nullptr, h().fonts(), shown);
    // Near a colour: the letters' edges are blended with what lies under them.
    const auto near = [](Pixel p, Color c) {
        // A Pixel holds red in bits 16 to 23, green in bits 8 to 15 and blue in bits 0 to 7.
        const int r = int((p >> 16) & 255), g = int((p >> 8) & 255), b = int(p & 255);
        // Each channel may be off by up to 40: a pixel of (230, 10, 10) counts as near (255, 0,
        // 0), with differences of 25, 10 and 10.
        return std::abs(r - c.r) <= 40 && std::abs(g - c.g) <= 40 && std::abs(b - c.b) <= 40;
    };
    // Both counts scan only the bubble's own box, so black from the picture outside it cannot
    // count as the ring.
    int inked = 0, ringed = 0;
    for (int y = bubble.formY(); y < bubble.formY() + bubble.height(); ++y) {
        for (int x = bubble.formX(); x < bubble.formX() + bubble.width(); ++x) {
            inked += near(shown.at(x, y), bubble.color());
            ringed += near(shown.at(x, y), kBlack);
        }
    }
    // More than 40 pixels of each colour is needed: letters in the speaker's colour and a dark
    // outline round them.
    EXPECT_GT(inked, 40);
    EXPECT_GT(ringed, 40);
}

// ---- its time ----

using SpeechTime = EngineTest;

// The test rooms' first exchange: "A: yksi" for 2000 ms, then "B: yksi" for 1500 ms.
TEST_F(SpeechTime, LastsExactlyAsLongAsTheSpokenLineAndAPlayAreaPressCutsIt) {
    // Starts on the test rooms, where the first exchange has the known times described above.
    start();
    pressVerb(kPuhu);
    // With Puhu chosen, this click opens the test rooms' dialogue menu.
    leftClick(350, 350);
    clickMenuLine(1);
    const Label& bubble = game().speechBubble;
    // The time of the latest status change, when "A: yksi" appeared; every later time is counted
    // from it.
    const std::int64_t t0 = statusTimes().back();
    // Here the caption is expected to equal the whole status text, speaker prefix included.
    ASSERT_EQ(status(), "A: yksi");
    // The bubble must still show 1 ms before the 2000 ms line ends, and the next line must take
    // over exactly at 2000.
    h().runUntil(t0 + 1999);
    EXPECT_TRUE(bubble.showing());
    EXPECT_EQ(bubble.caption(), "A: yksi");
    h().runUntil(t0 + 2000);
    EXPECT_EQ(status(), "B: yksi");
    EXPECT_EQ(bubble.caption(), "B: yksi") << "the next line takes its place at once";
    // The second line runs 1500 ms from t0 + 2000, so it ends at t0 + 3500; the check one
    // millisecond earlier pins that boundary.
    h().runUntil(t0 + 3499);
    EXPECT_TRUE(bubble.showing());
    h().runUntil(t0 + 3500);
    EXPECT_FALSE(bubble.showing()) << "it goes when the line ends";
    // Once the exchange ends the bar is empty as well as the bubble being gone.
    EXPECT_EQ(status(), "");

    // Picking the same menu line again replays the exchange; t1 is when it began.
    clickMenuLine(1);
    const std::int64_t t1 = statusTimes().back();
    ASSERT_EQ(bubble.caption(), "A: yksi");
    clickLabel(game().statusText);
    EXPECT_TRUE(bubble.showing()) << "a press on the bar ends neither the line nor its bubble";
    // (500, 450) lies in the play area above the bar at 500. The first press skips "A: yksi" to
    // the next line.
    leftClick(500, 450);
    EXPECT_EQ(status(), "B: yksi");
    EXPECT_EQ(bubble.caption(), "B: yksi");
    // Proves the switch came from the press and not from the 2000 ms running out.
    EXPECT_LT(h().nowMs(), t1 + 2000);
    leftClick(500, 450);
    EXPECT_FALSE(bubble.showing()) << "a press on the play area cuts the line and its bubble";
}

// ---- descriptions and refusals above the hero; prompts in the bar only ----

using HeroRemarks = RoomTest;

TEST_F(HeroRemarks, ADescriptionStaysAboveTheHeroForItsReadingTimeOrUntilAClick) {
    startInRoom(kRoomPapanTalo);
    const Label& bubble = game().speechBubble;
    // On entry the status holds the room's opening help, which counts as a prompt and so gets no
    // bubble.
    EXPECT_FALSE(bubble.showing()) << "the room's opening help is a prompt";
    pressVerb(kKatso);
    const Point grandma = middleOf(layout::papan_talo::kGrandma);
    leftClick(grandma.x, grandma.y);
    const std::string line = "Se on mun mummoni kuka muni mun mammani...";
    // Katso on grandma answers at once, with no walk or wait before the description.
    ASSERT_EQ(status(), line);
    const std::int64_t t0 = statusTimes().back();
    ASSERT_TRUE(bubble.showing());
    EXPECT_EQ(bubble.caption(), line);
    expectAbove(bubble, heroFigure(s()));
    // readingTimeMs derives how long a line stays from the line itself; the next two checks fix
    // only its lower bound and that it grows with length.
    const std::int64_t reading = readingTimeMs(line);
    EXPECT_GE(reading, 2500) << "time to read some forty letters";
    EXPECT_GT(readingTimeMs(std::string(80, 'a')), reading) << "a longer line stays longer";
    // The bubble shows for the reading time counted from the status change: still there at t0 +
    // reading - 1 and gone at t0 + reading.
    h().runUntil(t0 + reading - 1);
    EXPECT_TRUE(bubble.showing());
    h().runUntil(t0 + reading);
    EXPECT_FALSE(bubble.showing());
    EXPECT_EQ(status(), line) << "the bar keeps the line";

    // Katso is still chosen, so the same click gives the same description, and its bubble must
    // reappear although the text has not changed.
    leftClick(grandma.x, grandma.y);
    ASSERT_TRUE(bubble.showing()) << "the same line again shows again";
    // (300, 100) is in the play area; a click there hides the bubble.
    leftClick(300, 100);
    EXPECT_FALSE(bubble.showing()) << "a click on the play area takes it away";
}

TEST_F(HeroRemarks, ARefusalFollowsTheHeroAsHeWalks) {
    startInRoom(kRoomPapanTalo);
    // Ota on grandma gives a refusal, said above the hero.
    pressVerb(kOta);
    const Point grandma = middleOf(layout::papan_talo::kGrandma);
    leftClick(grandma.x, grandma.y);
    ASSERT_EQ(status(), "Emmä haluu mun mummo ottaa.");
    const Label& bubble = game().speechBubble;
    ASSERT_TRUE(bubble.showing());
    // Taken before the walk so the later position can be compared with it.
    const int startX = bubble.formX();
    // After 800 of run time the hero has moved right; the bubble's left edge must have moved with
    // him.
    runFor(800);
    ASSERT_TRUE(bubble.showing());
    EXPECT_GT(bubble.formX(), startX) << "the hero walked right and his words with him";
    // The bubble is checked against the hero's current figure, so it must still stand over him
    // after the walk.
    expectAbove(bubble, heroFigure(s()));
}

TEST_F(HeroRemarks, PromptsStayInTheBarAndAnItemsAnswerShowsAboveTheHero) {
    // Fixes the random draw, so the coin's answer is the known refusal checked below.
    randomSequence({kRefusalDraw});
    startInRoom(kRoomPapanTalo, [](GameState& s) { giveItem(s, "kolikko"); });
    const Label& bubble = game().speechBubble;
    pressVerb(kKayta);
    // The first Kayta press only prompts in the bar, and a prompt gets no bubble.
    EXPECT_EQ(status(), "Valitse kohde hiiren vasemmalla napilla.");
    EXPECT_FALSE(bubble.showing());
    const Point grandpa = middleOf(layout::papan_talo::kGrandpa);
    pressVerb(kKayta);
    leftClick(grandpa.x, grandpa.y);
    // The Selvä button shows once the item panel is open; while choosing an item there is still no
    // bubble.
    ASSERT_TRUE(waitFor([&] { return game().selvaButton.visible(); }, 1000));
    EXPECT_FALSE(bubble.showing());
    clickItem("kolikko");
    // The answer does not come on the click itself; 300 of run time is allowed for it.
    runFor(300);
    EXPECT_EQ(status(), "No emmä ny rahojani tolle haluu antaa!");
    EXPECT_TRUE(bubble.showing());
    // The item's answer is shown word for word in both the bar and the bubble.
    EXPECT_EQ(bubble.caption(), status());
}

// ---- the setting that keeps the bar's look ----

using BarOnly = RoomTest;

TEST_F(BarOnly, ShowsNoLineAboveAnyone) {
    startInRoom(kRoomPapanTalo);
    // The setting is switched off after the room starts, so it has to take effect in the middle of
    // play.
    game().speechAboveSpeakers = false;
    bool shown = false;
    // Wraps waitFor so that the bubble is sampled on every poll; shown stays true once set, so a
    // bubble seen even for one frame fails the test.
    const auto watch = [&](const std::function<bool()>& until) {
        return waitFor([&] {
            shown = shown || game().speechBubble.showing();
            return until();
        });
    };
    openTalk(middleOf(layout::papan_talo::kGrandma).x, middleOf(layout::papan_talo::kGrandma).y);
    clickMenuLine(1);
    EXPECT_TRUE(watch([&] { return status() == "Mummo: No terve vaan Vempu."; }));
    // Waits until the exchange is over and the bar is empty, so every line of it has been watched.
    EXPECT_TRUE(watch([&] { return status().empty(); }));
    clickMenuLine(4);
    pressVerb(kKatso);
    leftClick(middleOf(layout::papan_talo::kGrandma).x, middleOf(layout::papan_talo::kGrandma).y);
    EXPECT_EQ(status(), "Se on mun mummoni kuka muni mun mammani...");
    EXPECT_FALSE(shown);
    EXPECT_FALSE(game().speechBubble.showing());
}

// ---- the dialogue menu ----

using TalkMenu = RoomTest;

TEST_F(TalkMenu, TheLineUnderThePointerLightsUpAndNothingMoves) {
    startInRoom(kRoomPapanTalo);
    openTalk(middleOf(layout::papan_talo::kGrandma).x, middleOf(layout::papan_talo::kGrandma).y);
    // menuLines() counts from 1, so index 2 is the second line.
    Label& second = *game().menuLines()[2];
    const int x = second.formX(), y = second.formY();
    moveTo(x + second.width() / 2, y + second.height() / 2);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(game().menuLines()[n]->color(), n == 2 ? Game::kMenuLineLitColor : kWhite) << "line " << n;
    EXPECT_NE(Game::kMenuLineLitColor, kWhite);
    // Lighting a line must not shift it: its position is the same as before the pointer came.
    EXPECT_EQ(second.formX(), x);
    EXPECT_EQ(second.formY(), y);
    // (400, 400) lies off every menu line, so no line stays lit.
    moveTo(400, 400);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(game().menuLines()[n]->color(), kWhite) << "line " << n;
}

TEST_F(TalkMenu, ALongChoiceWrapsInsideTheWindowAndPushesOnlyTheLinesBelowIt) {
    startInRoom(kRoomHammasLekuri);
    openTalk(middleOf(layout::hammas_lekuri::kSandra).x, middleOf(layout::hammas_lekuri::kSandra).y);
    const auto lines = game().menuLines();
    // Sandra's third menu line is the one that is long enough to wrap.
    const Label& longest = *lines[3];
    ASSERT_EQ(longest.caption(),
              "Voitko kertoa nopeasti mutta sille lyhyesti ja kuitenkin selkeästi, että mitää täällä tehdään?");
    EXPECT_GE(longest.lines().size(), 2u);
    std::string joined;
    // The wrapped lines are joined with single spaces; matching the caption shows that wrapping
    // breaks only at spaces and loses or reorders no word.
    for (const std::string& part : longest.lines()) joined += (joined.empty() ? "" : " ") + part;
    EXPECT_EQ(joined, longest.caption()) << "every word kept, in order";
    // Index 0 is left empty so the shadows count from 1, as the menu lines do.
    const Label* shadows[] = {nullptr, &game().menuShadow1, &game().menuShadow2, &game().menuShadow3,
                              &game().menuShadow4};
    for (int n = 1; n <= 4; ++n) {
        // The shadow box reaches a twentieth further on a scaled window, and a margin beyond.
        const Label& shadow = *shadows[n];
        // Adds the twentieth and a 3-pixel margin to the shadow's right edge. With a width of 400
        // that is 400 + 3 + 20, so formX may be at most kClientWidth - 423.
        EXPECT_LE(shadow.formX() + shadow.width() + 3 + shadow.width() / 20, Game::kClientWidth) << "line " << n;
        // Each shadow wraps exactly as its own line does, so its box grows with it.
        EXPECT_EQ(shadow.lines(), lines[n]->lines()) << "the box grows with its line";
    }
    EXPECT_EQ(lines[1]->formY(), 20);
    EXPECT_EQ(lines[2]->formY(), 46);
    EXPECT_EQ(lines[3]->formY(), 72);
    EXPECT_GE(lines[4]->formY(), lines[3]->formY() + lines[3]->height() + 8) << "the farewell moves below it";
}

TEST_F(TalkMenu, ShortChoicesKeepTheirPlaces) {
    startInRoom(kRoomPapanTalo);
    openTalk(middleOf(layout::papan_talo::kGrandpa).x, middleOf(layout::papan_talo::kGrandpa).y);
    const int tops[] = {0, 20, 46, 72, 98};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(game().menuLines()[n]->lines().size(), 1u);
        EXPECT_EQ(game().menuLines()[n]->formY(), tops[n]);
    }
    // The menu lines' left edge is at 14.
    EXPECT_EQ(game().menuLine4.formX(), 14);
}

}  // namespace
}  // namespace kol::test
