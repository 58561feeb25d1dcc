// The dentist's reception: Sandra, the mould for the teeth, and the door.
#include "engine/verb.h"
#include "tests/scenario/room_cases.h"
#include "tests/scenario/room_steps.h"
#include "world/layout/hammas_lekuri.h"
#include "world/rooms.h"
#include "world/story.h"

namespace kol::test {
namespace {

using namespace layout::hammas_lekuri;

// Sandra's point lies inside her area, so it is used for every look, item and talk case below; the
// edge cases move only one coordinate onto the boundary.
constexpr int kSandraX = 290, kSandraY = 240;
// The door's point, which TheDoorFollowsThePointer expects to show the up arrow and to lead to the
// map on a Katso click.
constexpr int kDoorX = 760, kDoorY = 300;

class HammasLekuriLines : public VerbLineTest {};

TEST_P(HammasLekuriLines, AnswersTheClick) { expectLineIn(kRoomHammasLekuri); }

INSTANTIATE_TEST_SUITE_P(
    Dentist, HammasLekuriLines,
    ::testing::Values(VerbLine{"LookAtSandra", kKatso, kSandraX, kSandraY, "Siellä on kaunis nainen"},
                      VerbLine{"SandraLeftEdgeIsOutside", kKatso, kSandra.left, kSandraY, std::nullopt},
                      VerbLine{"SandraBottomEdgeIsOutside", kKatso, kSandraX, kSandra.bottom, std::nullopt}),
    caseName<VerbLine>);

class HammasLekuriItems : public ItemUseTest {};

TEST_P(HammasLekuriItems, AnswersTheItem) { expectAnswerIn(kRoomHammasLekuri); }

// Each ItemUse gives a name, a click point, the item picked in the panel and the expected answer;
// an empty item is the SELVÄ button, which must bring back kPanelPrompt.
INSTANTIATE_TEST_SUITE_P(
    Dentist, HammasLekuriItems,
    ::testing::Values(ItemUse{"Hero", kSandraX, kSandraY, "vempu",
                              "Olisihan se ihan kivaa, mutta ei se kuiteskaa suostu..."},
                      ItemUse{"Coin", kSandraX, kSandraY, "kolikko", "Vitonen ei riitä..."},
                      ItemUse{"MouldIsNotHandedOver", kSandraX, kSandraY, "muotti", "Jospa vaikka juttelisin ensin.",
                              [](GameState& s) {
                                  // Offering the mould from the panel is refused and swaps
                                  // nothing: the mould stays and no teeth appear, because only the
                                  // conversation in MouldBecomesTeeth turns the mould into teeth.
                                  EXPECT_EQ(storyOf(s).HasMuotti, 1);
                                  EXPECT_EQ(storyOf(s).HasHampaat, 0);
                              }},
                      ItemUse{"Gum", kSandraX, kSandraY, "purkka", "Hei! Mä haluun jäystää sitä purkkaa iha ite."},
                      ItemUse{"TeethKeepThePrompt", kSandraX, kSandraY, "hampaat", "Käytä hampaita..."},
                      ItemUse{"Selva", kSandraX, kSandraY, "", kPanelPrompt}),
    itemUseName);

// The two lines of menu choice 3 when no mould is held, each with a duration of 1500. They are
// shared by ExplanationWithoutMould and by TheMouldIsHandedOverOnce, where the second pick must
// give just these two.
const std::vector<Said> kExplanation = {{"Mitä täällä tehdään?", 1500},
                                        {"Sandra: Täällä tehdään teko hampaita muottia vastaan.", 1500}};

class HammasLekuriTalk : public ExchangeTest {};

TEST_P(HammasLekuriTalk, SpeaksTheExchange) { expectExchangeIn(kRoomHammasLekuri); }

// Each Exchange gives a name, a click point, a menu line, the expected lines with their durations,
// and an optional setup and check. Introduction and MouldBecomesTeeth end with kCleared, while
// EveningPlansStayShown has none, so its last line is expected to stay on screen.
INSTANTIATE_TEST_SUITE_P(
    Dentist, HammasLekuriTalk,
    ::testing::Values(Exchange{"Introduction",
                               kSandraX,
                               kSandraY,
                               1,
                               {{"Terve mä oon Vempu. Kuka aä oot?", 1500},
                                {"Nainen: Mun nimi on Sandra. Sandra Puudutusaine.", 1500},
                                kCleared}},
                      Exchange{"EveningPlansStayShown",
                               kSandraX,
                               kSandraY,
                               2,
                               {{"Mitä sä ajattelit tehdä illalla?", 1500}, {"Sandra: Nukkua varmaankin.", 1500}}},
                      Exchange{"ExplanationWithoutMould", kSandraX, kSandraY, 3, kExplanation},
                      Exchange{"MouldBecomesTeeth",
                               kSandraX,
                               kSandraY,
                               3,
                               {{"Mitä täällä tehdään?", 1500},
                                {"Sandra: Täällä tehdään teko hampaita muottia vastaan.", 1500},
                                {"Hei mul on muotti!", 1500},
                                {"Sandra: No anna se tänne jotta minä voin tehdä hampaat.", 3250},
                                {"Sandra: Kas tässä, hampaat on valmiit.", 2500},
                                kCleared},
                               [](GameState& s) {
                                   // With the mould held, choice 3 adds the hand-over lines to the
                                   // plain explanation, and their durations of 3250 and 2500 are
                                   // part of what is compared.
                                   storyOf(s).HasPurkka = 0;
                                   storyOf(s).HasMuotti = 1;
                               },
                               [](GameState& s) {
                                   // After the exchange, the mould has been swapped for the teeth.
                                   EXPECT_EQ(storyOf(s).HasMuotti, 0);
                                   EXPECT_EQ(storyOf(s).HasHampaat, 1);
                               }}),
    exchangeName);

class HammasLekuriTest : public RoomTest {};

// Entry sets sprite 1 and object 1 hidden, but it must not touch sprite 2, which the setup made
// visible.
TEST_F(HammasLekuriTest, EntryHidesOnlyTheFirstSprite) {
    startInRoom(kRoomHammasLekuri, [](GameState& s) {
        s.SpriteVisible[1] = 1;
        s.SpriteVisible[2] = 1;
        s.ObjectVisible[1] = 1;
    });
    EXPECT_EQ(room(), kRoomHammasLekuri);
    expectHeroPlaced(s(), kHero);
    EXPECT_EQ(s().SpriteVisible[1], 0);
    EXPECT_EQ(s().SpriteVisible[2], 1);
    EXPECT_EQ(s().ObjectVisible[1], 0);
}

// The first pick of choice 3 with the mould gives the six lines of MouldBecomesTeeth and makes the
// swap. The second pick finds no mould, so only kExplanation is spoken.
TEST_F(HammasLekuriTest, TheMouldIsHandedOverOnce) {
    startInRoom(kRoomHammasLekuri, [](GameState& s) { storyOf(s).HasMuotti = 1; });
    openTalk(kSandraX, kSandraY);
    EXPECT_EQ(choose(3).size(), 6u);
    EXPECT_EQ(choose(3), kExplanation);
    EXPECT_EQ(storyOf(s()).HasHampaat, 1);
    EXPECT_EQ(storyOf(s()).HasMuotti, 0);
}

// Ota on Sandra walks the hero toward her, but the walk stops at kHero.walkMinX. Both the
// assistant's refusal and "Selvä." are seen, and no pick-up is left pending; the wait allows up to
// 10000.
TEST_F(HammasLekuriTest, ReachingForSandraStopsAtTheCounter) {
    startInRoom(kRoomHammasLekuri);
    pressVerb(kOta);
    leftClick(kSandraX, kSandraY);
    ASSERT_TRUE(waitFor([&] { return s().Walking == 0 && saw("Vastaanotto apulainen: NÄPIT IRTI PERVO!."); }, 10000));
    EXPECT_TRUE(saw("Selvä."));
    EXPECT_EQ(s().HeroX, kHero.walkMinX);
    EXPECT_EQ(s().PickUpPending, 0);
}

// The cursor stays the default arrow over Sandra and becomes the up arrow only over the door, and
// a Katso click on the door reaches the map within 1000.
TEST_F(HammasLekuriTest, TheDoorFollowsThePointer) {
    startInRoom(kRoomHammasLekuri);
    moveTo(kSandraX, kSandraY);
    EXPECT_EQ(game().form.cursor(), Cursor::Default);
    moveTo(kDoorX, kDoorY);
    EXPECT_EQ(game().form.cursor(), Cursor::UpArrow);
    pressVerb(kKatso);
    leftClick(kDoorX, kDoorY);
    EXPECT_TRUE(waitFor([&] { return room() == kRoomKartta; }, 1000));
}

}  // namespace
}  // namespace kol::test
