// What lies over the room on the composed picture: the sunglasses under the open panel and on
// the side the hero's picture faces, the whole hero inside the window's width wherever a room
// puts him or lets him walk, and each dialogue line's text inside its box.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/save_game.h"
#include "engine/verb.h"
#include "tests/scenario/engine_fixture.h"
#include "world/layout/airport.h"
#include "world/layout/arkisto.h"
#include "world/layout/back_stage.h"
#include "world/layout/bs_entertance.h"
#include "world/layout/hammas_lekuri.h"
#include "world/layout/luola.h"
#include "world/layout/odotus_sali.h"
#include "world/layout/papan_talo.h"
#include "world/layout/piha.h"
#include "world/layout/portaat.h"
#include "world/rooms.h"

namespace kol::test {
namespace {

using Screen = EngineTest;

// Both ways the play screen is composed.
struct Composition {
    const char* name;
    // Both members take no arguments and are called through the pointer on the test's Game.
    void (Game::*compose)();
};
// RefreshScreen and the animation tick's composition each get the same checks.
constexpr Composition kCompositions[] = {{"RefreshScreen", &Game::RefreshScreen},
                                         {"the animation tick", &Game::ComposeAnimationFrame}};

int countPixels(const Surface& picture, Pixel colour) {
    int n = 0;
    // Counts exact matches only; a pixel of a nearby shade is not counted.
    for (Pixel p : picture.pixels) n += p == colour;
    return n;
}

TEST_F(Screen, TheSunglassesLieUnderTheOpenPanelInBothCompositions) {
    start();
    pressVerb(kKayta);
    // Käytä on 350,350 opens the item panel, which the two asserts confirm.
    leftClick(350, 350);
    runFor(250);
    ASSERT_EQ(s().InventoryOpen, 1);
    ASSERT_TRUE(game().selvaButton.visible());
    // The hero's sunglasses (40 x 20 at his corner) inside the panel's rectangle.
    s().HeroX = 300;
    s().CoolPose = 1;
    for (const Composition& c : kCompositions) {
        (game().*c.compose)();  // the game waits: safe to compose for it here
        EXPECT_EQ(shownPixel(310, 105), kTestPanel) << c.name;
        EXPECT_EQ(countPixels(game().form.image(), kTestCool), 0) << c.name;
    }
    clickSelva();
    // CoolPose is set again after SELVÄ so the check does not depend on what closing the panel
    // does to it.
    s().CoolPose = 1;
    game().RefreshScreen();
    EXPECT_EQ(shownPixel(310, 105), kTestCool) << "with the panel closed the sunglasses show";
}

// The sunglasses facing left get a colour of their own here.
constexpr Pixel kCoolLeft = rgb(60, 20, 90);

struct LoadCase {
    const char* name;
    int room;
    HeroStart hero;
    int facingBefore;  // HeroFacing when the game is loaded; a load does not change it
    // Whether the room shows the hero's left-facing picture after the load. In Luola it does
    // whichever way he faced, so the side follows the room and not HeroFacing alone.
    bool picturedLeft;
};

std::ostream& operator<<(std::ostream& os, const LoadCase& c) { return os << c.name; }

class SunglassesAfterALoad : public GameFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SunglassesAfterALoad, FollowTheSideTheHeroIsShownFacing) {
    const LoadCase& c = GetParam();
    useTestMedia();
    // A solid 40x20 left-facing sunglasses sprite in kCoolLeft, so the glasses for each side can
    // be told apart by colour.
    writeOpaqueSprite(programFolder_ / "anim", "cool0", 40, 20, kCoolLeft);
    GameState saved;
    saved.CurrentRoom = c.room;
    saved.HeroX = c.hero.x;
    saved.HeroY = c.hero.y;
    // Apart from the room and the hero's place, the saved game is a new GameState.
    std::ofstream(programFolder_ / "savedgame.sav", std::ios::binary) << formatSavedGame(saved, gameWorld());
    startInRoom(kRoomPapanTalo, [&](GameState& s) { s.HeroFacing = c.facingBefore; });
    queueAnswer(MsgAnswer::Yes);
    pressKey(kKeyF3);
    runFor(300);
    ASSERT_EQ(room(), c.room);
    // HeroFacing is checked unchanged, so any change of side on screen comes from the room.
    ASSERT_EQ(s().HeroFacing, c.facingBefore);
    s().CoolPose = 1;
    // A quarter second lets the animation tick compose the picture with the pose.
    runFor(250);
    const Surface& shown = game().form.image();
    EXPECT_GT(countPixels(shown, c.picturedLeft ? kTestStandLeft : kTestStandRight), 0) << "the hero shown";
    // Exactly one of the two sunglasses colours may show, matching the side the standing picture
    // faces.
    EXPECT_EQ(countPixels(shown, kCoolLeft) > 0, c.picturedLeft);
    EXPECT_EQ(countPixels(shown, kTestCool) > 0, !c.picturedLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, SunglassesAfterALoad,
    ::testing::Values(LoadCase{"BackStageAfterFacingRight", kRoomBackStage, layout::back_stage::kHero, 2, true},
                      LoadCase{"LuolaAfterFacingRight", kRoomLuola, layout::luola::kHero, 2, true},
                      LoadCase{"PapanTaloAfterFacingLeft", kRoomPapanTalo, layout::papan_talo::kHero, 1, false},
                      LoadCase{"LuolaAfterFacingLeft", kRoomLuola, layout::luola::kHero, 1, true}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// Every picture of the hero: standing, walking and reaching, both sides.
const char* const kHeroPictures[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",    "otto",  "ottomaasta",
                                     "00", "11", "22", "33", "44", "55", "66", "otto0", "ottomaasta0"};

struct HeroPlace {
    std::string name;
    int x;
    int walkMaxX;  // the room's
};

// Where each room puts the hero and the two ends of his walk there.
std::vector<HeroPlace> heroPlaces() {
    // Ten rooms give thirty places: each room's entry X and both walk limits, each paired with
    // that room's walkMaxX.
    const std::pair<const char*, HeroStart> rooms[] = {
        {"PapanTalo", layout::papan_talo::kHero},       {"HammasLekuri", layout::hammas_lekuri::kHero},
        {"BSEntertance", layout::bs_entertance::kHero}, {"Piha", layout::piha::kHero},
        {"BackStage", layout::back_stage::kHero},       {"Airport", layout::airport::kHero},
        {"Portaat", layout::portaat::kHero},            {"OdotusSali", layout::odotus_sali::kHero},
        {"Luola", layout::luola::kHero},                {"Arkisto", layout::arkisto::kHero}};
    std::vector<HeroPlace> places;
    for (const auto& [room, hero] : rooms) {
        places.push_back({std::string(room) + " entry", hero.x, hero.walkMaxX});
        places.push_back({std::string(room) + " walkMinX", hero.walkMinX, hero.walkMaxX});
        places.push_back({std::string(room) + " walkMaxX", hero.walkMaxX, hero.walkMaxX});
    }
    return places;
}

// The first and the last column in which the picture differs from the plain test background,
// in rows top..top+rows-1.
struct Columns {
    int first = -1, last = -1;
};
// The rows are clamped to the picture, and each row is searched once from each end. The left
// search stops at the first drawn pixel, and the right search runs back only as far as that pixel.
// If nothing is drawn, both fields stay -1.
Columns drawnColumns(const Surface& picture, int top, int rows = 320) {
    Columns found;
    const auto drawn = [](Pixel p) { return p != kTestBackground; };
    for (int y = std::max(top, 0); y < std::min(top + rows, picture.height); ++y) {
        const Pixel* row = picture.pixels.data() + std::size_t(y) * std::size_t(picture.width);
        const Pixel* end = row + picture.width;
        const Pixel* first = std::find_if(row, end, drawn);
        if (first == end) continue;
        // last.base() points one past the found pixel, so std::prev gives its column; drawn pixels
        // at 5..9 give first 5, base at 10, last 9.
        const auto last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), drawn);
        const int firstX = int(first - row), lastX = int(std::prev(last.base()) - row);
        // The first drawn row sets `first` outright, since -1 marks it unset; `last` needs no such
        // case because any column beats -1.
        found.first = found.first < 0 ? firstX : std::min(found.first, firstX);
        found.last = std::max(found.last, lastX);
    }
    return found;
}

TEST_F(Screen, TheWholeHeroIsInViewWhereverARoomPutsHimOrLetsHimWalk) {
    useTestMedia();
    const std::filesystem::path media = std::filesystem::path(KOL_GAME_DIR) / "anim";
    // Each picture is copied with its mask, the same name with an m prefix, over the test media.
    for (const char* name : kHeroPictures) {
        for (const std::string& file : {std::string(name) + ".bmp", "m" + std::string(name) + ".bmp"})
            std::filesystem::copy_file(media / file, programFolder_ / "anim" / file,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    testRoomLog = TestRoomLog{};
    startWithRooms(testRooms(), 1);
    for (const char* name : kHeroPictures) {
        game().LoadHeroPicture(std::string("anim\\m") + name + ".bmp", std::string("anim\\") + name + ".bmp");
        // The ink box found in the 320x320 picture gives the rows to scan and the width the screen
        // must show.
        const SpriteArea ink = findSpriteInk(game().heroMask, game().heroPicture, 320, 320);
        ASSERT_GT(ink.width, 0) << name;
        for (const HeroPlace& place : heroPlaces()) {
            s().HeroX = place.x;
            // Each place carries its room's walkMaxX, set together with HeroX before the refresh.
            s().WalkMaxX = place.walkMaxX;
            game().RefreshScreen();
            const Columns drawn = drawnColumns(game().form.image(), s().HeroY + ink.top, ink.height);
            EXPECT_GE(drawn.first, 0) << place.name << ", picture " << name;
            EXPECT_LT(drawn.last, Game::kClientWidth) << place.name << ", picture " << name;
            // An equal width means nothing of the figure was clipped, on top of both ends lying
            // inside the window.
            EXPECT_EQ(drawn.last - drawn.first + 1, ink.width) << place.name << ", picture " << name;
        }
    }
}

// Each step of a walk towards a room's right-hand limit moves the figure on screen: kept in
// view, he still never walks on the spot.
TEST_F(Screen, EveryStepTowardsTheRightLimitMovesTheHeroOnScreen) {
    useTestMedia();
    const std::filesystem::path media = std::filesystem::path(KOL_GAME_DIR) / "anim";
    for (const char* file : {"0.bmp", "m0.bmp"})
        std::filesystem::copy_file(media / file, programFolder_ / "anim" / file,
                                   std::filesystem::copy_options::overwrite_existing);
    testRoomLog = TestRoomLog{};
    startWithRooms(testRooms(), 1);
    game().LoadHeroPicture("anim\\m0.bmp", "anim\\0.bmp");
    for (const HeroPlace& limit : heroPlaces()) {
        // Only walkMaxX places qualify; an entry X equal to its walkMaxX also passes and is simply
        // checked again.
        if (limit.x != limit.walkMaxX) continue;
        s().WalkMaxX = limit.walkMaxX;
        int before = -1;
        // 21 positions, 20 apart, from 400 short of the limit up to it. The figure's first column
        // must grow strictly at each one, starting from -1, so the first position only needs to be
        // drawn.
        for (int x = limit.walkMaxX - 400; x <= limit.walkMaxX; x += 20) {
            s().HeroX = x;
            game().RefreshScreen();
            const int drawn = drawnColumns(game().form.image(), s().HeroY).first;
            EXPECT_GT(drawn, before) << limit.name << " at HeroX " << x;
            before = drawn;
        }
    }
}

TEST_F(Screen, TheSunglassesMoveWithTheHeroNearTheRightEdge) {
    useTestMedia();
    const std::filesystem::path media = std::filesystem::path(KOL_GAME_DIR) / "anim";
    for (const char* file : {"0.bmp", "m0.bmp", "cool.bmp", "mcool.bmp"})
        std::filesystem::copy_file(media / file, programFolder_ / "anim" / file,
                                   std::filesystem::copy_options::overwrite_existing);
    testRoomLog = TestRoomLog{};
    startWithRooms(testRooms(), 1);
    // Where the glasses sit on the figure: their columns from the figure's first one.
    auto glassesOnFigure = [&](int heroX) {
        s().HeroX = heroX;
        s().CoolPose = 0;
        game().RefreshScreen();
        // A copy, since the next RefreshScreen redraws the form's image that `worn` refers to.
        const Surface bare = game().form.image();
        s().CoolPose = 1;
        game().RefreshScreen();
        const Surface& worn = game().form.image();
        Columns glasses;
        // Walks columns left to right; a column counts once any of its pixels differs, and `break`
        // moves on to the next column.
        for (int x = 0; x < worn.width; ++x)
            for (int y = 0; y < worn.height; ++y)
                if (worn.at(x, y) != bare.at(x, y)) {
                    if (glasses.first < 0) glasses.first = x;
                    glasses.last = x;
                    break;
                }
        const int figure = drawnColumns(bare, s().HeroY).first;
        // Offsets from the figure's first column; with no differing pixel, the first offset falls
        // below zero whenever the figure is drawn.
        return std::pair{glasses.first - figure, glasses.last - figure};
    };
    const auto inTheMiddle = glassesOnFigure(300);
    ASSERT_GE(inTheMiddle.first, 0);
    // The offsets at 300 are the reference; near the right edge they must stay the same at each of
    // these X values.
    for (int x : {600, 684, 700, 736}) EXPECT_EQ(glassesOnFigure(x), inTheMiddle) << "HeroX " << x;
}

TEST_F(Screen, EachDialogueLineLiesInsideItsBoxInBothCompositions) {
    start();
    pressVerb(kPuhu);
    leftClick(350, 350);
    ASSERT_TRUE(game().TalkMenuShown());
    // Each menu line is paired with its shadow label, whose back colour is the box colour.
    const std::pair<const Label*, const Label*> lines[] = {{&game().menuLine1, &game().menuShadow1},
                                                           {&game().menuLine2, &game().menuShadow2},
                                                           {&game().menuLine3, &game().menuShadow3},
                                                           {&game().menuLine4, &game().menuShadow4}};
    for (const Composition& c : kCompositions) {
        (game().*c.compose)();
        const Surface& shown = game().form.image();
        for (const auto& [text, shadow] : lines) {
            const Color box = shadow->backColor();
            ASSERT_FALSE(text->caption().empty());
            // The white text and its shadow, each over the whole rectangle its caption takes.
            for (const Label* label : {text, shadow}) {
                int outside = 0;
                // Every pixel of the label's rectangle on the composed picture is compared with
                // the box colour, and any other pixel is counted.
                for (int y = label->formY(); y < label->formY() + label->height(); ++y)
                    for (int x = label->formX(); x < label->formX() + label->width(); ++x)
                        outside += shown.at(x, y) != rgb(box.r, box.g, box.b);
                EXPECT_EQ(outside, 0) << c.name << ": " << label->name() << " \"" << label->caption() << "\"";
            }
        }
    }
    const Color box = game().menuShadow1.backColor();
    clickMenuLine(4);
    game().RefreshScreen();
    EXPECT_EQ(countPixels(game().form.image(), rgb(box.r, box.g, box.b)), 0) << "the boxes go with the menu";
}

}  // namespace
}  // namespace kol::test
