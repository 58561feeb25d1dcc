/*
 * Tests the picture store's decoding and error reporting with real files in a temporary folder,
 * found through a MediaIndex over that folder. Each test builds a store whose report callback
 * records the path and line of every report. The tests can then check both what was decoded and
 * what was reported. The cases cover the accepted layouts, broken or impossible files, a path
 * leading out of the folder, and a file changed on disk being read again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/files/media_index.h"
#include "platform/screen/picture_store.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

using test::bmp24;
using test::bmpBitFields;
using test::bmpFile;

// One file the store must decode, with the width, height and pixels it must come out with.
struct GoodCase {
    const char* name;
    std::string bytes;
    int width, height;
    std::vector<Pixel> expected;  // top row first
};

std::vector<GoodCase> goodCases() {
    // Each entry is stored as blue, green, red, then a reserved byte, the order BMP palettes use.
    const std::string palette = std::string("\x00\x00\xFF\x00", 4) + std::string("\xFF\x00\x00\x00", 4);  // red, blue
    // Pixels are written in each file's own byte order and expected as 0xRRGGBB, top row first:
    // the top-down case's bytes 01 02 03 come back as 0x030201.
    return {
        {"24-bit bottom-up", bmp24(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456}), 2, 2,
         {0xFF0000, 0x00FF00, 0x0000FF, 0x123456}},
        {"24-bit top-down", bmpFile(1, -2, 24, {std::string("\x01\x02\x03\x00", 4), std::string("\x04\x05\x06\x00", 4)}),
         1, 2, {0x030201, 0x060504}},
        {"8-bit palette", bmpFile(3, 1, 8, {std::string("\x01\x00\x01\x00", 4)}, palette), 3, 1,
         {0x0000FF, 0xFF0000, 0x0000FF}},
        // 0x0F00 red, 0x00F0 green, 0x000F blue: each 4-bit channel widened to 8 bits.
        {"16-bit, 4 bits a channel", bmpBitFields(2, 1, 16, {0xF00, 0xF0, 0xF}, {std::string("\x0F\x0F\xF0\x00", 4)}),
         2, 1, {0xFF00FF, 0x00FF00}},
        {"16-bit, 4 bits a channel, a longer header with no alpha",
         bmpBitFields(2, 1, 16, {0xF00, 0xF0, 0xF, 0}, {std::string("\x0F\x0F\xF0\x00", 4)}), 2, 1,
         {0xFF00FF, 0x00FF00}},
        {"16-bit, 4 bits a channel and alpha",
         bmpBitFields(2, 1, 16, {0xF00, 0xF0, 0xF, 0xF000}, {std::string("\x0F\xFF\xF0\xF0", 4)}), 2, 1,
         {0xFF00FF, 0x00FF00}},
        {"32-bit with a zero alpha byte", bmpFile(2, 1, 32, {std::string("\x10\x20\x30\x00\xFF\xFF\xFF\x00", 8)}), 2, 1,
         {0x302010, 0xFFFFFF}},
    };
}

class PictureStoreTest : public ::testing::Test {
protected:
    PictureStore makeStore() {
        // Records the path as the caller gave it and the full report line, both in call order.
        return PictureStore(index, [this](const std::string& path, const std::string& line) {
            reports.push_back(line);
            reportedPaths.push_back(path);
        });
    }
    test::TempFolder dir;
    MediaIndex index{dir.path()};
    std::vector<std::string> reports;
    std::vector<std::string> reportedPaths;
};

TEST_F(PictureStoreTest, DecodesClassicLayouts) {
    PictureStore store = makeStore();
    for (const auto& c : goodCases()) {
        dir.write(std::string("good/") + c.name + ".bmp", c.bytes);
        Surface s;
        ASSERT_TRUE(store.load(s, std::string("GOOD\\") + c.name + ".BMP")) << c.name;
        EXPECT_EQ(s.width, c.width) << c.name;
        EXPECT_EQ(s.height, c.height) << c.name;
        EXPECT_EQ(s.pixels, c.expected) << c.name;
    }
    // None of the good layouts may produce a report.
    EXPECT_TRUE(reports.empty());
}

// (The platform names a file once however often it is reported.)
TEST_F(PictureStoreTest, BrokenFilesEmptyTheSurfaceAndAreReportedWithTheirPath) {
    const std::string good = bmp24(4, 4, std::vector<std::uint32_t>(16, 0xABCDEF));
    std::string huge = bmpFile(1, 1, 24, {std::string(4, '\0')});
    // Bytes 18 to 25 are the width and height fields, so this overwrites both with a size the
    // store must refuse.
    huge.replace(18, 8, std::string("\x60\xEA\x00\x00\x60\xEA\x00\x00", 8));  // 60000 x 60000
    std::string zeroWide = good;
    // Zeroes only the width and keeps the height from the good file.
    zeroWide.replace(18, 4, std::string(4, '\0'));
    // `reason` is the text expected right after the path in the report line.
    const struct {
        const char* file;
        std::string bytes;  // not written when empty and `missing`
        bool missing;
        const char* reason;
    } cases[] = {
        {"missing.bmp", "", true, "tiedosto puuttuu"},
        {"zero.bmp", "", false, "tiedosto on tyhjä"},
        {"truncated.bmp", good.substr(0, good.size() - 5), false, "tiedosto on katkennut"},
        {"header.bmp", good.substr(0, 20), false, "tiedosto on katkennut"},
        {"huge.bmp", huge, false, "kuvan koko on mahdoton"},
        {"zerowide.bmp", zeroWide, false, "kuvan koko on mahdoton"},
        {"text.bmp", "not a picture", false, "ei ole BMP-kuva"},
    };
    PictureStore store = makeStore();
    for (const auto& c : cases) {
        if (!c.missing) dir.write(std::string("bad/") + c.file, c.bytes);
        const std::string path = std::string("bad\\") + c.file;
        // Starts with a 3 x 3 surface, so a failed load that left the old pixels in place would be
        // seen.
        Surface s(3, 3, 1);
        reports.clear();
        reportedPaths.clear();
        EXPECT_FALSE(store.load(s, path)) << c.file;
        EXPECT_TRUE(s.empty()) << c.file;
        // A second load under a name differing only in case must fail and report again, under the
        // path it was given.
        EXPECT_FALSE(store.load(s, "BAD\\" + std::string(c.file))) << c.file;
        ASSERT_EQ(reports.size(), 2u) << c.file;
        EXPECT_EQ(reportedPaths, (std::vector<std::string>{path, "BAD\\" + std::string(c.file)}));
        // rfind at position 0 tests that the line starts with the fixed prefix, the path and the
        // reason; anything after them is allowed.
        EXPECT_EQ(reports[0].rfind("kolmurska: kuvaa ei voi lukea: " + path + " (" + c.reason, 0), 0u) << reports[0];
    }
}

TEST_F(PictureStoreTest, RejectsPathsOutsideTheFolder) {
    PictureStore store = makeStore();
    Surface s(1, 1, 0);
    // A path climbing out of the folder with ".." fails with exactly one report and empties the
    // surface.
    EXPECT_FALSE(store.load(s, "..\\etc\\passwd"));
    EXPECT_TRUE(s.empty());
    ASSERT_EQ(reports.size(), 1u);
}

TEST_F(PictureStoreTest, AChangedFileIsReadAgain) {
    PictureStore store = makeStore();
    const auto file = dir.write("pic.bmp", bmp24(1, 1, {0x111111}));
    Surface s;
    ASSERT_TRUE(store.load(s, "PIC.BMP"));
    ASSERT_EQ(s.pixels, std::vector<Pixel>{0x111111});

    // Setting the time one second past the original marks the same-sized file as changed, so the
    // store must read it again.
    const auto before = std::filesystem::last_write_time(file);
    dir.write("pic.bmp", bmp24(1, 1, {0x222222}));  // same size
    std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
    ASSERT_TRUE(store.load(s, "pic.bmp"));
    EXPECT_EQ(s.pixels, std::vector<Pixel>{0x222222});

    // An empty rewrite, dated later again, must fail and empty the surface rather than keep
    // showing the earlier picture.
    dir.write("pic.bmp", "");  // broken now: nothing is shown
    std::filesystem::last_write_time(file, before + std::chrono::seconds(2));
    EXPECT_FALSE(store.load(s, "pic.bmp"));
    EXPECT_TRUE(s.empty());
}

}  // namespace
}  // namespace kol
