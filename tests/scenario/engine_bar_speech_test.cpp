// The verb bar, the click protocol, the status text's flash, spoken lines and the dialogue.
#include <algorithm>
#include <cmath>

#include "engine/verb.h"
#include "tests/scenario/engine_fixture.h"

namespace kol::test {
namespace {

using Bar = EngineTest;

// The verb is chosen at the press, even with the right button, and ClickButton stays 0 because the
// bar takes the press.
TEST_F(Bar, AVerbLabelIsRedWhileHeldAndChoosesTheVerbWithAnyButton) {
    start();
    Label& katso = game().katsoButton;
    int x = katso.formX() + 5, y = katso.formY() + 5;
    h().mouseDown(kRightButton, x, y);
    runFor(0);
    EXPECT_EQ(katso.color(), kRed);
    EXPECT_EQ(s().Verb, kKatso);
    EXPECT_EQ(s().ClickButton, 0) << "the press never reached the play area";
    h().mouseUp(kRightButton, x, y);
    runFor(0);
    EXPECT_EQ(katso.color(), Game::kChosenVerbColor) << "released: shown as the chosen verb";
    pressVerb(kKayta);
    EXPECT_EQ(status(), "Valitse kohde hiiren vasemmalla napilla.");
}

// Both verbs reach the room's script (status "katsottu" for Katso), but only Ota starts the walk
// timer, towards x 350.
TEST_F(Bar, OtaWalksAndReachesTheRoomWhileOtherVerbsOnlyReachTheRoom) {
    start();
    pressVerb(kKatso);
    leftClick(350, 350);
    EXPECT_EQ(status(), "katsottu");
    EXPECT_FALSE(game().walkTimer.enabled()) << "Katso does not walk";
    pressVerb(kOta);
    leftClick(350, 350);
    EXPECT_TRUE(game().walkTimer.enabled());
    EXPECT_EQ(s().WalkTargetX, 350);
    EXPECT_EQ(s().Walking, 1) << "and the room's take script runs";
}

// Timeline: the line appears at t0 and the flash colour shows at +300. A new line at +450 does not
// restart the flash: it is white again by +600 and the timer is off by +900, after 3 counts. A
// line set after the flash has ended starts a new one, which is at count 1 by +300.
TEST_F(Bar, TheStatusTextFlashesOnceAndALineDuringTheFlashDoesNotRestartIt) {
    start();
    // Lets the flash started by start() end, so the flash beginning at t0 is the only one running.
    runFor(2000);  // the start's own flash is over
    pressVerb(kKayta);
    std::int64_t t0 = h().nowMs();
    EXPECT_EQ(game().statusText.color(), kWhite);
    // The shadow label carries the same text as the status label.
    EXPECT_EQ(game().statusShadow.caption(), "Valitse kohde hiiren vasemmalla napilla.");
    h().runUntil(t0 + 300);
    EXPECT_EQ(game().statusText.color(), Game::kFlashColor);
    h().runUntil(t0 + 450);
    pressVerb(kKatso);
    leftClick(350, 350);  // "katsottu" while the flash runs
    h().runUntil(t0 + 600);
    EXPECT_EQ(game().statusText.color(), kWhite);
    h().runUntil(t0 + 900);
    EXPECT_FALSE(game().flashTimer.enabled());
    EXPECT_EQ(s().FlashCount, 3);
    game().SetStatus("uusi");  // the game waits: safe to act for it here
    std::int64_t t1 = h().nowMs();
    h().runUntil(t1 + 300);
    EXPECT_EQ(game().statusText.color(), Game::kFlashColor);
    EXPECT_EQ(s().FlashCount, 1);
}

// WCAG's contrast ratio of two colours: 4.5 and more reads as body text.
double contrast(Color a, Color b) {
    const auto luminance = [](Color c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(Bar, TheFlashingLineStaysReadableOnTheBar) {
    start();
    const Color bar = game().verbBar.backColor();
    EXPECT_GE(contrast(Game::kFlashColor, bar), 4.5);
    // Checks the threshold against this bar: red has to fail where the flash colour passes.
    EXPECT_LT(contrast(kRed, bar), 4.5) << "red on the dark red bar is what could not be read";
}

// A press on the status label leaves line A on screen, while a press in the play area at +300 cuts
// A and shows B. B then gets its own 1500 ms, as measured in the next test, and so ends exactly at
// t0 + 1800, not at 1799.
TEST_F(Bar, SpokenLinesKeepTheirTimeAndAPlayAreaPressCutsOnlyTheCurrentOne) {
    start();
    pressVerb(kPuhu);
    leftClick(350, 350);
    clickMenuLine(1);
    std::int64_t t0 = h().nowMs();
    ASSERT_EQ(status(), "A: yksi");
    clickLabel(game().statusText);
    h().runUntil(t0 + 300);
    EXPECT_EQ(status(), "A: yksi") << "a press on the bar does not end a line";
    leftClick(500, 450);
    EXPECT_EQ(status(), "B: yksi");
    h().runUntil(t0 + 1799);
    EXPECT_EQ(status(), "B: yksi") << "the next line gets its full time";
    h().runUntil(t0 + 1800);
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(game().TalkMenuShown()) << "the menu is offered again";
}

TEST_F(Bar, ALineRunsItsFullTimeWithoutAPress) {
    start();
    pressVerb(kPuhu);
    leftClick(350, 350);
    clickMenuLine(2);
    std::int64_t t0 = h().nowMs();
    // Measures the full time of a line that nothing cuts: exactly 1500 ms from the choice to the
    // empty status.
    ASSERT_TRUE(waitFor([&] { return status().empty(); }));
    EXPECT_EQ(h().nowMs() - t0, 1500);
}

TEST_F(Bar, TheFarewellClosesTheMenuAndClicksMadeDuringTheTalkAreForgotten) {
    start();
    pressVerb(kPuhu);
    leftClick(350, 350);
    // A second click on the thing while the menu is open; the checks below show it is dropped
    // rather than left queued.
    leftClick(350, 350);  // on the thing again, while the menu is shown
    clickMenuLine(4);
    EXPECT_FALSE(game().TalkMenuShown());
    EXPECT_EQ(s().ClickButton, 0);
    EXPECT_EQ(s().TalkChoice, 0);
    // Half a second is given for any leftover click to act; the menu must stay closed.
    runFor(500);
    EXPECT_FALSE(game().TalkMenuShown()) << "the old click did not open the talk again";
}

TEST_F(Bar, HelpWithoutAHelpFileTellsWhichFileAndTheGameGoesOn) {
    start();
    clickLabel(game().helpButton);
    EXPECT_TRUE(h().helpShown().empty());
    ASSERT_FALSE(h().messageBoxes().empty()) << "the test folder has no help file";
    // The message box names the missing help file, and the Katso click after it shows the game
    // still answers.
    EXPECT_NE(h().messageBoxes().back().text.find("vempu.HLP"), std::string::npos);
    pressVerb(kKatso);
    leftClick(350, 350);
    EXPECT_EQ(status(), "katsottu");
}

}  // namespace
}  // namespace kol::test
