#include <gtest/gtest.h>

#include <vector>

#include "platform/surface.h"

namespace kol {
namespace {

// Target 4 x 3 filled with 12 (0b1100); source 2 x 2 = {10, 3 / 5, 6}.
constexpr Pixel T = 12;

Surface source2x2() {
    Surface s(2, 2, 0);
    s.pixels = {10, 3, 5, 6};
    return s;
}

struct CopyCase {
    const char* name;
    int dx, dy, w, h;
    RasterOp op;
    std::vector<Pixel> expected;  // 4 x 3, top row first
};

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
        Surface target(4, 3, T);
        rasterCopy(target, c.dx, c.dy, c.w, c.h, source, c.op);
        EXPECT_EQ(target.pixels, c.expected) << c.name;
    }
}

TEST(RasterCopy, EmptySourceChangesNothing) {
    Surface target(4, 3, T);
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
    EXPECT_EQ(target.pixels, (std::vector<Pixel>{back, rgb(0, 255, 0), back, rgb(0, 0, 255)}));
}

}  // namespace
}  // namespace kol
