// The inventory panel: choosing an item for Käytä, shared cells, "SELVÄ"; and combining two
// things with TAVARAT, its comments and effects.
#include "engine/verb.h"
#include "tests/scenario/engine_fixture.h"
#include "world/items.h"
#include "world/story.h"

namespace kol::test {
namespace {

using Inventory = EngineTest;

// Owns the photo and both passes, so the photo's cell and the cell shared by the two passes both
// hold owned items.
void ownBothPassesAndPhoto(GameState& s) {
    storyOf(s).HasVaaraPassi = 1;
    storyOf(s).HasOikeaPassi = 1;
    storyOf(s).HasValokuva = 1;
}

TEST_F(Inventory, TheUseClickIsNotAChoiceAndTheLaterOfTwoOwnedItemsInACellWins) {
    start(false, ownBothPassesAndPhoto);
    pressVerb(kKayta);
    // This one click both aims Käytä at the thing and lands on the photo's cell; the photo must
    // not be chosen by it.
    leftClick(360, 320);  // on the thing, and on the photo's cell
    runFor(300);
    EXPECT_EQ(s().InventoryOpen, 1);
    EXPECT_EQ(status(), "Valitse tavara hiiren vasemmalla napilla");
    clickItem("cd");  // not owned: nothing
    EXPECT_EQ(s().InventoryOpen, 1);
    clickItem("oikeapassi");
    EXPECT_EQ(s().SelectedItem, ItemKey("oikeapassi"));
    EXPECT_EQ(status(), "käytetty oikeapassi");
    EXPECT_TRUE(saw("Käytä passia jossa on sinun kuva..."));
    EXPECT_EQ(s().InventoryOpen, 0);
    // After the use, the chosen flag is cleared while SelectedItem keeps the item.
    EXPECT_EQ(s().ItemChosen, 0);
}

TEST_F(Inventory, SelvaClosesThePanelAndKeepsTheLastChoice) {
    start(false, ownBothPassesAndPhoto);
    pressVerb(kKayta);
    leftClick(350, 350);
    clickItem("valokuva");
    ASSERT_EQ(s().SelectedItem, ItemKey("valokuva"));
    leftClick(350, 350);
    runFor(100);
    // SELVÄ closes the panel without a new answer, and the earlier choice stays selected.
    clickSelva();
    EXPECT_EQ(s().PanelDismissed, 1);
    EXPECT_EQ(s().SelectedItem, ItemKey("valokuva"));
    EXPECT_EQ(status(), "Valitse tavara hiiren vasemmalla napilla") << "no answer after SELVÄ";
    EXPECT_EQ(s().InventoryOpen, 0);
}

// Unlike the table test's PairCase, this one holds its own setup (null means ownAll) and a
// predicate that must hold afterwards.
struct PairCase {
    const char* first;
    const char* second;
    const char* line;  // nullptr: no comment, the first pick's prompt stays
    std::function<void(GameState&)> own;
    std::function<bool(const GameState&)> effect;
};

// True when the gum, the mould and the coffee flag are still as ownAll() leaves them.
bool nothingChanged(const GameState& s) { return storyOf(s).HasPurkka == 1 && storyOf(s).HasMuotti == 0 && storyOf(s).TastedDecaf == 0; }

// Sets every owned flag to 1 and then clears the mould again, so the gum can be chewed; rows that
// need the mould set it in their own setup.
void ownAll(GameState& s) {
    for (const ItemRow& row : kItems)
        if (row.owned) row.owned(s) = 1;
    storyOf(s).HasMuotti = 0;  // never together with the gum
}

class Combining : public EngineTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(Combining, CommentsOnThePairAndAppliesItsEffect) {
    const PairCase& c = GetParam();
    start(false, c.own ? c.own : ownAll);
    pressTavarat();
    EXPECT_EQ(s().InventoryOpen, 1);
    clickItem(c.first);
    clickItem(c.second);
    EXPECT_EQ(s().InventoryOpen, 0);
    EXPECT_FALSE(game().selvaButton.visible());
    if (c.line) {
        EXPECT_EQ(status(), c.line);
    } else {
        // With no comment, the last status line is still the current one and starts with "Käytä ",
        // the prompt from the first pick; rfind(…, 0) == 0 is a starts-with test.
        EXPECT_EQ(statusLines().back(), status()) << "only the prompt was shown";
        EXPECT_EQ(status().rfind("Käytä ", 0), 0u) << status();
    }
    EXPECT_TRUE(c.effect(s()));
}

// The rows with their own setup own only what the pair needs; the mould rows also clear the gum,
// because ownAll() would own the gum and not the mould.
const PairCase kPairs[] = {
    {"vempu", "purkka", "Nami nami ompas hyvää purkkaa! Hei siihen jäi mun hampaan jäljet!", nullptr,
     [](const GameState& s) { return storyOf(s).HasMuotti == 1 && storyOf(s).HasPurkka == 0; }},
    {"purkka", "vempu", "Nami nami ompas hyvää purkkaa! Hei siihen jäi mun hampaan jäljet!", nullptr,
     [](const GameState& s) { return storyOf(s).HasMuotti == 1 && storyOf(s).HasPurkka == 0; }},
    {"vääräpassi", "valokuva", "Nyt siinä on mun valokuva",
     [](GameState& s) { storyOf(s).HasVaaraPassi = storyOf(s).HasValokuva = 1; },
     [](const GameState& s) { return storyOf(s).HasOikeaPassi == 1 && storyOf(s).HasVaaraPassi == 0 && storyOf(s).HasValokuva == 0; }},
    {"valokuva", "vääräpassi", "Nyt siinä on  mun valokuva", [](GameState& s) { storyOf(s).HasVaaraPassi = storyOf(s).HasValokuva = 1; },
     [](const GameState& s) { return storyOf(s).HasOikeaPassi == 1 && storyOf(s).HasVaaraPassi == 0 && storyOf(s).HasValokuva == 0; }},
    {"oikeapassi", "valokuva", "Nyt siinä on lisää mun valokuvia", nullptr,
     [](const GameState& s) { return storyOf(s).HasOikeaPassi == 1 && storyOf(s).HasVaaraPassi == 0 && storyOf(s).HasValokuva == 0; }},
    {"vempu", "kahvi", "Maistetaanpas tätä kahvia... Phyi helkutti! Tä on taas tätä kofeiinitonta!", nullptr,
     [](const GameState& s) { return storyOf(s).TastedDecaf == 1 && storyOf(s).HasKahvi == 1; }},
    {"kahvi", "vempu", "Maistetaanpas tätä kahvia... Phyi helkutti! Tä on taas tätä kofeiinitonta!", nullptr,
     [](const GameState& s) { return storyOf(s).TastedDecaf == 1; }},
    {"kahvi", "kolikko", "Ei tartte.", nullptr, nothingChanged},  // the random refusal, first line
    {"oikeapassi", "cd", "Onks järkee vai ei?", nullptr, nothingChanged},
    {"kivi", "oikeapassi", "Tä? Mitäs V***n järkeä tossa nyt on?", nullptr, nothingChanged},
    {"muotti", "kivi", "Ei", [](GameState& s) { storyOf(s).HasMuotti = storyOf(s).HasKivi = 1; storyOf(s).HasPurkka = 0; },
     [](const GameState& s) { return storyOf(s).HasMuotti == 1; }},
    {"cd", "muotti", "Parempi etten pilla sitä hyvää muottia.", [](GameState& s) { storyOf(s).HasCd = storyOf(s).HasMuotti = 1; storyOf(s).HasPurkka = 0; },
     [](const GameState& s) { return storyOf(s).HasMuotti == 1; }},
    {"vempu", "vempu", nullptr, nullptr, nothingChanged},
    {"oikeapassi", "oikeapassi", nullptr, nullptr, nothingChanged},
};

// Each row of kPairs becomes its own test, with a fresh game.
INSTANTIATE_TEST_SUITE_P(Pairs, Combining, ::testing::ValuesIn(kPairs));

// A pick of an item not owned changes nothing, for the first pick and for the second, and the
// panel stays open.
TEST_F(Inventory, APickOfAThingNotOwnedPicksNothing) {
    start();
    pressTavarat();
    clickItem("hampaat");
    EXPECT_EQ(s().FirstPickDone, 0);
    clickItem("vempu");
    EXPECT_EQ(status(), "Käytä itseäsi...");
    clickItem("hampaat");
    EXPECT_EQ(s().SecondPickDone, 0);
    EXPECT_EQ(s().InventoryOpen, 1);
}

// SELVÄ after the first pick ends the combination: the prompt stays, no comment follows and the
// gum is still owned.
TEST_F(Inventory, SelvaDuringAPickEndsTheCombinationWithoutAComment) {
    start();
    pressTavarat();
    clickItem("purkka");
    runFor(100);
    clickSelva();
    EXPECT_EQ(s().InventoryOpen, 0);
    EXPECT_EQ(status(), "Käytä purkkaa...");
    EXPECT_EQ(storyOf(s()).HasPurkka, 1);
}

// The second TAVARAT drops the gum picked first, so "vempu" then "purkka" is a new pair that chews
// the gum.
TEST_F(Inventory, PressingTavaratAgainRestartsFromTheFirstPick) {
    start();
    pressTavarat();
    clickItem("purkka");
    pressTavarat();
    clickItem("vempu");
    clickItem("purkka");
    EXPECT_EQ(status(), "Nami nami ompas hyvää purkkaa! Hei siihen jäi mun hampaan jäljet!");
    EXPECT_EQ(storyOf(s()).HasMuotti, 1);
    runFor(500);
    EXPECT_EQ(s().InventoryOpen, 0) << "the first combination closed too, without a comment";
}

}  // namespace
}  // namespace kol::test
