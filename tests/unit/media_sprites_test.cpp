// The generated sprites fit the game: the hero stands on his foot line around his walking
// point and his left frames mirror his right ones, the sunglasses sit on his head, the two
// men fill their shared mask exactly, every figure lies in its room's hotspot and moves,
// every icon lies inside its panel cell, and the panel draws a pocket round each icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/screen/bmp_decoder.h"
#include "world/layout/arkisto.h"
#include "world/layout/luola.h"
#include "world/layout/papan_talo.h"
#include "world/layout/portaat.h"
#include "world/items.h"

namespace {

namespace fs = std::filesystem;
using kol::Rect;
using kol::Surface;

fs::path gameDir() {
    if (const char* dir = std::getenv("KOL_GAME_DIR")) return dir;
    return KOL_GAME_DIR;
}

// The game names files with backslashes; the generator writes them with slashes.
std::string onDisk(std::string_view gamePath) {
    std::string path(gamePath);
    for (char& c : path) c = c == '\\' ? '/' : c;
    return path;
}

Surface load(const std::string& path) {
    Surface surface;
    std::string reason;
    if (!kol::loadBmpFile(gameDir() / path, surface, reason)) ADD_FAILURE() << path << ": " << reason;
    return surface;
}

std::string maskOf(const std::string& picture) {
    const std::size_t slash = picture.rfind('/');
    return picture.substr(0, slash + 1) + "m" + picture.substr(slash + 1);
}

bool opaque(const Surface& mask, int x, int y) { return mask.at(x, y) == 0; }

// Two pictures compared pixel by pixel must both have loaded, at one size.
bool comparable(const Surface& a, const Surface& b) {
    if (a.empty() || b.empty()) return false;
    if (a.width == b.width && a.height == b.height) return true;
    ADD_FAILURE() << "sizes differ";
    return false;
}

struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    long count = 0;
    double sumX = 0;
    double meanX() const { return count ? sumX / count : -1; }
};

// The opaque pixels of a mask, optionally only rows from `fromRow` down.
Extent opaqueExtent(const Surface& mask, int fromRow = 0) {
    Extent e;
    for (int y = fromRow; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (!opaque(mask, x, y)) continue;
            e.left = std::min(e.left, x), e.right = std::max(e.right, x);
            e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
            ++e.count, e.sumX += x;
        }
    }
    return e;
}

long differingPixels(const Surface& a, const Surface& b) {
    long n = 0;
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

constexpr int kWalkPointX = 80;
constexpr int kFootRow = 270;

struct FacingPair {
    std::string right, left;
};
const std::vector<FacingPair> kHeroPoses = {
    {"0", "00"}, {"1", "11"}, {"2", "22"}, {"3", "33"}, {"4", "44"}, {"5", "55"}, {"6", "66"},
    {"otto", "otto0"}, {"ottomaasta", "ottomaasta0"},
};

TEST(MediaSprites, HeroStandsOnHisFootLineAroundHisWalkingPoint) {
    for (const FacingPair& pose : kHeroPoses) {
        for (const std::string& name : {pose.right, pose.left}) {
            SCOPED_TRACE("anim/" + name + ".bmp");
            const Surface mask = load("anim/m" + name + ".bmp");
            if (mask.empty()) continue;
            const Extent body = opaqueExtent(mask);
            EXPECT_GE(body.bottom, kFootRow - 3);
            EXPECT_LE(body.bottom, kFootRow + 1);
            // Nothing of him is cut off by the block's edges.
            EXPECT_GT(body.left, 0);
            EXPECT_LT(body.right, mask.width - 1);
            EXPECT_GT(body.top, 0);
            EXPECT_NEAR(opaqueExtent(mask, body.bottom - 12).meanX(), kWalkPointX, 25) << "feet";
        }
    }
    const Extent standing = opaqueExtent(load("anim/m0.bmp"));
    EXPECT_NEAR(standing.bottom - standing.top, 250, 15) << "his height";
    EXPECT_NEAR(standing.meanX(), kWalkPointX, 12) << "his body";
}

TEST(MediaSprites, LeftFramesMirrorRightFramesAboutTheWalkingPoint) {
    std::vector<FacingPair> pairs = kHeroPoses;
    pairs.push_back({"cool", "cool0"});
    for (const FacingPair& pair : pairs) {
        SCOPED_TRACE(pair.right + " / " + pair.left);
        const Surface right = load("anim/m" + pair.right + ".bmp"), left = load("anim/m" + pair.left + ".bmp");
        if (!comparable(right, left) || right.width < 2 * kWalkPointX) continue;
        long mismatches = 0;
        for (int y = 0; y < right.height; ++y) {
            for (int x = 0; x < 2 * kWalkPointX; ++x) mismatches += opaque(right, x, y) != opaque(left, 2 * kWalkPointX - 1 - x, y);
        }
        EXPECT_LE(mismatches, opaqueExtent(right).count / 100);
    }
}

TEST(MediaSprites, SunglassesSitOnTheStandingHeroesEyes) {
    for (const FacingPair& facing : {FacingPair{"0", "cool"}, FacingPair{"00", "cool0"}}) {
        SCOPED_TRACE(facing.left);
        const Surface hero = load("anim/m" + facing.right + ".bmp"), glasses = load("anim/m" + facing.left + ".bmp");
        if (!comparable(hero, glasses)) continue;
        const Extent lenses = opaqueExtent(glasses);
        EXPECT_GT(lenses.count, 100);
        long offHead = 0;
        for (int y = 0; y < glasses.height; ++y) {
            for (int x = 0; x < glasses.width; ++x) offHead += opaque(glasses, x, y) && !opaque(hero, x, y);
        }
        EXPECT_EQ(offHead, 0);
        const Extent heroExtent = opaqueExtent(hero);
        EXPECT_LT(lenses.bottom, heroExtent.top + 100) << "on his face, not lower";
    }
}

TEST(MediaSprites, TheTwoMenFillTheirSharedMaskExactly) {
    const Surface mask = load("animation/mtalk.bmp");
    const Surface first = load("animation/talk1.bmp");
    for (const char* name : {"talk1", "talk2", "talk3", "talk4"}) {
        SCOPED_TRACE(name);
        const Surface picture = load(std::string("animation/") + name + ".bmp");
        if (!comparable(picture, mask)) continue;
        long disagreements = 0;
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) disagreements += (picture.pixels[i] != 0) != (mask.pixels[i] == 0);
        EXPECT_EQ(disagreements, 0);
        if (name != std::string("talk1")) {
            EXPECT_GT(differingPixels(picture, first), 20) << "the men move";
        }
    }
}

struct Figure {
    std::vector<std::string> frames;  // animation/ pictures; the first one's mask is used
    kol::Point at;                    // sprite position in the room
    Rect place;                       // its hotspot, or where it belongs
};

namespace layout = kol::layout;
// The clock answers no verb, so it has no hotspot: it belongs to the wall's top right corner.
constexpr Rect kClockCorner{layout::papan_talo::kClockSprite.x, layout::papan_talo::kClockSprite.y, 800, 400};

const std::vector<Figure> kFigures = {
    {{"animation/vaari0.bmp", "animation/vaari1.bmp", "animation/vaari2.bmp", "animation/vaari3.bmp"},
     layout::papan_talo::kGrandpaSprite, layout::papan_talo::kGrandpa},
    {{"animation/kello.bmp", "animation/kello2.bmp", "animation/kello3.bmp"}, layout::papan_talo::kClockSprite,
     kClockCorner},
    {{"animation/kamera1.bmp", "animation/kamera2.bmp", "animation/kamera3.bmp"}, layout::luola::kCameraSprite,
     layout::luola::kCamera},
    {{"animation/nerd1.bmp", "animation/nerd2.bmp", "animation/nerd3.bmp", "animation/nerd4.bmp"},
     layout::arkisto::kNerdSprite, layout::arkisto::kNerd},
    {{"animation/snerd1.bmp", "animation/snerd2.bmp", "animation/snerd3.bmp", "animation/snerd4.bmp"},
     layout::arkisto::kNerdSprite, layout::arkisto::kNerd},
    {{"animation/talk1.bmp"}, layout::portaat::kMenSprite, layout::portaat::kMen},
    {{"objects/kivi.bmp"}, layout::luola::kStoneObject, layout::luola::kStone},
};

TEST(MediaSprites, FiguresLieInTheirHotspotsAndMove) {
    for (const Figure& figure : kFigures) {
        SCOPED_TRACE(figure.frames.front());
        const bool sharedMask = figure.frames.front().find("talk") != std::string::npos;
        const Surface mask = load(sharedMask ? "animation/mtalk.bmp" : maskOf(figure.frames.front()));
        if (mask.empty()) continue;
        long inside = 0, all = 0;
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                if (!opaque(mask, x, y)) continue;
                ++all;
                inside += figure.place.contains(figure.at.x + x, figure.at.y + y);
            }
        }
        EXPECT_GT(all, 200);
        EXPECT_GE(inside, all * 9 / 10);
        const Surface first = load(figure.frames.front());
        for (std::size_t k = 1; k < figure.frames.size(); ++k)
            EXPECT_GT(differingPixels(load(figure.frames[k]), first), 20) << figure.frames[k];
    }
}

TEST(MediaSprites, IconsLieInsideTheirPanelCells) {
    Rect gumCell{};
    for (const kol::ItemRow& row : kol::kItems) gumCell = row.key == "purkka" ? row.cell : gumCell;
    for (const kol::ItemRow& row : kol::kItems) {
        SCOPED_TRACE(std::string(row.key.text()));
        const Surface mask = load(onDisk(row.mask));
        if (mask.empty()) continue;
        const Extent icon = opaqueExtent(mask);
        EXPECT_GT(icon.count, 60);
        EXPECT_TRUE(row.cell.contains(row.iconX + icon.left, row.iconY + icon.top));
        EXPECT_TRUE(row.cell.contains(row.iconX + icon.right, row.iconY + icon.bottom));
        if (row.key == "kolikko") {
            EXPECT_LT(row.iconX + icon.right, gumCell.left) << "seen beside the gum";
        }
    }
}

// The panel is drawn at (200, 100) and each icon at its item's position over it: round the
// inked part of every icon, two pixels out, lies a pocket (its fill, rim or seam) and none of
// the felt; and every pocket is filled alike.
constexpr int kPanelX = 200, kPanelY = 100;

int channel(kol::Pixel p, int shift) { return int((p >> shift) & 255); }

bool near(kol::Pixel a, kol::Pixel b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(channel(a, shift) - channel(b, shift)) > tolerance) return false;
    }
    return true;
}

// The felt is a dark blue-green; the leather of the pockets is warm.
bool felt(kol::Pixel p) { return channel(p, 0) > channel(p, 16) + 16; }

TEST(MediaSprites, EveryIconLiesInsideAPocketOfThePanel) {
    const Surface panel = load("background/inventory.bmp");
    if (panel.empty()) return;
    kol::Pixel firstFill = 0;
    for (const kol::ItemRow& row : kol::kItems) {
        SCOPED_TRACE(std::string(row.key.text()));
        const Extent ink = opaqueExtent(load(onDisk(row.mask)));
        ASSERT_GT(ink.count, 0);
        const int left = row.iconX - kPanelX + ink.left, right = row.iconX - kPanelX + ink.right;
        const int top = row.iconY - kPanelY + ink.top, bottom = row.iconY - kPanelY + ink.bottom;
        int onFelt = 0;
        for (int out = 1; out <= 2; ++out) {
            for (int x = left - out; x <= right + out; ++x) {
                onFelt += felt(panel.at(x, top - out)) + felt(panel.at(x, bottom + out));
            }
            for (int y = top - out; y <= bottom + out; ++y) {
                onFelt += felt(panel.at(left - out, y)) + felt(panel.at(right + out, y));
            }
        }
        EXPECT_EQ(onFelt, 0) << "felt round the icon inked at " << left << ".." << right << " x " << top << ".."
                             << bottom;
        const kol::Pixel fill = panel.at((left + right) / 2, (top + bottom) / 2);
        if (firstFill == 0) firstFill = fill;
        EXPECT_TRUE(near(fill, firstFill, 4)) << std::hex << fill << " against " << firstFill;
    }
}

TEST(MediaSprites, IconsSharingACellLookClearlyDifferent) {
    for (const kol::ItemRow& a : kol::kItems) {
        for (const kol::ItemRow& b : kol::kItems) {
            if (&a >= &b || a.iconX != b.iconX || a.iconY != b.iconY) continue;
            SCOPED_TRACE(std::string(a.key.text()) + " / " + std::string(b.key.text()));
            const Surface pa = load(onDisk(a.icon)), pb = load(onDisk(b.icon));
            const long opaqueA = opaqueExtent(load(onDisk(a.mask))).count;
            EXPECT_GT(differingPixels(pa, pb), opaqueA / 5);
        }
    }
}

}  // namespace
