// The generated sprites fit the game: the hero stands on his foot line around his walking
// point and his left frames mirror his right ones, the sunglasses sit on his head, the two
// men fill their shared mask exactly, every figure lies in its room's hotspot and moves,
// every icon lies inside its panel cell, and the panel draws a pocket round each icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/media_names.h"
#include "platform/screen/bmp_decoder.h"
#include "world/layout/arkisto.h"
#include "world/layout/luola.h"
#include "world/layout/papan_talo.h"
#include "world/layout/portaat.h"
#include "world/items.h"

namespace {

namespace fs = std::filesystem;
namespace media = kol::media;
using kol::Rect;
using kol::Surface;

// The KOL_GAME_DIR environment variable, when set, overrides the compiled-in folder.
fs::path gameDir() {
    if (const char* dir = std::getenv("KOL_GAME_DIR")) return dir;
    return KOL_GAME_DIR;
}

// A picture by the name the game gives it.
Surface load(std::string_view name) {
    // A failed load is recorded as a test failure and returns an empty surface; callers skip that
    // figure rather than fail again.
    Surface surface;
    std::string reason;
    // The name goes straight to a path under the game folder, without a media index.
    if (!kol::loadBmpFile(gameDir() / media::withSlashes(name), surface, reason))
        ADD_FAILURE() << name << ": " << reason;
    return surface;
}

// A mask pixel is opaque when it is black.
bool opaque(const Surface& mask, int x, int y) { return mask.at(x, y) == 0; }

// Two pictures compared pixel by pixel must both have loaded, at one size.
bool comparable(const Surface& a, const Surface& b) {
    // An empty surface was already reported by load, so it is skipped quietly; only a size
    // mismatch adds a failure here.
    if (a.empty() || b.empty()) return false;
    if (a.width == b.width && a.height == b.height) return true;
    ADD_FAILURE() << "sizes differ";
    return false;
}

struct Extent {
    // The bounds start inverted, so the first opaque pixel sets all four; a mask with no opaque
    // pixel keeps them and a count of 0.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    long count = 0;
    double sumX = 0;
    // Returns -1 for an empty extent instead of dividing by zero, and -1 fails any EXPECT_NEAR
    // against a real column.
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

// Compares only the positions both lists have; a surface that failed to load gives 0.
long differingPixels(const Surface& a, const Surface& b) {
    long n = 0;
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

constexpr int kWalkPointX = 80;
constexpr int kFootRow = 270;

// Both facings of every walk frame plus the reach and stoop poses; only the mirror test adds the
// sunglasses.
std::vector<media::Facings> heroPoses() {
    std::vector<media::Facings> poses(media::kHeroWalk.begin(), media::kHeroWalk.end());
    poses.push_back(media::kHeroReach);
    poses.push_back(media::kHeroStoop);
    return poses;
}

TEST(MediaSprites, HeroStandsOnHisFootLineAroundHisWalkingPoint) {
    for (const media::Facings& pose : heroPoses()) {
        for (const media::Sprite& frame : {pose.right, pose.left}) {
            SCOPED_TRACE(frame.picture);
            const Surface mask = load(frame.mask);
            if (mask.empty()) continue;
            const Extent body = opaqueExtent(mask);
            // The lowest opaque row must lie between 267 and 271, from 3 rows above the foot line
            // to 1 below it.
            EXPECT_GE(body.bottom, kFootRow - 3);
            EXPECT_LE(body.bottom, kFootRow + 1);
            // Nothing of him is cut off by the block's edges.
            EXPECT_GT(body.left, 0);
            EXPECT_LT(body.right, mask.width - 1);
            EXPECT_GT(body.top, 0);
            // Takes the mean column of the 13 lowest rows of the body, from body.bottom - 12 down,
            // which must be within 25 of the walking point.
            EXPECT_NEAR(opaqueExtent(mask, body.bottom - 12).meanX(), kWalkPointX, 25) << "feet";
        }
    }
    // The first walk frame, facing right, is taken as the standing hero for his height and body
    // centre.
    const Extent standing = opaqueExtent(load(media::kHeroWalk[0].right.mask));
    EXPECT_NEAR(standing.bottom - standing.top, 250, 15) << "his height";
    EXPECT_NEAR(standing.meanX(), kWalkPointX, 12) << "his body";
}

TEST(MediaSprites, LeftFramesMirrorRightFramesAboutTheWalkingPoint) {
    std::vector<media::Facings> pairs = heroPoses();
    pairs.push_back(media::kSunglasses);
    for (const media::Facings& pair : pairs) {
        SCOPED_TRACE(std::string(pair.right.picture) + " / " + pair.left.picture);
        const Surface right = load(pair.right.mask), left = load(pair.left.mask);
        // Only columns 0 to 159 are mirrored, so a frame narrower than 160 is skipped.
        if (!comparable(right, left) || right.width < 2 * kWalkPointX) continue;
        long mismatches = 0;
        for (int y = 0; y < right.height; ++y) {
            // Right column x pairs with left column 159 - x: 0 with 159, and 79 with 80, so the
            // axis lies between columns 79 and 80.
            for (int x = 0; x < 2 * kWalkPointX; ++x) mismatches += opaque(right, x, y) != opaque(left, 2 * kWalkPointX - 1 - x, y);
        }
        // Up to one percent of the right frame's opaque pixels may disagree: 5000 opaque pixels
        // allow 50 mismatches.
        EXPECT_LE(mismatches, opaqueExtent(right).count / 100);
    }
}

TEST(MediaSprites, SunglassesSitOnTheStandingHeroesEyes) {
    const media::Facings& standing = media::kHeroWalk[0];
    for (bool left : {false, true}) {
        SCOPED_TRACE(media::facing(media::kSunglasses, left).picture);
        const Surface hero = load(media::facing(standing, left).mask);
        const Surface glasses = load(media::facing(media::kSunglasses, left).mask);
        if (!comparable(hero, glasses)) continue;
        const Extent lenses = opaqueExtent(glasses);
        EXPECT_GT(lenses.count, 100);
        long offHead = 0;
        for (int y = 0; y < glasses.height; ++y) {
            // Every opaque lens pixel must lie on an opaque hero pixel at the same position, which
            // relies on comparable having required one size.
            for (int x = 0; x < glasses.width; ++x) offHead += opaque(glasses, x, y) && !opaque(hero, x, y);
        }
        EXPECT_EQ(offHead, 0);
        const Extent heroExtent = opaqueExtent(hero);
        // The lenses' lowest row must be fewer than 100 rows below the hero's top row.
        EXPECT_LT(lenses.bottom, heroExtent.top + 100) << "on his face, not lower";
    }
}

TEST(MediaSprites, TheTwoMenFillTheirSharedMaskExactly) {
    const Surface mask = load(media::kMenMask);
    const Surface first = load(media::kMenTalking[0].picture);
    for (const media::Sprite& frame : media::kMenTalking) {
        SCOPED_TRACE(frame.picture);
        EXPECT_STREQ(frame.mask, media::kMenMask);
        const Surface picture = load(frame.picture);
        if (!comparable(picture, mask)) continue;
        long disagreements = 0;
        // A pixel disagrees when the picture is non-black where the mask is not black, or black
        // where the mask is black. So the drawn pixels must match the masked ones exactly.
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) disagreements += (picture.pixels[i] != 0) != (mask.pixels[i] == 0);
        EXPECT_EQ(disagreements, 0);
        // Only frames whose picture is not the first frame's must differ from the first by more
        // than 20 pixels.
        if (frame.picture != media::kMenTalking[0].picture) {
            EXPECT_GT(differingPixels(picture, first), 20) << "the men move";
        }
    }
}

// A room figure: its first mask, placed at `at`, must mostly fall in `place`, and each later frame
// must differ from the first.
struct Figure {
    std::vector<media::Sprite> frames;  // the first one's mask is used
    kol::Point at;                      // sprite position in the room
    Rect place;                         // its hotspot, or where it belongs
};

namespace layout = kol::layout;
// The clock answers no verb, so it has no hotspot: it belongs to the wall's top right corner.
constexpr Rect kClockCorner{layout::papan_talo::kClockSprite.x, layout::papan_talo::kClockSprite.y, 800, 400};

// Both nerd lists share one position and hotspot. The men's entry has one frame and the stone is a
// single picture, so only their masks and placement are checked.
const std::vector<Figure> kFigures = {
    {{media::kVaari.begin(), media::kVaari.end()}, layout::papan_talo::kGrandpaSprite, layout::papan_talo::kGrandpa},
    {{media::kKello.begin(), media::kKello.end()}, layout::papan_talo::kClockSprite, kClockCorner},
    {{media::kKamera.begin(), media::kKamera.end()}, layout::luola::kCameraSprite, layout::luola::kCamera},
    {{media::kNerd.begin(), media::kNerd.end()}, layout::arkisto::kNerdSprite, layout::arkisto::kNerd},
    {{media::kSnerd.begin(), media::kSnerd.end()}, layout::arkisto::kNerdSprite, layout::arkisto::kNerd},
    {{media::kMenTalking[0]}, layout::portaat::kMenSprite, layout::portaat::kMen},
    {{layout::luola::kStonePicture}, layout::luola::kStoneObject, layout::luola::kStone},
};

TEST(MediaSprites, FiguresLieInTheirHotspotsAndMove) {
    for (const Figure& figure : kFigures) {
        SCOPED_TRACE(figure.frames.front().picture);
        const Surface mask = load(figure.frames.front().mask);
        if (mask.empty()) continue;
        long inside = 0, all = 0;
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                if (!opaque(mask, x, y)) continue;
                ++all;
                // Each opaque pixel is moved into room coordinates by the sprite's position before
                // the hotspot test.
                inside += figure.place.contains(figure.at.x + x, figure.at.y + y);
            }
        }
        EXPECT_GT(all, 200);
        // At least nine tenths must be inside: with 1000 opaque pixels, 900 must fall in the
        // place.
        EXPECT_GE(inside, all * 9 / 10);
        const Surface first = load(figure.frames.front().picture);
        // Every frame from the second on must differ from the first in more than 20 pixels.
        for (std::size_t k = 1; k < figure.frames.size(); ++k)
            EXPECT_GT(differingPixels(load(figure.frames[k].picture), first), 20) << figure.frames[k].picture;
    }
}

TEST(MediaSprites, IconsLieInsideTheirPanelCells) {
    Rect gumCell{};
    // Finds the cell of the row keyed "purkka" before the main loop, so the coin check works
    // whatever the row order. If several rows match, the last one wins, and if none does the cell
    // stays zero-initialised.
    for (const kol::ItemRow& row : kol::kItems) gumCell = row.key == "purkka" ? row.cell : gumCell;
    for (const kol::ItemRow& row : kol::kItems) {
        SCOPED_TRACE(std::string(row.key.text()));
        const Surface mask = load(row.mask);
        if (mask.empty()) continue;
        const Extent icon = opaqueExtent(mask);
        EXPECT_GT(icon.count, 60);
        // The ink box's top-left and bottom-right corners, offset by the icon's drawing position,
        // must both lie in the cell.
        EXPECT_TRUE(row.cell.contains(row.iconX + icon.left, row.iconY + icon.top));
        EXPECT_TRUE(row.cell.contains(row.iconX + icon.right, row.iconY + icon.bottom));
        if (row.key == "kolikko") {
            // The "kolikko" icon's rightmost ink must end left of the gum cell's left edge.
            EXPECT_LT(row.iconX + icon.right, gumCell.left) << "seen beside the gum";
        }
    }
}

// The panel is drawn at (200, 100) and each icon at its item's position over it: round the
// inked part of every icon, two pixels out, lies a pocket (its fill, rim or seam) and none of
// the felt; and every pocket is filled alike.
constexpr int kPanelX = 200, kPanelY = 100;

// For 0xRRGGBB pixels, shift 0 gives blue, 8 green and 16 red.
int channel(kol::Pixel p, int shift) { return int((p >> shift) & 255); }

// All three channels must be within tolerance; any bits above the lowest 24 are ignored.
bool near(kol::Pixel a, kol::Pixel b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(channel(a, shift) - channel(b, shift)) > tolerance) return false;
    }
    return true;
}

// The felt is a dark blue-green; the leather of the pockets is warm.
bool felt(kol::Pixel p) { return channel(p, 0) > channel(p, 16) + 16; }

TEST(MediaSprites, EveryIconLiesInsideAPocketOfThePanel) {
    const Surface panel = load(media::kPanel.picture);
    // The load failure is already reported, and nothing else can be checked without the panel.
    if (panel.empty()) return;
    kol::Pixel firstFill = 0;
    for (const kol::ItemRow& row : kol::kItems) {
        SCOPED_TRACE(std::string(row.key.text()));
        const Extent ink = opaqueExtent(load(row.mask));
        // ASSERT stops the test at the first icon without ink, whose inverted extent would give a
        // meaningless box.
        ASSERT_GT(ink.count, 0);
        // Icon positions are screen coordinates; subtracting the panel's origin gives panel
        // pixels: iconX 260 with ink from column 5 starts at panel column 65.
        const int left = row.iconX - kPanelX + ink.left, right = row.iconX - kPanelX + ink.right;
        const int top = row.iconY - kPanelY + ink.top, bottom = row.iconY - kPanelY + ink.bottom;
        int onFelt = 0;
        // Scans rings one and two pixels out on all four sides; corner pixels are visited twice,
        // which only changes the count once it is already nonzero.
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
        // The panel pixel at the centre of the ink box stands for the pocket's fill. The first
        // icon's fill is the reference, and each fill must be within 4 of it in every channel.
        const kol::Pixel fill = panel.at((left + right) / 2, (top + bottom) / 2);
        if (firstFill == 0) firstFill = fill;
        EXPECT_TRUE(near(fill, firstFill, 4)) << std::hex << fill << " against " << firstFill;
    }
}

TEST(MediaSprites, IconsSharingACellLookClearlyDifferent) {
    for (const kol::ItemRow& a : kol::kItems) {
        for (const kol::ItemRow& b : kol::kItems) {
            // The address check takes each pair of rows at one position once, skipping a row
            // paired with itself and the reversed pair.
            if (&a >= &b || a.iconX != b.iconX || a.iconY != b.iconY) continue;
            SCOPED_TRACE(std::string(a.key.text()) + " / " + std::string(b.key.text()));
            const Surface pa = load(a.icon), pb = load(b.icon);
            const long opaqueA = opaqueExtent(load(a.mask)).count;
            // More than a fifth of a's opaque count must differ: 400 opaque pixels in a's mask
            // require at least 81 differing pixels.
            EXPECT_GT(differingPixels(pa, pb), opaqueA / 5);
        }
    }
}

}  // namespace
