// Every pair of carried things combined with TAVARAT, first pick then second: the comment on
// the pair (the random refusal drawn fixed) and, for the few pairs that do something, the
// change it makes. A pair the table below does not hold says nothing and changes nothing.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save_game.h"
#include "tests/scenario/engine_fixture.h"
#include "tests/scenario/room_steps.h"
#include "world/items.h"
#include "world/story.h"

namespace kol::test {
namespace {

// One saved value a pair sets, and the value it gets.
struct Change {
    // A pointer to a member of Story, so a Change names which saved field to set; applyChanges()
    // writes it through storyOf(s).*value.
    int Story::*value;
    int becomes;
};

// One ordered pair: first is picked first and second is picked second; line is the status the game
// must show afterwards.
struct Combination {
    std::string_view first, second, line;
    // The span points at one of the constexpr arrays below, which live as long as the program.
    std::span<const Change> after = {};  // empty: the state stays as it was
};

// The gum chewed into a mould, the photo put into the pass, the decaf tasted.
constexpr Change kChewed[] = {{&Story::HasPurkka, 0}, {&Story::HasMuotti, 1}};
// A photo put into either pass uses up the wrong pass and the photo and gives the right pass, in
// both picking orders.
constexpr Change kPhotoInPass[] = {
    {&Story::HasVaaraPassi, 0}, {&Story::HasValokuva, 0}, {&Story::HasOikeaPassi, 1}};
constexpr Change kTasted[] = {{&Story::TastedDecaf, 1}};

// Lines shared by several rows are kept once here, so each row holds exactly the same text.
constexpr std::string_view kChew = "Nami nami ompas hyvää purkkaa! Hei siihen jäi mun hampaan jäljet!";
constexpr std::string_view kTaste = "Maistetaanpas tätä kahvia... Phyi helkutti! Tä on taas tätä kofeiinitonta!";
constexpr std::string_view kWhy = "Tä? Mitäs V***n järkeä tossa nyt on?";
constexpr std::string_view kNo = "Ei.";
constexpr std::string_view kWontUse = "Enpä käytä.";

// Either pass gets the same comment wherever the other items do not tell them apart.
const Combination kCombinations[] = {
    {"vempu", "kolikko", "Emmä mitään kolikoita rupea syömään!"},
    {"vempu", "purkka", kChew, kChewed},
    {"vempu", "muotti", "Parempi etten pilaa sitä hyvää muottia."},
    {"vempu", "hampaat", "Ei ole tarvis, sitäpaitsi mun omat hampaat on edes."},
    {"vempu", "vääräpassi", "Nyt se mun paidan rinnassa kiinni."},
    {"vempu", "oikeapassi", "Nyt se mun paidan rinnassa kiinni."},
    {"vempu", "valokuva", kWontUse},
    {"vempu", "cd", "Tämän pelin tekijät eivät keksineet tähän kohtaan mitään järkevää!"},
    {"vempu", "kivi", "En mä rupee kiviä syömään"},
    {"vempu", "kahvi", kTaste, kTasted},
    {"kolikko", "vempu", "Emmä mitään kolikoita rupea syömään!"},
    {"kolikko", "purkka", "Jos mä sen teen niin kolikko menee ihan klähmäseks"},
    {"kolikko", "muotti", "Parempi etten pilaa sitä hyvää muottia."},
    {"kolikko", "hampaat", "Hei! Siihen kolikkoon tulee lommoja!"},
    {"kolikko", "vääräpassi", "Ei se mikään ässä arpa oo."},
    {"kolikko", "oikeapassi", "Ei se mikään ässä arpa oo."},
    {"kolikko", "valokuva", kWontUse},
    {"kolikko", "cd", "Se levy on maksanut 120MK."},
    {"kolikko", "kivi", "Ei mitään järkee taaskaan."},
    {"kolikko", "kahvi", "Taidan jättää väliin."},
    {"purkka", "vempu", kChew, kChewed},
    {"purkka", "kolikko", "Jos mä sen teen niin kolikko menee ihan klähmäseks"},
    {"purkka", "hampaat", kNo},
    {"purkka", "vääräpassi", "Hei se menee ihan klähmäseks."},
    {"purkka", "oikeapassi", "Hei se menee ihan klähmäseks."},
    {"purkka", "valokuva", kWontUse},
    {"purkka", "cd", "Noniin! Nyt se levy on ihan purukumissa!"},
    {"purkka", "kivi", kNo},
    {"purkka", "kahvi", "Se voisi olla aika mielen kiintoista, mutta ei!"},
    {"muotti", "vempu", "Parempi etten pilaa sitä hyvää muottia."},
    {"muotti", "kolikko", "Hei! Se kolikko menee ihan klähmäseks!"},
    {"muotti", "hampaat", kNo},
    {"muotti", "vääräpassi", "No en varmasti."},
    {"muotti", "oikeapassi", "No en varmasti."},
    {"muotti", "valokuva", kWontUse},
    {"muotti", "cd", "Parempi etten pilaa sitä hyvää muottia."},
    {"muotti", "kivi", "Ei"},
    {"muotti", "kahvi", "Se muotti menisi pilalle."},
    {"hampaat", "vempu", "Ei ole tarvis, sitäpaitsi mun omat hampaat on edes."},
    {"hampaat", "kolikko", "Hei! Siihen kolikkoon tulee lommoja!"},
    {"hampaat", "purkka", "Parempi jättää väliin."},
    {"hampaat", "muotti", kNo},
    {"hampaat", "vääräpassi", "Hei siihen jää hampaanjäljet!"},
    {"hampaat", "oikeapassi", "Hei siihen jää hampaanjäljet!"},
    {"hampaat", "valokuva", kWontUse},
    {"hampaat", "cd", "Hei! Siihen tulee naarmuja!."},
    {"hampaat", "kivi", kNo},
    {"hampaat", "kahvi", "Kahvi ei tee hyvää hampaille!"},
    {"vääräpassi", "vempu", "Nyt se mun paidan rinnassa kiinni."},
    {"oikeapassi", "vempu", "Nyt se mun paidan rinnassa kiinni."},
    {"vääräpassi", "kolikko", "Ei se mikään ässä arpa oo."},
    {"oikeapassi", "kolikko", "Ei se mikään ässä arpa oo."},
    {"vääräpassi", "purkka", "Se tulee klähmäseks."},
    {"oikeapassi", "purkka", "Se tulee klähmäseks."},
    {"vääräpassi", "muotti", kNo},
    {"oikeapassi", "muotti", kNo},
    {"vääräpassi", "hampaat", "Siihen jää hampaanjäljet."},
    {"oikeapassi", "hampaat", "Siihen jää hampaanjäljet."},
    {"vääräpassi", "valokuva", "Nyt siinä on mun valokuva", kPhotoInPass},
    {"oikeapassi", "valokuva", "Nyt siinä on lisää mun valokuvia", kPhotoInPass},
    {"vääräpassi", "cd", "Onks järkee vai ei?"},
    {"oikeapassi", "cd", "Onks järkee vai ei?"},
    {"vääräpassi", "kivi", kNo},
    {"oikeapassi", "kivi", kNo},
    {"vääräpassi", "kahvi", "Ei tänään tai koskaan."},
    {"oikeapassi", "kahvi", "Ei tänään tai koskaan."},
    {"valokuva", "vempu", "Mä olen jo siinä kuvassa."},
    {"valokuva", "kolikko", "Siihen tulee naarmuja."},
    {"valokuva", "purkka", "Se tulee klähmäseks."},
    {"valokuva", "muotti", "Ei. Se tulee klähmäseks."},
    {"valokuva", "hampaat", "Siihen jää hampaanjäljet."},
    {"valokuva", "vääräpassi", "Nyt siinä on  mun valokuva", kPhotoInPass},
    {"valokuva", "oikeapassi", "Nyt siinä on lisää mun valokuvia", kPhotoInPass},
    {"valokuva", "cd", "No en varppina käytä!"},
    {"valokuva", "kivi", kNo},
    {"valokuva", "kahvi", "Ehkä vähän myöhemmin...."},
    {"cd", "vempu", "Tämän pelin tekijät eivät keksineet tähän kohtaan mitään järkevää!"},
    {"cd", "kolikko", "Tämä levy on maksanut 120MK."},
    {"cd", "purkka", "Hitsi nyt siinä on purukumia."},
    {"cd", "muotti", "Parempi etten pilla sitä hyvää muottia."},
    {"cd", "hampaat", "Hei! Siihen levyyn jää jälkiä."},
    {"cd", "vääräpassi", kWhy},
    {"cd", "oikeapassi", kWhy},
    {"cd", "valokuva", "Miksi?"},
    {"cd", "kivi", kNo},
    {"cd", "kahvi", kNo},
    {"kivi", "vempu", "En mä rupee kiviä syömään."},
    {"kivi", "kolikko", kNo},
    {"kivi", "purkka", kNo},
    {"kivi", "muotti", kNo},
    {"kivi", "hampaat", kNo},
    {"kivi", "vääräpassi", kWhy},
    {"kivi", "oikeapassi", kWhy},
    {"kivi", "valokuva", "Miksi?"},
    {"kivi", "cd", kNo},
    {"kivi", "kahvi", kNo},
    {"kahvi", "vempu", kTaste, kTasted},
    {"kahvi", "kolikko", kDrawnRefusal},
    {"kahvi", "purkka", kDrawnRefusal},
    {"kahvi", "muotti", kDrawnRefusal},
    {"kahvi", "hampaat", kDrawnRefusal},
    {"kahvi", "vääräpassi", kWhy},
    {"kahvi", "oikeapassi", kWhy},
    {"kahvi", "valokuva", "Miksi?"},
    {"kahvi", "cd", kNo},
    {"kahvi", "kivi", kNo},
};

// Writes each listed value into the given state's Story; applied to a copy of the state before the
// clicks, it gives the state the game has to end with.
void applyChanges(std::span<const Change> after, GameState& s) {
    for (const Change& change : after) storyOf(s).*change.value = change.becomes;
}

// line is nullopt exactly when kCombinations has no row for the pair.
struct PairCase {
    std::string first, second;
    std::optional<std::string> line;  // nullopt: no comment
    std::span<const Change> after = {};
};

// Gives SCOPED_TRACE a readable name such as "vempu + kolikko".
std::ostream& operator<<(std::ostream& os, const PairCase& c) { return os << c.first << " + " << c.second; }

// Two different things in one panel cell cannot both be picked: the later hides the earlier.
bool shareACell(const ItemRow& a, const ItemRow& b) {
    // Cells are compared by their left and top only, and the same item paired with itself is never
    // skipped, because the keys must differ.
    return a.key != b.key && a.cell.left == b.cell.left && a.cell.top == b.cell.top;
}

// Builds every ordered pair of kItems, an item with itself included, except pairs that share a
// cell. The inner scan reads all of kCombinations, so if a pair were listed twice the later row
// would win. A pair with no row, such as "vempu" + "vempu", keeps no line and no change.
std::vector<PairCase> everyPair() {
    std::vector<PairCase> cases;
    for (const ItemRow& first : kItems) {
        for (const ItemRow& second : kItems) {
            if (shareACell(first, second)) continue;
            PairCase c{std::string(first.key.text()), std::string(second.key.text()), std::nullopt};
            for (const Combination& known : kCombinations) {
                // Keys are compared as text against the string_view columns of the table.
                if (known.first != first.key.text() || known.second != second.key.text()) continue;
                c.line = std::string(known.line);
                c.after = known.after;
            }
            cases.push_back(c);
        }
    }
    return cases;
}

// Only the two things of the pair are carried (and the hero, always), nothing tasted yet.
void carryOnly(GameState& s, const PairCase& c) {
    // Rows with a null owned accessor are skipped; every other item is set to 1 if it is one of
    // the pair and to 0 otherwise. This also undoes what the previous pair did, such as gum turned
    // into a mould.
    for (const ItemRow& row : kItems) {
        if (row.owned != nullptr) row.owned(s) = row.key.text() == c.first || row.key.text() == c.second ? 1 : 0;
    }
    // Reset because one game runs the whole table and "vempu" + "kahvi" sets this flag.
    storyOf(s).TastedDecaf = 0;
}

using CombiningTable = EngineTest;

// One game for the whole table: each pair starts from what carryOnly() sets.
TEST_F(CombiningTable, EveryPairOfCarriedThings) {
    // Started once; carryOnly() then overwrites the state each pair depends on.
    start();
    for (const PairCase& c : everyPair()) {
        SCOPED_TRACE(::testing::Message() << c);
        // Fixed again before every pair, so the refusal line is always kDrawnRefusal, however many
        // draws earlier pairs used.
        randomSequence({kRefusalDraw});
        carryOnly(s(), c);
        // Copied after carryOnly() and before any click. Only the pair's listed changes are
        // applied, so any other saved value the game changes fails the comparison at the end.
        GameState expected = s();
        applyChanges(c.after, expected);
        pressTavarat();
        clickItem(c.first);
        // Fatal here: a first pick that did not register stops the whole table, since every later
        // pair would start from an unknown state.
        ASSERT_EQ(s().FirstPickDone, 1);
        // Taken after the first pick, so a silent pair can be shown to leave both the prompt and
        // the number of lines as they were.
        const std::string prompt = status();
        const std::size_t shown = statusLines().size();
        clickItem(c.second);
        // The second pick closes the panel whether or not a comment follows.
        ASSERT_EQ(s().InventoryOpen, 0);
        if (c.line) {
            EXPECT_EQ(status(), *c.line);
        } else {
            EXPECT_EQ(status(), prompt);
            EXPECT_EQ(statusLines().size(), shown) << "no comment";
        }
        // Compares every saved value of the game's world, so a change the table does not list
        // shows up as well.
        EXPECT_EQ(collectSavedValues(s(), gameWorld()), collectSavedValues(expected, gameWorld()));
    }
}

}  // namespace
}  // namespace kol::test
