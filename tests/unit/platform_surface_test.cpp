/*
 * Tests raster copying onto a Surface. rasterCopy combines a w x h block of a source with a target
 * at (dx, dy) by Copy, And or Xor, clipping against both the source's size and the target's edges.
 * drawSprite applies a mask with And and then a picture with Xor, and findSpriteInk with
 * drawSpritePart draws only the part of a sprite that changes the target. The wide cases are
 * checked against a reference that copies pixel by pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/screen/surface.h"

namespace kol {
namespace {

// Target 4 x 3 filled with 12 (0b1100); source 2 x 2 = {10, 3 / 5, 6}.
constexpr Pixel T = 12;

// Pixels are stored row by row: (0,0)=10, (1,0)=3, (0,1)=5, (1,1)=6.
Surface source2x2() {
    Surface s(2, 2, 0);
    s.pixels = {10, 3, 5, 6};
    return s;
}

struct CopyCase {
    const char* name;
    int dx, dy, w, h;
    RasterOp op;
    // Example: "and" at (0, 0) gives 12&10=8, 12&3=0, 12&5=4, 12&6=4, and "xor" at (2, 1) gives
    // 12^10=6, 12^3=15, 12^5=9, 12^6=10.
    std::vector<Pixel> expected;  // 4 x 3, top row first
};

// At (-1, -1), only source pixel (1, 1), which is 6, lands on the target, at (0, 0). At (3, 2),
// only source pixel (0, 0) lands, at the last target pixel.
const CopyCase kCopyCases[] = {
    {"copy inside", 1, 1, 2, 2, RasterOp::Copy, {T, T, T, T, T, 10, 3, T, T, 5, 6, T}},
    {"negative position takes the source's lower right", -1, -1, 2, 2, RasterOp::Copy,
     {6, T, T, T, T, T, T, T, T, T, T, T}},
    {"clipped at the right and bottom edges", 3, 2, 2, 2, RasterOp::Copy, {T, T, T, T, T, T, T, T, T, T, T, 10}},
    {"block larger than the source leaves the rest", 0, 0, 4, 3, RasterOp::Copy,
     {10, 3, T, T, 5, 6, T, T, T, T, T, T}},
    {"block smaller than the source", 0, 0, 1, 2, RasterOp::Copy, {10, T, T, T, 5, T, T, T, T, T, T, T}},
    {"and", 0, 0, 2, 2, RasterOp::And, {8, 0, T, T, 4, 4, T, T, T, T, T, T}},
    {"xor", 2, 1, 2, 2, RasterOp::Xor, {T, T, T, T, T, T, 6, 15, T, T, 9, 10}},
    {"wholly right of the target", 4, 0, 2, 2, RasterOp::Copy, {T, T, T, T, T, T, T, T, T, T, T, T}},
    {"wholly left of the target", -2, 0, 2, 2, RasterOp::Copy, {T, T, T, T, T, T, T, T, T, T, T, T}},
    {"empty block", 1, 1, 0, 2, RasterOp::Copy, {T, T, T, T, T, T, T, T, T, T, T, T}},
};

TEST(RasterCopy, CombinesAndClips) {
    const Surface source = source2x2();
    for (const auto& c : kCopyCases) {
        // Each case starts from a fresh target, so no case sees another's writes.
        Surface target(4, 3, T);
        rasterCopy(target, c.dx, c.dy, c.w, c.h, source, c.op);
        EXPECT_EQ(target.pixels, c.expected) << c.name;
    }
}

TEST(RasterCopy, EmptySourceChangesNothing) {
    Surface target(4, 3, T);
    // A default Surface has no pixels, so nothing is copied even though the block covers the whole
    // target.
    rasterCopy(target, 0, 0, 4, 3, Surface{}, RasterOp::Copy);
    EXPECT_EQ(target.pixels, std::vector<Pixel>(12, T));
}

TEST(RasterCopy, SpriteShowsBackgroundWhereTheMaskIsWhite) {
    const Pixel back = rgb(0x12, 0x34, 0x56);
    Surface target(2, 2, back);
    Surface mask(2, 2, 0);
    mask.pixels = {rgb(255, 255, 255), 0, rgb(255, 255, 255), 0};
    Surface picture(2, 2, 0);
    picture.pixels = {0, rgb(0, 255, 0), 0, rgb(0, 0, 255)};
    drawSprite(target, 0, 0, 2, 2, mask, picture);
    // A white mask keeps the background under And, and the black picture there leaves it unchanged
    // under Xor. A black mask clears the pixel, and Xor then sets the picture's colour.
    EXPECT_EQ(target.pixels, (std::vector<Pixel>{back, rgb(0, 255, 0), back, rgb(0, 0, 255)}));
}

// Rows of every length around the four-pixel steps, at clipped and unclipped places, against
// the raster copy's definition taken pixel by pixel.
Surface numbered(int w, int h, Pixel salt) {
    Surface s(w, h, 0);
    // Each pixel gets a value that depends on its index and the salt, limited to 24 bits, so
    // neighbouring pixels differ and a misplaced pixel shows up.
    for (std::size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = (Pixel(i) * 2654435761u ^ salt) & 0xFFFFFFu;
    return s;
}

Pixel combined(RasterOp op, Pixel d, Pixel s) {
    return op == RasterOp::Copy ? s : op == RasterOp::And ? d & s : d ^ s;
}

// The target after copying `source` at (dx, dy), w x h, by op, one pixel at a time.
Surface referenceCopy(Surface target, int dx, int dy, int w, int h, const Surface& source, RasterOp op) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int tx = dx + x, ty = dy + y;
            // Pixels beyond the source's size, or off the target, are skipped; this is the
            // clipping the tests expect of rasterCopy.
            if (x >= source.width || y >= source.height || tx < 0 || ty < 0 || tx >= target.width ||
                ty >= target.height)
                continue;
            target.at(tx, ty) = combined(op, target.at(tx, ty), source.at(x, y));
        }
    }
    return target;
}

TEST(RasterCopy, WideRowsMatchThePixelByPixelDefinition) {
    struct Place {
        int dx, dy, w, h;
    };
    // These blocks are wider and taller than every source, and include places cut off at the left
    // and top, at the right, and at both.
    const Place places[] = {{0, 0, 40, 6}, {3, 1, 40, 6}, {-5, -2, 40, 6}, {30, 2, 40, 6}, {-1, 0, 7, 3}};
    for (int width = 1; width <= 21; ++width) {
        const Surface source = numbered(width, 4, 0x5A5A5A), picture = numbered(width, 4, 0x0F0F0F);
        for (const Place& p : places) {
            for (RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Xor}) {
                Surface target = numbered(37, 5, 0x123456);
                const Surface expected = referenceCopy(target, p.dx, p.dy, p.w, p.h, source, op);
                rasterCopy(target, p.dx, p.dy, p.w, p.h, source, op);
                EXPECT_EQ(target.pixels, expected.pixels) << "width " << width << " at " << p.dx << "," << p.dy;
            }
            Surface target = numbered(37, 5, 0x123456);
            // A sprite must equal an And with its mask followed by an Xor with its picture, over
            // the same block.
            Surface expected = referenceCopy(target, p.dx, p.dy, p.w, p.h, source, RasterOp::And);
            expected = referenceCopy(expected, p.dx, p.dy, p.w, p.h, picture, RasterOp::Xor);
            drawSprite(target, p.dx, p.dy, p.w, p.h, source, picture);
            EXPECT_EQ(target.pixels, expected.pixels) << "sprite of width " << width << " at " << p.dx << "," << p.dy;
        }
    }
}

TEST(RasterCopy, SpriteWhoseMaskAndPictureDifferInSizeClipsEachToItsOwn) {
    // The mask is 9 x 3 and the picture 5 x 4 inside a 10 x 10 block, so each is clipped to its
    // own size.
    const Surface mask = numbered(9, 3, 0xFFFFFF), picture = numbered(5, 4, 0x00FF00);
    Surface target = numbered(12, 6, 0x345678);
    Surface expected = referenceCopy(target, 1, 1, 10, 10, mask, RasterOp::And);
    expected = referenceCopy(expected, 1, 1, 10, 10, picture, RasterOp::Xor);
    drawSprite(target, 1, 1, 10, 10, mask, picture);
    EXPECT_EQ(target.pixels, expected.pixels);
}

// An icon: a white mask and a black picture around a small figure, which may lie at the
// block's edges; the mask and the picture may differ in size.
struct Icon {
    Surface mask, picture;
};

Icon iconWithFigure(int maskW, int maskH, int picW, int picH, int left, int top, int w, int h) {
    // Outside the figure, the mask is white and the picture black, so that part leaves the target
    // unchanged. The figure is cut to each surface's size.
    Icon icon{Surface(maskW, maskH, 0xFFFFFF), Surface(picW, picH, 0)};
    for (int y = top; y < top + h; ++y) {
        for (int x = left; x < left + w; ++x) {
            if (x < maskW && y < maskH) icon.mask.at(x, y) = Pixel(0x010101 * ((x + y) % 3));
            if (x < picW && y < picH) icon.picture.at(x, y) = Pixel(0x102030 + x * 7 + y);
        }
    }
    return icon;
}

TEST(RasterCopy, DrawingOnlyTheInkedPartOfASpriteDrawsTheSame) {
    const struct {
        const char* name;
        Icon icon;
        SpriteArea ink;
    } cases[] = {
        {"a figure inside", iconWithFigure(20, 12, 20, 12, 5, 3, 4, 2), {5, 3, 4, 2}},
        {"a figure at the corner", iconWithFigure(20, 12, 20, 12, 16, 9, 4, 3), {16, 9, 4, 3}},
        {"a picture smaller than its mask", iconWithFigure(20, 12, 8, 6, 6, 4, 6, 4), {6, 4, 6, 4}},
        {"nothing drawn", iconWithFigure(20, 12, 20, 12, 0, 0, 0, 0), {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The ink area must come out as the figure's bounds, using the mask's extent when the
        // picture is smaller; with no figure, it is all zeros.
        const SpriteArea ink = findSpriteInk(c.icon.mask, c.icon.picture, 20, 12);
        EXPECT_EQ((std::vector<int>{ink.left, ink.top, ink.width, ink.height}),
                  (std::vector<int>{c.ink.left, c.ink.top, c.ink.width, c.ink.height}))
            << c.name;
        // The three places put the sprite fully inside, partly off the top left, and partly off
        // the bottom right of the 30 x 18 target.
        for (const auto& [x, y] : {std::pair{3, 2}, {-6, -4}, {15, 8}}) {
            Surface whole = numbered(30, 18, 0x345678), part = whole;
            drawSprite(whole, x, y, 20, 12, c.icon.mask, c.icon.picture);
            drawSpritePart(part, x, y, ink, c.icon.mask, c.icon.picture);
            EXPECT_EQ(part.pixels, whole.pixels) << c.name << " at " << x << "," << y;
        }
    }
}

TEST(RasterCopy, SurfaceOntoItselfCopiesFrontToBack) {
    Surface s(6, 1, 0);
    s.pixels = {1, 2, 3, 4, 5, 6};
    // With the source and the target the same, the copy runs from left to right, so shifting right
    // by one floods the row with its first pixel instead of shifting it.
    rasterCopy(s, 1, 0, 5, 1, s, RasterOp::Copy);  // each pixel takes the one just written
    EXPECT_EQ(s.pixels, (std::vector<Pixel>{1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace kol
