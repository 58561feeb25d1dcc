// Names under the pointer, the chosen verb on the bar, Space showing every hotspot and exit,
// and "Apua" once the help is open.
#include <algorithm>
#include <set>

#include "engine/spot_feedback.h"
#include "engine/verb.h"
#include "platform/sdl/form_painter.h"
#include "tests/scenario/engine_fixture.h"
#include "world/layout/kartta.h"
#include "world/layout/luola.h"
#include "world/layout/papan_talo.h"
#include "world/story.h"

namespace kol::test {
namespace {

// constexpr so kGrandma and kGrandpa below can be computed at compile time; the midpoint rounds
// down.
constexpr Point middle(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The game on the real rooms, with what the player sees beside the picture.
class SpotNames : public GameFixture {
protected:
    void enter(int room, const std::function<void(GameState&)>& setup = {}) {
        startInRoom(room, setup);
        // Rooms place their spots on their first pass; waiting until at least one shows avoids
        // hovering over a room that is still empty. Up to 5000 is allowed.
        ASSERT_TRUE(waitFor([&] { return !game().spots.shown(s()).empty(); }, 5000)) << "the room's first pass";
    }
    const Label& line() { return game().pointerName; }
    // What the name line says, empty while it is hidden.
    std::string shownName() { return line().showing() ? line().caption() : ""; }
    // Moves the pointer first, so the name read is the one for the new position.
    std::string nameAt(Point p) {
        moveTo(p.x, p.y);
        return shownName();
    }
    // The frame the platform shows of the game window.
    Surface frame() {
        Surface shown;
        paintForm(game().form, nullptr, h().fonts(), shown);
        return shown;
    }
    // The frame shown with the composed picture all one colour.
    Surface frameOver(Pixel fill) {
        // A copy of the composed picture is kept and put back after painting, so later checks
        // still see the real picture.
        Surface& image = game().form.image();
        const Surface composed = image;
        std::fill(image.pixels.begin(), image.pixels.end(), fill);
        Surface shown = frame();
        image = composed;
        return shown;
    }
    // A name on its plate reads the same over any picture: the rectangle shows the same over a
    // black and a white picture, its rim is the plate's colour and light letters lie on it,
    // and round it the picture shows through.
    void expectNamePlate(const ScreenRect& plate, const std::string& what) {
        // A pixel that is the same over a black and a white picture cannot be showing the picture;
        // one that differs can.
        const Surface overBlack = frameOver(rgb(0, 0, 0)), overWhite = frameOver(rgb(255, 255, 255));
        const Pixel plateColor = rgb(kNamePlateColor.r, kNamePlateColor.g, kNamePlateColor.b);
        const auto inside = [&](int x, int y) {
            return x >= plate.x && x < plate.x + plate.width && y >= plate.y && y < plate.y + plate.height;
        };
        int seeThrough = 0, offThePlate = 0, rimPixels = 0, letters = 0, outside = 0, pictureAround = 0;
        // The loops run one pixel past each edge, so the ring just outside the plate is counted as
        // outside.
        for (int y = plate.y - 1; y <= plate.y + plate.height; ++y) {
            for (int x = plate.x - 1; x <= plate.x + plate.width; ++x) {
                const Pixel pixel = overBlack.at(x, y);
                if (!inside(x, y)) {
                    outside += 1;
                    pictureAround += pixel != overWhite.at(x, y);
                    continue;
                }
                seeThrough += pixel != overWhite.at(x, y);
                // The rim is the band kNamePlatePadding wide along each edge; every rim pixel must
                // be exactly the plate colour.
                const bool rim = x < plate.x + kNamePlatePadding || x >= plate.x + plate.width - kNamePlatePadding ||
                                 y < plate.y + kNamePlatePadding || y >= plate.y + plate.height - kNamePlatePadding;
                rimPixels += rim;
                offThePlate += rim && pixel != plateColor;
                // A pixel counts as a letter when all three channels are at least 160, that is,
                // when it is light.
                letters += std::min({pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255}) >= 160;
            }
        }
        EXPECT_EQ(seeThrough, 0) << what << ": the picture shows through the plate";
        EXPECT_GT(rimPixels, 0) << what;
        EXPECT_EQ(offThePlate, 0) << what << ": the rim round the letters";
        EXPECT_GT(letters, 20) << what << ": light letters";
        // More than half of the ring outside the plate must show the picture; if the plate were
        // drawn larger than the measured rectangle, that ring would look the same over both fills.
        EXPECT_GT(pictureAround, outside / 2) << what << ": the plate is larger than measured";
    }
    // Being a set, it drops empty names and repeats, so several marks that share one name count
    // once.
    std::set<std::string> markNames() {
        std::set<std::string> names;
        for (const FormMark& mark : game().form.marks())
            if (!mark.name.empty()) names.insert(mark.name);
        return names;
    }
};

// ---- every spot of every room has a name, and the pointer shows it ----

struct RoomSpotCount {
    int room;
    int hotspots, exits;
};

class EveryRoom : public SpotNames, public ::testing::WithParamInterface<RoomSpotCount> {};

TEST_P(EveryRoom, EveryHotspotAndExitHasANameThatThePointerShowsWithoutTouchingTheStatusText) {
    const RoomSpotCount& room = GetParam();
    enter(room.room);
    const std::vector<PlacedSpot> spots = game().spots.shown(s());
    int hotspots = 0, exits = 0;
    // Each spot counts as an exit or a hotspot by its exit flag alone.
    for (const PlacedSpot& spot : spots) (spot.exit ? exits : hotspots) += 1;
    EXPECT_EQ(hotspots, room.hotspots);
    EXPECT_EQ(exits, room.exits);
    // Kept so that the test can show hovering every spot leaves the status text unchanged.
    const std::string status = this->status();
    for (const PlacedSpot& spot : spots) {
        // The name is a C string; a null pointer would fail here before it is read.
        ASSERT_NE(spot.name.text, nullptr);
        const std::string name = spot.name.text;
        EXPECT_FALSE(name.empty());
        const Point p = middle(spot.area);
        EXPECT_EQ(nameAt(p), name) << "at " << p.x << ", " << p.y;
        // The line must not cover the point the pointer is on.
        EXPECT_FALSE(line().contains(p.x, p.y)) << "the line lies over the pointer";
    }
    EXPECT_EQ(this->status(), status);
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoom,
                         ::testing::Values(RoomSpotCount{kRoomKartta, 0, 4}, RoomSpotCount{kRoomPapanTalo, 2, 1},
                                           RoomSpotCount{kRoomHammasLekuri, 1, 1},
                                           RoomSpotCount{kRoomBSEntertance, 3, 1}, RoomSpotCount{kRoomPiha, 1, 2},
                                           RoomSpotCount{kRoomBackStage, 4, 1}, RoomSpotCount{kRoomAirport, 0, 2},
                                           RoomSpotCount{kRoomPortaat, 2, 6}, RoomSpotCount{kRoomOdotusSali, 3, 2},
                                           RoomSpotCount{kRoomLuola, 2, 2}, RoomSpotCount{kRoomArkisto, 3, 2}),
                         [](const auto& info) { return "Room" + std::to_string(info.param.room); });

// ---- things that are gone are not named ----

struct PresenceCase {
    const char* what;
    int room;
    std::function<void(GameState&)> setup;
    Rect spot;
    const char* name;  // empty: nothing is named there
};

class Presence : public SpotNames, public ::testing::WithParamInterface<PresenceCase> {};

TEST_P(Presence, AThingIsNamedAndShownOnlyWhileTheRoomShowsIt) {
    const PresenceCase& c = GetParam();
    enter(c.room, c.setup);
    // shownName gives "" when the line is hidden, so a thing that is gone must leave the line
    // hidden.
    EXPECT_EQ(nameAt(middle(c.spot)), c.name);
    h().keyDown(kKeySpace);
    // Runs the game for no time, so the key press is handled before the marks are read.
    runFor(0);
    // markNames leaves out empty names, so a case with no name expects a count of 0.
    EXPECT_EQ(markNames().count(c.name), std::string(c.name).empty() ? 0u : 1u);
    std::size_t marksOnTheSpot = 0;
    // A spot's mark is placed at the spot's top-left corner, so an outline left on a gone thing
    // would be counted here.
    for (const FormMark& mark : game().form.marks())
        marksOnTheSpot += mark.x == c.spot.left && mark.y == c.spot.top;
    EXPECT_EQ(marksOnTheSpot, std::string(c.name).empty() ? 0u : 1u);
}

const PresenceCase kPresence[] = {
    {"StoneOnTheFloor", kRoomLuola, {}, layout::luola::kStone, "kivi"},
    {"StoneTaken", kRoomLuola, [](GameState& s) { storyOf(s).KiviOnFloor = 0; }, layout::luola::kStone, ""},
    {"CameraWatching", kRoomLuola, {}, layout::luola::kCamera, "kamera"},
    {"CameraKnockedDown", kRoomLuola, [](GameState& s) { storyOf(s).CameraWatching = 0; }, layout::luola::kCamera, ""},
    {"HouseOnTheMap", kRoomKartta, {}, layout::kartta::kHouse, "papan talolle"},
    {"HouseClosed", kRoomKartta, [](GameState& s) { storyOf(s).SentToLibrary = 1; }, layout::kartta::kHouse, ""},
};

INSTANTIATE_TEST_SUITE_P(Things, Presence, ::testing::ValuesIn(kPresence),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- the name line follows the pointer and the verb ----

using NameLine = SpotNames;

constexpr Point kGrandma = middle(layout::papan_talo::kGrandma);
constexpr Point kGrandpa = middle(layout::papan_talo::kGrandpa);

TEST_F(NameLine, IsWrittenAsLargeAsTheVerbsOnAPlateThatReadsOverAnyPicture) {
    enter(kRoomPapanTalo);
    pressVerb(kKatso);
    // With a verb chosen, the name line shows the verb in capitals before the thing's name.
    ASSERT_EQ(nameAt(kGrandma), "KATSO mummo");
    EXPECT_EQ(line().font(), game().katsoButton.font());
    // The plate is measured from the name line's own box.
    expectNamePlate({line().formX(), line().formY(), line().width(), line().height()}, "the name line");
}

TEST_F(NameLine, FollowsThePointerAndTheVerbAboveThePointerAndLeavesTheStatusTextAlone) {
    enter(kRoomPapanTalo);
    const std::string status = this->status();
    // With no verb chosen yet, the line shows the name alone.
    EXPECT_EQ(nameAt(kGrandma), "mummo") << "no verb chosen yet";
    pressVerb(kKatso);
    // pressVerb leaves the pointer on the verb button in the bar, where nothing is named.
    EXPECT_EQ(shownName(), "") << "over the bar";
    EXPECT_EQ(nameAt(kGrandma), "KATSO mummo");
    // The line's bottom is above the pointer, and its span across includes the pointer.
    EXPECT_LT(line().formY() + line().height(), kGrandma.y) << "above the pointer";
    EXPECT_LE(line().formX(), kGrandma.x);
    EXPECT_GE(line().formX() + line().width(), kGrandma.x);
    EXPECT_EQ(nameAt(kGrandpa), "KATSO pappa");
    pressVerb(kPuhu);
    EXPECT_EQ(nameAt(kGrandpa), "PUHU pappa");
    // Exits show their name alone, even with Puhu chosen.
    EXPECT_EQ(nameAt(middle(layout::papan_talo::kWayOut)), "kartalle") << "an exit takes no verb";
    EXPECT_EQ(nameAt({300, 60}), "") << "nothing there";
    EXPECT_EQ(this->status(), status);
}

TEST_F(NameLine, IsDrawnByThePlatformOverThePictureAndNotIntoTheComposedPicture) {
    enter(kRoomPapanTalo);
    ASSERT_EQ(nameAt(kGrandma), "mummo");
    const Surface shown = frame();
    const Surface& image = game().form.image();
    int drawnOver = 0;
    for (int y = line().formY(); y < line().formY() + line().height(); ++y) {
        for (int x = line().formX(); x < line().formX() + line().width(); ++x) {
            // Inside the line's box the composed picture must equal the picture buffer, so the
            // letters were not written into it.
            ASSERT_EQ(image.at(x, y), game().pictureBuffer.at(x, y)) << "the composed picture at " << x << ", " << y;
            drawnOver += shown.at(x, y) != image.at(x, y);
        }
    }
    // More than 20 pixels of the frame shown differ from the composed picture there: the letters,
    // drawn only by the platform.
    EXPECT_GT(drawnOver, 20) << "the name's letters in the frame shown";
}

// The name keeps answering in the middle of a walk; the dialogue menu and the panel cover the
// room, so nothing of it is named while they are open, but the panel names its own things.
// The wait begins with the verb and a click, a right one to walk.
struct WaitCase {
    const char* what;
    int verb;
    int button;
    Point click;
    // Must hold right after the click to show that the wait began, and must still hold after the
    // hover to show the hover did not end it.
    std::function<bool(Game&)> waiting;
    Point pointer;
    const char* name;
};

class NameDuringWaits : public SpotNames, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(NameDuringWaits, TheNameLineAnswers) {
    const WaitCase& c = GetParam();
    enter(kRoomPapanTalo);
    pressVerb(c.verb);
    // A right click starts a walk; any other case clicks with the left button.
    if (c.button == kRightButton) rightClick(c.click.x, c.click.y);
    else leftClick(c.click.x, c.click.y);
    ASSERT_TRUE(c.waiting(game())) << "the wait has begun";
    EXPECT_EQ(nameAt(c.pointer), c.name);
    EXPECT_TRUE(c.waiting(game())) << "and goes on";
}

bool walking(Game& g) { return g.walkTimer.enabled(); }
bool talking(Game& g) { return g.TalkMenuShown(); }
bool choosingAnItem(Game& g) { return g.s.InventoryOpen == 1; }

// During a walk the room is still named with the verb. The menu and panel name nothing over the
// room or beside the panel, but the hero's figure inside the panel is named.
const WaitCase kWaits[] = {
    {"Walk", kKatso, kRightButton, {540, 450}, walking, kGrandma, "KATSO mummo"},
    {"DialogueMenu", kPuhu, kLeftButton, kGrandma, talking, kGrandpa, ""},
    {"PanelOverTheRoom", kKayta, kLeftButton, kGrandma, choosingAnItem, kGrandma, ""},
    {"BesideThePanel", kKayta, kLeftButton, kGrandma, choosingAnItem, {650, 400}, ""},
    {"TheHeroInThePanel", kKayta, kLeftButton, kGrandma, choosingAnItem, {278, 195}, "Vempu"},
};

INSTANTIATE_TEST_SUITE_P(Waits, NameDuringWaits, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- Space shows every spot ----

struct RevealCase {
    int room;
    std::size_t marks;
    std::set<std::string> names;
    bool namesAboveTheOutlines;  // every outline has room above it in the window
};

class Reveal : public SpotNames, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(Reveal, HoldingSpaceOutlinesAndNamesEverySpotOverThePictureAndReleasingItHidesThem) {
    const RevealCase& c = GetParam();
    enter(c.room);
    // The first spot placed is the one probed before, during and after Space.
    const PlacedSpot first = game().spots.shown(s()).front();
    // On the outline's light line, inside the spot's edge.
    const int x = first.area.left + 1, y = (first.area.top + first.area.bottom) / 2;
    EXPECT_EQ(frame().at(x, y), shownPixel(x, y)) << "nothing over the picture before Space";

    h().keyDown(kKeySpace);
    // Holding for 1000 lets the picture be composed again; the marks must still be there
    // afterwards.
    runFor(1000);  // held: the picture is composed again meanwhile
    EXPECT_EQ(game().form.marks().size(), c.marks);
    EXPECT_EQ(markNames(), c.names);
    EXPECT_NE(frame().at(x, y), shownPixel(x, y)) << "the outline in the frame shown";
    // The outline must not be baked into the composed picture: the buffer still matches at that
    // point.
    EXPECT_EQ(shownPixel(x, y), game().pictureBuffer.at(x, y)) << "and not in the composed picture";
    EXPECT_EQ(nameAt(middle(first.area)), "") << "the name line gives way to the marks";

    for (const FormMark& mark : game().form.marks()) {
        if (mark.name.empty()) continue;
        // The plate is worked out from the mark, the name's size in the 12-point font and the
        // window size, so it can be checked like the name line's.
        const ScreenRect plate = markNamePlate(mark, h().fonts().width(FontSize::Pt12, mark.name),
                                               h().fonts().height(FontSize::Pt12), Game::kClientWidth,
                                               Game::kClientHeight);
        expectNamePlate(plate, mark.name);
        if (c.namesAboveTheOutlines) {
            // Only checked where every outline has room above it; otherwise the plate may be
            // placed elsewhere.
            EXPECT_LE(plate.y + plate.height, mark.y) << mark.name << " over what it names";
        }
    }

    h().keyUp(kKeySpace);
    runFor(0);
    // Releasing Space clears every mark after one pass, and the name line shows again for the
    // first spot.
    EXPECT_TRUE(game().form.marks().empty());
    EXPECT_EQ(frame().at(x, y), shownPixel(x, y));
    EXPECT_EQ(shownName(), first.name.text) << "and comes back";
}

INSTANTIATE_TEST_SUITE_P(Rooms, Reveal,
                         ::testing::Values(RevealCase{kRoomPapanTalo, 3, {"pappa", "mummo", "kartalle"}, true},
                                           // Four flights of one staircase: its name once.
                                           RevealCase{kRoomPortaat,
                                                      8,
                                                      {"miehet", "vessan ovi", "odotussaliin", "aulaan", "kuvakoppi"},
                                                      false}),
                         [](const auto& info) { return "Room" + std::to_string(info.param.room); });

// ---- the chosen verb and the help on the bar ----

class ChosenVerb : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChosenVerb, KeepsItsOwnColourOnceReleasedAndTheOthersAreWhite) {
    start();
    Label* labels[] = {nullptr, &game().otaButton, &game().katsoButton, &game().kaytaButton, &game().puhuButton};
    // The verbs index labels 1 to 4, so p % 4 + 1 is the next verb round: 4 gives 1 and 1 gives 2.
    // That verb is chosen first, so the test also covers switching from another verb.
    pressVerb(GetParam() % 4 + 1);  // another verb chosen before
    Label& label = *labels[GetParam()];
    // A point 3 pixels inside the button's corner.
    const int x = label.formX() + 3, y = label.formY() + 3;
    h().mouseDown(kLeftButton, x, y);
    runFor(0);
    // While the button is held it is red; after release it takes the chosen colour and every other
    // verb is white.
    EXPECT_EQ(label.color(), kRed) << "held";
    h().mouseUp(kLeftButton, x, y);
    runFor(0);
    for (int verb = 1; verb <= 4; ++verb)
        EXPECT_EQ(labels[verb]->color(), verb == GetParam() ? Game::kChosenVerbColor : kWhite) << "verb " << verb;
    // The chosen colour must differ from both the held red and the plain white.
    EXPECT_NE(Game::kChosenVerbColor, kRed);
    EXPECT_NE(Game::kChosenVerbColor, kWhite);
}

INSTANTIATE_TEST_SUITE_P(Verbs, ChosenVerb, ::testing::Values(kOta, kKatso, kKayta, kPuhu));

TEST_F(SpotNames, ApuaIsWhiteAgainOnceTheHelpIsOpenWhileThePressIsStillHeld) {
    enter(kRoomPapanTalo);
    Label& apua = game().helpButton;
    // Only the press is sent; the button is not released in this test.
    h().mouseDown(kLeftButton, apua.formX() + 3, apua.formY() + 3);
    runFor(0);
    ASSERT_EQ(h().helpShown().size(), 1u);
    // The help is already open while the press is held, and Apua has gone back to white.
    EXPECT_EQ(apua.color(), kWhite);
}

}  // namespace
}  // namespace kol::test
