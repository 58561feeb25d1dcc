// The things in the open panel: each is named under the pointer, and with KATSO chosen a click
// on one makes the hero say what it is while the panel stays open; the other verbs pick it.
#include "engine/verb.h"
#include "tests/scenario/engine_fixture.h"
#include "world/items.h"
#include "world/story.h"

namespace kol::test {
namespace {

// One thing the hero carries alone (besides himself), what the pointer shows over it and what
// KATSO on it says.
struct PanelThing {
    const char* id;  // the test's name
    const char* key;
    const char* name;
    const char* look;
};

std::ostream& operator<<(std::ostream& os, const PanelThing& c) { return os << c.id; }

const PanelThing kThings[] = {
    {"Hero", "vempu", "Vempu", "Siinä mä oon. Aika komee kaveri."},
    {"Coin", "kolikko", "kolikko", "Viiden markan kolikko. Kiiltää ku uus."},
    {"Gum", "purkka", "purkka", "Mansikan makuista purkkaa. Vielä paketissa."},
    {"Mould", "muotti", "muotti", "Pureskeltu purkka. Siinä näkyy mun hampaiden jäljet."},
    {"Teeth", "hampaat", "hampaat", "Uudet tekohampaat. Ne irvistää mulle."},
    {"StrangersPass", "vääräpassi", "passi", "Jonkun toisen backstagepassi. Kuvassa on joku aurinkolasipää."},
    {"OwnPass", "oikeapassi", "passi", "Backstagepassi ja siinä mun oma naama. Näyttää ihan aidolta!"},
    {"Photo", "valokuva", "valokuva", "Kuva-automaatin kuvia musta. Hyvin mä poseeraan."},
    {"Cd", "cd", "cd-levy", "KÅRNin cd. Tää on kova levy!"},
    {"Stone", "kivi", "kivi", "Ihan tavallinen harmaa kivi."},
    {"Coffee", "kahvi", "kahvikuppi", "Mummon keittämää kahvia. Vielä lämmintä."},
};

const ItemRow& rowOf(const std::string& key) {
    for (const ItemRow& row : kItems)
        if (row.key.text() == key) return row;
    throw std::out_of_range("no item " + key);
}

Point cellMiddle(const std::string& key) {
    const Rect& cell = rowOf(key).cell;
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

// The hero carries only this thing; the gum he starts with is gone unless it is the thing.
std::function<void(GameState&)> carryingOnly(const std::string& key) {
    return [key](GameState& s) {
        storyOf(s).HasPurkka = 0;
        const ItemRow& row = rowOf(key);
        if (row.owned) row.owned(s) = 1;
    };
}

class PanelThings : public EngineTest, public ::testing::WithParamInterface<PanelThing> {
protected:
    std::string shownName() { return game().pointerName.showing() ? game().pointerName.caption() : ""; }
    std::string nameAt(Point p) {
        moveTo(p.x, p.y);
        return shownName();
    }
};

TEST_P(PanelThings, ThePointerNamesItAndKatsoDescribesItWithThePanelKeptOpen) {
    const PanelThing& c = GetParam();
    start(false, carryingOnly(c.key));
    pressVerb(kKatso);
    const Point at = cellMiddle(c.key);
    EXPECT_EQ(nameAt(at), "") << "the panel is closed";
    pressTavarat();
    ASSERT_EQ(s().InventoryOpen, 1);
    EXPECT_EQ(nameAt(at), c.name);
    EXPECT_EQ(nameAt({at.x, rowOf(c.key).cell.top}), "") << "the cell's edge is outside it, as for a click";

    clickItem(c.key);
    runFor(300);
    EXPECT_EQ(status(), c.look);
    EXPECT_EQ(s().InventoryOpen, 1) << "looking is no pick";
    EXPECT_EQ(s().FirstPickDone, 0);
    EXPECT_EQ(s().ClickButton, 0) << "the click is spent";
    EXPECT_EQ(shownName(), c.name);

    clickSelva();
    EXPECT_EQ(s().InventoryOpen, 0);
    EXPECT_EQ(status(), c.look) << "SELVÄ says nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryThing, PanelThings, ::testing::ValuesIn(kThings),
                         [](const auto& info) { return std::string(info.param.id); });

using PanelVerbs = EngineTest;

// What the hero does not carry is neither named nor looked at; the later of two owned things
// in one cell is the one named.
TEST_F(PanelVerbs, OnlyWhatIsCarriedIsNamedAndTheLaterOfTwoInACell) {
    start(false, [](GameState& s) {
        storyOf(s).HasVaaraPassi = 1;
        storyOf(s).HasOikeaPassi = 1;
    });
    pressVerb(kKatso);
    pressTavarat();
    const Point coin = cellMiddle("kolikko");
    moveTo(coin.x, coin.y);
    EXPECT_FALSE(game().pointerName.showing());
    const std::size_t shown = statusLines().size();
    leftClick(coin.x, coin.y);
    runFor(300);
    EXPECT_EQ(statusLines().size(), shown) << "nothing said of a coin not carried";
    const Point pass = cellMiddle("oikeapassi");
    moveTo(pass.x, pass.y);
    EXPECT_EQ(game().pointerName.caption(), "passi");
    clickItem("oikeapassi");
    EXPECT_EQ(status(), "Backstagepassi ja siinä mun oma naama. Näyttää ihan aidolta!");
}

// KATSO chosen in the middle of a combination looks; another verb chosen after it picks again,
// and the pair does what it always did.
TEST_F(PanelVerbs, KatsoLooksAndTheOtherVerbsPickAsBefore) {
    start();
    pressVerb(kKayta);
    pressTavarat();
    clickItem("vempu");
    ASSERT_EQ(s().FirstPickDone, 1);
    EXPECT_EQ(status(), "Käytä itseäsi...");
    pressVerb(kKatso);
    clickItem("purkka");
    runFor(300);
    EXPECT_EQ(status(), "Mansikan makuista purkkaa. Vielä paketissa.");
    EXPECT_EQ(s().SecondPickDone, 0);
    EXPECT_EQ(storyOf(s()).HasPurkka, 1);
    pressVerb(kOta);
    clickItem("purkka");
    runFor(300);
    EXPECT_EQ(s().InventoryOpen, 0);
    EXPECT_EQ(storyOf(s()).HasMuotti, 1);
    EXPECT_EQ(status(), "Nami nami ompas hyvää purkkaa! Hei siihen jäi mun hampaan jäljet!");
}

}  // namespace
}  // namespace kol::test
