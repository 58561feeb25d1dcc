// How the logical screen fills a window of any size, and how the window's points map back to
// logical pixels: every mode, fractional HiDPI outputs, the black bars, a hotspot's edge.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen/screen_fit.h"
#include "engine/geometry.h"

namespace kol {
namespace {

constexpr Extent kGame{794, 572};
constexpr Extent kLauncher{320, 200};

std::string describe(Extent output, ScaleMode mode) {
    const char* names[] = {"fit", "integer", "stretch"};
    return std::to_string(output.width) + "x" + std::to_string(output.height) + " " + names[int(mode)];
}

TEST(ScreenFit, ThePictureFillsTheOutputAsEachModeAsks) {
    const struct {
        Extent logical, output;
        ScaleMode mode;
        ScreenRect expected;
    } cases[] = {
        {kGame, {794, 572}, ScaleMode::Fit, {0, 0, 794, 572}},
        {kGame, {1588, 1144}, ScaleMode::Fit, {0, 0, 1588, 1144}},
        {kGame, {1920, 1080}, ScaleMode::Fit, {210, 0, 1499, 1080}},
        {kGame, {1000, 1000}, ScaleMode::Fit, {0, 140, 1000, 720}},
        {kGame, {3840, 2160}, ScaleMode::Fit, {421, 0, 2998, 2160}},
        {kGame, {400, 300}, ScaleMode::Fit, {0, 6, 400, 288}},
        {kLauncher, {1920, 1080}, ScaleMode::Fit, {96, 0, 1728, 1080}},
        {kGame, {1920, 1080}, ScaleMode::Integer, {563, 254, 794, 572}},
        {kGame, {3840, 2160}, ScaleMode::Integer, {729, 222, 2382, 1716}},
        {kGame, {1588, 1144}, ScaleMode::Integer, {0, 0, 1588, 1144}},
        {kGame, {1587, 1144}, ScaleMode::Integer, {396, 286, 794, 572}},
        {kGame, {1000, 500}, ScaleMode::Stretch, {0, 0, 1000, 500}},
        {kGame, {0, 0}, ScaleMode::Fit, {}},
        {kGame, {1920, 0}, ScaleMode::Integer, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(fitRect(c.logical, c.output, c.mode), c.expected) << describe(c.output, c.mode);
}

// A window smaller than the picture in either direction would cut the picture, and the bar at
// its bottom, off at whole factor 1: the integer mode shows it fitted there, all of it inside.
TEST(ScreenFit, IntegerFitsInAWindowSmallerThanOneTimes) {
    const struct {
        Extent output;
        ScreenRect expected;
    } cases[] = {
        {{600, 400}, {22, 0, 555, 400}},
        {{794, 571}, {0, 0, 793, 571}},
        {{793, 572}, {0, 0, 793, 571}},
        {{700, 1200}, {0, 348, 700, 504}},
        {{397, 286}, {0, 0, 397, 286}},
    };
    for (const auto& c : cases) {
        const ScreenRect rect = fitRect(kGame, c.output, ScaleMode::Integer);
        EXPECT_EQ(rect, c.expected) << describe(c.output, ScaleMode::Integer);
        EXPECT_EQ(rect, fitRect(kGame, c.output, ScaleMode::Fit)) << describe(c.output, ScaleMode::Integer);
        EXPECT_LE(rect.y + rect.height, c.output.height) << "the bar cut off in " << describe(c.output, ScaleMode::Integer);
    }
    EXPECT_EQ(fitRect(kGame, {794, 572}, ScaleMode::Integer), (ScreenRect{0, 0, 794, 572})) << "1x stays 1x";
}

// Half the picture each way: the verbs and the status line can still be read there.
TEST(ScreenFit, TheWindowIsNeverSmallerThanHalfThePicture) {
    EXPECT_EQ(minimumWindowSize(kGame), (Extent{397, 286}));
    EXPECT_EQ(minimumWindowSize(kLauncher), (Extent{160, 100}));
}

TEST(ScreenFit, PointsMapToTheLogicalPixelTheyShowAndTheBarsToNothing) {
    const struct {
        const char* what;
        Extent output, window;
        ScaleMode mode;
        int x, y;
        LogicalPoint expected;
    } cases[] = {
        {"1x", {794, 572}, {794, 572}, ScaleMode::Fit, 100, 200, {100, 200, true}},
        {"1x, the last pixel", {794, 572}, {794, 572}, ScaleMode::Fit, 793, 571, {793, 571, true}},
        {"1x, past the right edge", {794, 572}, {794, 572}, ScaleMode::Fit, 794, 10, {794, 10, false}},
        {"1x, left of the window", {794, 572}, {794, 572}, ScaleMode::Fit, -1, 10, {-1, 10, false}},
        {"2x, a block's first pixel", {1588, 1144}, {1588, 1144}, ScaleMode::Fit, 200, 400, {100, 200, true}},
        {"2x, a block's last pixel", {1588, 1144}, {1588, 1144}, ScaleMode::Fit, 201, 401, {100, 200, true}},
        {"fullscreen 1080p, the left bar", {1920, 1080}, {1920, 1080}, ScaleMode::Fit, 100, 540, {-59, 286, false}},
        {"fullscreen 1080p, the bar's last pixel", {1920, 1080}, {1920, 1080}, ScaleMode::Fit, 209, 540, {-1, 286, false}},
        {"fullscreen 1080p, the picture's first pixel", {1920, 1080}, {1920, 1080}, ScaleMode::Fit, 210, 540, {0, 286, true}},
        {"fullscreen 1080p, the right bar", {1920, 1080}, {1920, 1080}, ScaleMode::Fit, 1709, 0, {794, 0, false}},
        {"square window, the top bar", {1000, 1000}, {1000, 1000}, ScaleMode::Fit, 500, 139, {397, -1, false}},
        {"square window, the picture's top row", {1000, 1000}, {1000, 1000}, ScaleMode::Fit, 500, 140, {397, 0, true}},
        {"integer in 1080p, the bar", {1920, 1080}, {1920, 1080}, ScaleMode::Integer, 562, 300, {-1, 46, false}},
        {"integer in 1080p, 1:1 beside the bar", {1920, 1080}, {1920, 1080}, ScaleMode::Integer, 563, 254, {0, 0, true}},
        {"stretch, no bars", {1000, 500}, {1000, 500}, ScaleMode::Stretch, 999, 0, {793, 0, true}},
        {"HiDPI 1.5: the output has 1.5 pixels a point", {1191, 858}, {794, 572}, ScaleMode::Fit, 300, 571, {300, 571, true}},
        {"HiDPI 2 in a 2x window", {3176, 2288}, {1588, 1144}, ScaleMode::Fit, 201, 401, {100, 200, true}},
        {"HiDPI 1.25, fullscreen 1080p points", {2400, 1350}, {1920, 1080}, ScaleMode::Fit, 209, 540, {-1, 286, false}},
        {"HiDPI 1.25, fullscreen 1080p points, picture", {2400, 1350}, {1920, 1080}, ScaleMode::Fit, 210, 540, {0, 286, true}},
        {"minimised", {0, 0}, {0, 0}, ScaleMode::Fit, 5, 5, {5, 5, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowToLogical(c.x, c.y, kGame, c.output, c.window, c.mode), c.expected) << c.what;
}

// Every configuration the window can be in: whole and fractional scales, every mode, HiDPI
// factors of 1, 1.25, 1.5 and 2.
struct Configuration {
    Extent window;
    int hidpiQuarters;  // output pixels per window point, in quarters
    ScaleMode mode;
    Extent output() const { return {window.width * hidpiQuarters / 4, window.height * hidpiQuarters / 4}; }
};

std::vector<Configuration> everyConfiguration() {
    std::vector<Configuration> all;
    for (Extent window : {Extent{794, 572}, Extent{1000, 700}, Extent{1191, 858}, Extent{1588, 1144},
                          Extent{1920, 1080}, Extent{2560, 1440}, Extent{3840, 2160}, Extent{500, 400}})
        for (int quarters : {4, 5, 6, 8})
            for (ScaleMode mode : {ScaleMode::Fit, ScaleMode::Integer, ScaleMode::Stretch})
                all.push_back({window, quarters, mode});
    return all;
}

// Every point of every configuration maps to the logical pixel whose block (in the output's
// continuous coordinates) holds the point's centre; where window and output pixels are the
// same, that block begins at logicalToOutput, which places the texts. A hotspot's left edge,
// which the rooms count as outside, is missed by the whole of its block.
TEST(ScreenFit, EveryPointLandsInTheBlockItShowsAndAHotspotsEdgeMissesAtEveryScale) {
    const Rect hotspot{312, 150, 400, 260};
    for (const Configuration& c : everyConfiguration()) {
        const Extent output = c.output();
        const ScreenRect rect = fitRect(kGame, output, c.mode);
        const std::string where = describe(c.window, c.mode) + " at " + std::to_string(c.hidpiQuarters) + "/4";
        // A row through the hotspot's middle.
        int y = 0;
        while (y < c.window.height && windowToLogical(0, y, kGame, output, c.window, c.mode).y < 205) ++y;
        int previous = -1000000;
        bool sawEdge = false, sawInside = false;
        for (int x = 0; x < c.window.width; ++x) {
            const LogicalPoint p = windowToLogical(x, y, kGame, output, c.window, c.mode);
            ASSERT_GE(p.x, previous) << where << " x " << x;
            previous = p.x;
            // The centre, (2x + 1) / 2 points, is (2x + 1) * output / (2 * window) pixels in; the
            // block of logical column L spans rect.x + L * rect.width / 794 up to the next one.
            const long centre = (2L * x + 1) * output.width * kGame.width;
            const long start = 2L * c.window.width * (long(rect.x) * kGame.width + long(p.x) * rect.width);
            ASSERT_GE(centre, start) << where << " x " << x;
            ASSERT_LT(centre, start + 2L * c.window.width * rect.width) << where << " x " << x;
            if (c.hidpiQuarters == 4) {
                ASSERT_GE(x, logicalToOutput(p.x, kGame.width, rect.x, rect.width)) << where << " x " << x;
                ASSERT_LT(x, logicalToOutput(p.x + 1, kGame.width, rect.x, rect.width)) << where << " x " << x;
            }
            ASSERT_EQ(p.inside, p.x >= 0 && p.x < kGame.width && p.y >= 0 && p.y < kGame.height) << where;
            if (p.x == hotspot.left) {
                sawEdge = true;
                ASSERT_FALSE(hotspot.contains(p.x, p.y)) << where << " x " << x;
            }
            if (p.x == hotspot.left + 1) {
                sawInside = true;
                ASSERT_TRUE(hotspot.contains(p.x, p.y)) << where << " x " << x << " y " << p.y;
            }
        }
        // Where a logical pixel is at least a window point wide, the pointer reaches both.
        if (long(rect.width) * c.window.width >= long(kGame.width) * output.width) {
            EXPECT_TRUE(sawEdge && sawInside) << where;
        }
    }
}

TEST(ScreenFit, TheFirstOutputPixelOfEachBlock) {
    const struct {
        int pos, rectStart, rectLength, expected;
    } cases[] = {
        {0, 0, 794, 0},     {100, 0, 794, 100},  {100, 0, 1588, 200},  {100, 210, 1588, 410},
        {1, 0, 1191, 1},    {2, 0, 1191, 3},     {3, 0, 1191, 4},      {794, 0, 1588, 1588},
        {0, -97, 794, -97}, {1, 0, 397, 0},      {2, 0, 397, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logicalToOutput(c.pos, 794, c.rectStart, c.rectLength), c.expected) << c.pos << " in " << c.rectLength;
}

TEST(ScreenFit, TheWindowOpensAtTheLargestWholeFactorThatFitsMostOfTheDesktop) {
    const struct {
        Extent area;
        int factor;
    } cases[] = {
        {{1024, 738}, 1}, {{1920, 1050}, 1}, {{1800, 1300}, 2}, {{2560, 1400}, 2},
        {{3840, 2110}, 3}, {{7680, 4280}, 6}, {{640, 480}, 1},  {{0, 0}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(openingFactor(kGame, c.area), c.factor) << c.area.width << "x" << c.area.height;
    EXPECT_EQ(openingFactor(kLauncher, {1920, 1050}), 4);
}

}  // namespace
}  // namespace kol
