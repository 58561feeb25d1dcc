// The window's pixels without a graphics card: which parts of a frame changed, and the
// logical screen scaled into the output one rectangle at a time.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/screen/changed_areas.h"
#include "platform/screen/frame_scaler.h"

namespace kol {
namespace {

// A deterministic, position-dependent pattern, so a pixel read from the wrong place is likely to
// show up as a mismatch.
Surface patterned(int width, int height) {
    Surface s(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) s.at(x, y) = rgb(x * 7, y * 5, (x ^ y) * 3);
    return s;
}

// True when any area holds the point, with the right and bottom edges exclusive.
bool covered(const std::vector<ScreenRect>& areas, int x, int y) {
    for (const ScreenRect& a : areas)
        if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height) return true;
    return false;
}

// With the default tile size of 32, a change marks its whole tile. Tiles are clipped at the
// frame's edge, so (99,69) in 100x70 gives 96,64,4,6. Changed tiles side by side or one above the
// other merge into one rectangle. The L gives a two-tile row plus a separate tile below, not a
// bounding box that would include the idle fourth tile.
TEST(ChangedAreas, FindsWhatChangedAsFewTiles) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> changed;
        std::vector<ScreenRect> expected;
    } cases[] = {
        {"nothing", {}, {}},
        {"one pixel", {{40, 5}}, {{32, 0, 32, 32}}},
        {"two far apart", {{1, 1}, {99, 69}}, {{0, 0, 32, 32}, {96, 64, 4, 6}}},
        {"neighbours across", {{31, 0}, {32, 0}}, {{0, 0, 64, 32}}},
        {"neighbours down", {{3, 31}, {3, 32}}, {{0, 0, 32, 64}}},
        {"an L", {{3, 3}, {35, 3}, {3, 35}}, {{0, 0, 64, 32}, {0, 32, 32, 32}}},
    };
    const Surface before = patterned(100, 70);
    for (const auto& c : cases) {
        Surface after = before;
        // XOR with 0x010101 flips the lowest bit of each channel, so each listed pixel surely
        // differs from before.
        for (auto [x, y] : c.changed) after.at(x, y) ^= 0x010101;
        EXPECT_EQ(changedAreas(before, after), c.expected) << c.name;
    }
}

// With no earlier frame, or one of another size, the whole new frame counts as changed in one
// rectangle of its own size.
TEST(ChangedAreas, AFrameOfAnotherSizeIsNewEverywhere) {
    EXPECT_EQ(changedAreas(Surface{}, patterned(10, 8)), (std::vector<ScreenRect>{{0, 0, 10, 8}}));
    EXPECT_EQ(changedAreas(patterned(10, 8), patterned(8, 10)), (std::vector<ScreenRect>{{0, 0, 8, 10}}));
}

// Whatever changes: every changed pixel lies in an area, and every tile of an area holds a
// change, so nothing is missed and nothing idle is drawn again.
TEST(ChangedAreas, CoverEveryChangeAndOnlyChangedTiles) {
    // A fixed seed makes every run draw the same rounds; tiles here are 16 pixels.
    std::mt19937 random(7);
    const Surface before = patterned(794, 572);
    for (int round = 0; round < 40; ++round) {
        Surface after = before;
        const int changes = int(random() % 30);
        // The number of changes can be zero, and several changes can land on the same pixel.
        for (int i = 0; i < changes; ++i) after.at(int(random() % 794), int(random() % 572)) += 1;
        const std::vector<ScreenRect> areas = changedAreas(before, after, 16);
        for (int y = 0; y < 572; ++y)
            for (int x = 0; x < 794; ++x)
                if (before.at(x, y) != after.at(x, y)) {
                    ASSERT_TRUE(covered(areas, x, y)) << x << "," << y;
                }
        // Walks each area in 16-pixel steps from its origin, clipping the last tile to the frame
        // edge, and requires a real change somewhere in every tile.
        for (const ScreenRect& a : areas)
            for (int ty = a.y; ty < a.y + a.height; ty += 16)
                for (int tx = a.x; tx < a.x + a.width; tx += 16) {
                    bool changed = false;
                    for (int y = ty; y < std::min(ty + 16, 572); ++y)
                        for (int x = tx; x < std::min(tx + 16, 794); ++x) changed |= before.at(x, y) != after.at(x, y);
                    EXPECT_TRUE(changed) << "idle tile at " << tx << "," << ty;
                }
    }
}

// A stand-alone output buffer whose rows are exactly width pixels apart, prefilled with 0xdeadbe
// so pixels the scaler never writes can be told apart.
struct Output {
    Output(int width, int height) : width(width), height(height), pixels(std::size_t(width * height), 0xdeadbe) {}
    OutputPixels view() { return {pixels.data(), width, width, height}; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
    int width, height;
    std::vector<std::uint32_t> pixels;
};

constexpr Extent kLogical{794, 572};

// Every fifth column of every seventh row must show the logical pixel that the pointer mapping
// gives for that window point, or the untouched fill outside the picture. This ties drawing and
// pointer mapping together in each mode, including non-integer ratios.
TEST(FrameScaler, EveryOutputPixelShowsTheLogicalPixelThePointerWouldHit) {
    const Surface frame = patterned(kLogical.width, kLogical.height);
    const struct {
        Extent output;
        ScaleMode mode;
    } cases[] = {{{794, 572}, ScaleMode::Fit},    {{1588, 1144}, ScaleMode::Fit},     {{1920, 1080}, ScaleMode::Fit},
                 {{1366, 768}, ScaleMode::Fit},   {{1000, 500}, ScaleMode::Stretch}, {{3840, 2160}, ScaleMode::Integer},
                 {{600, 400}, ScaleMode::Integer}};
    FrameScaler scaler;
    for (const auto& c : cases) {
        // fitRect chooses where in the output the scaled picture goes; the region handed to draw
        // is the whole output.
        const ScreenRect picture = fitRect(kLogical, c.output, c.mode);
        Output out(c.output.width, c.output.height);
        scaler.draw(frame, picture, ScaleFilter::Nearest, out.view(), {0, 0, c.output.width, c.output.height});
        for (int y = 0; y < c.output.height; y += 7)
            for (int x = 0; x < c.output.width; x += 5) {
                const LogicalPoint hit = windowToLogical(x, y, kLogical, c.output, c.output, c.mode);
                const std::uint32_t expected = hit.inside ? frame.at(hit.x, hit.y) : 0xdeadbe;
                ASSERT_EQ(out.at(x, y), expected) << c.output.width << "x" << c.output.height << " at " << x << "," << y;
            }
    }
}

// At exactly double size each logical pixel fills a 2x2 block; both corners and an inner pixel are
// checked.
TEST(FrameScaler, ALogicalPixelBecomesAWholeBlockAtTwice) {
    const Surface frame = patterned(kLogical.width, kLogical.height);
    Output out(1588, 1144);
    FrameScaler().draw(frame, {0, 0, 1588, 1144}, ScaleFilter::Nearest, out.view(), {0, 0, 1588, 1144});
    for (const auto& [x, y] : {std::pair{0, 0}, {793, 571}, {400, 17}})
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(out.at(2 * x + dx, 2 * y + dy), frame.at(x, y));
}

// A changed area drawn alone must match the whole frame drawn at once, pixel for pixel, or
// the picture would show seams where the figures move.
TEST(FrameScaler, AnAreaDrawnAloneMatchesTheWholeFrame) {
    const Surface frame = patterned(kLogical.width, kLogical.height);
    std::mt19937 random(3);
    for (ScaleFilter filter : {ScaleFilter::Nearest, ScaleFilter::Linear})
        for (Extent output : {Extent{1366, 768}, Extent{2998, 2160}, Extent{700, 500}}) {
            const ScreenRect picture = fitRect(kLogical, output, ScaleMode::Fit);
            // One scaler draws both the whole frame and the parts, so any state it keeps between
            // draws is exercised as well.
            FrameScaler scaler;
            Output whole(output.width, output.height), parts(output.width, output.height);
            scaler.draw(frame, picture, filter, whole.view(), {0, 0, output.width, output.height});
            for (int i = 0; i < 12; ++i) {
                // x below 700 plus a width up to 90, and y below 500 plus a height up to 70, keep
                // every area inside the 794x572 logical frame.
                const int x = int(random() % 700), y = int(random() % 500);
                const ScreenRect area{x, y, 1 + int(random() % 90), 1 + int(random() % 70)};
                // outputArea turns a logical area into the output rectangle to redraw for that
                // filter; it can reach past the output, hence the bounds check below.
                const ScreenRect region = outputArea(area, kLogical, picture, filter);
                scaler.draw(frame, picture, filter, parts.view(), region);
                for (int oy = region.y; oy < region.y + region.height; ++oy)
                    for (int ox = region.x; ox < region.x + region.width; ++ox)
                        if (ox >= 0 && oy >= 0 && ox < output.width && oy < output.height) {
                            ASSERT_EQ(parts.at(ox, oy), whole.at(ox, oy)) << int(filter) << " " << ox << "," << oy;
                        }
            }
        }
}

// The output pixels of an area are exactly those that show its logical pixels.
TEST(FrameScaler, AnAreasOutputHoldsExactlyItsPixels) {
    const Extent output{1366, 768};
    const ScreenRect picture = fitRect(kLogical, output, ScaleMode::Fit);
    const ScreenRect area{100, 50, 30, 20};
    // Checked three pixels beyond the region on each side: a pixel is in the region exactly when
    // the pointer mapping puts it inside the area.
    const ScreenRect region = outputArea(area, kLogical, picture, ScaleFilter::Nearest);
    for (int oy = region.y - 3; oy < region.y + region.height + 3; ++oy)
        for (int ox = region.x - 3; ox < region.x + region.width + 3; ++ox) {
            const LogicalPoint hit = windowToLogical(ox, oy, kLogical, output, output, ScaleMode::Fit);
            const bool inArea = hit.x >= area.x && hit.x < area.x + area.width && hit.y >= area.y && hit.y < area.y + area.height;
            const bool inRegion = ox >= region.x && ox < region.x + region.width && oy >= region.y && oy < region.y + region.height;
            ASSERT_EQ(inRegion, inArea) << ox << "," << oy;
        }
}

// Two black pixels and then two coloured ones, spread over 16x4 with blending.
TEST(FrameScaler, TheLinearFilterBlendsNeighboursAndKeepsFlatColours) {
    Surface frame(4, 1, rgb(0, 0, 0));
    frame.at(2, 0) = frame.at(3, 0) = rgb(200, 100, 40);
    Output out(16, 4);
    FrameScaler().draw(frame, {0, 0, 16, 4}, ScaleFilter::Linear, out.view(), {0, 0, 16, 4});
    // Far from the colour change, corners keep the flat colour unblended.
    EXPECT_EQ(out.at(0, 0), rgb(0, 0, 0));
    EXPECT_EQ(out.at(15, 3), rgb(200, 100, 40));
    int previousRed = -1;
    // Along row 1 red never falls, and blue keeps the colour's 40:200 ratio to red, so each
    // channel blends by the same amount; red 100 would need blue 20.
    for (int x = 0; x < 16; ++x) {
        const int red = int(out.at(x, 1) >> 16);
        EXPECT_GE(red, previousRed) << x;
        EXPECT_EQ(out.at(x, 1) & 0xff, std::uint32_t(red * 40 / 200)) << x;
        previousRed = red;
    }
    // The middle pixel lies strictly between the two colours, so blending really happens there.
    EXPECT_GT(int(out.at(8, 1) >> 16), 0);
    EXPECT_LT(int(out.at(8, 1) >> 16), 200);
}

}  // namespace
}  // namespace kol
