/*
 * Tests case folding of UTF-8 names, UTF-8 validation and counting, and MediaIndex. MediaIndex
 * maps paths written with backslashes or slashes and in any case to real files under a root
 * folder. It returns an empty path when nothing matches, when a path would leave the root, and
 * when a path is absolute or names a drive. When two names differ only in case, the exact match is
 * taken, and files added after the index was built are still found.
 */
#include <gtest/gtest.h>

#include "platform/files/media_index.h"
#include "platform/utf8.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

// Letters with Latin-1 and other accents are lowered, symbols such as × and ÷ stay as they are,
// and input that is not UTF-8 passes through unchanged.
TEST(FoldCase, LowersLatinLetters) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"ANIM\\0.BMP", "anim\\0.bmp"},
        {"YÖKARTTA", "yökartta"},
        {"ÄÖÅ äöå", "äöå äöå"},
        {"ÉÜÑÞ", "éüñþ"},
        {"ŠŽŸ", "šžÿ"},
        {"×÷", "×÷"},
        {"\xFF\xC3", "\xFF\xC3"},  // not UTF-8: left alone
    };
    for (const auto& c : cases) EXPECT_EQ(foldCase(c.in), c.out) << c.in;
}

TEST(Utf8, ValidatesAndCounts) {
    EXPECT_TRUE(isValidUtf8("Kyllä"));
    EXPECT_FALSE(isValidUtf8("Kyll\xE4"));          // Latin-1 byte
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_EQ(codePointCount("yökartta"), 8u);
    // One code point of "äö" takes two bytes.
    EXPECT_EQ(bytesOfCodePoints("äö", 1), 2u);
}

class MediaIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file secret.bmp lies outside the game root to catch paths that try to climb out of
        // it, and case/ holds two names that differ only in case.
        for (const char* f : {"game/anim/0.bmp", "game/background/yökartta.bmp", "game/musics/ÄÖÅ.WAV",
                              "game/case/Case.bmp", "game/case/case.bmp", "secret.bmp"})
            dir.write(f, "x");
    }
    test::TempFolder dir;
};

TEST_F(MediaIndexTest, ResolvesWithoutRegardToCase) {
    MediaIndex index(dir.path() / "game");
    const auto root = dir.path() / "game";
    const struct {
        const char* path;
        std::filesystem::path expected;
    } cases[] = {
        {"ANIM\\0.BMP", root / "anim/0.bmp"},
        {"anim\\0.bmp", root / "anim/0.bmp"},
        {"anim/0.bmp", root / "anim/0.bmp"},
        {"BACKGROUND\\YÖKARTTA.BMP", root / "background/yökartta.bmp"},
        {"background\\yökartta.bmp", root / "background/yökartta.bmp"},
        {"Musics\\äöå.wav", root / "musics/ÄÖÅ.WAV"},
        {"case\\Case.bmp", root / "case/Case.bmp"},
        {"case\\case.bmp", root / "case/case.bmp"},
        {"anim", root / "anim"},
        {"anim\\missing.bmp", {}},
        {"nothing\\0.bmp", {}},
        {"anim\\0.bmp\\deeper", {}},
        {"..\\secret.bmp", {}},
        {"anim\\..\\..\\secret.bmp", {}},
        {"\\anim\\0.bmp", {}},
        {"/anim/0.bmp", {}},
        {"C:\\anim\\0.bmp", {}},
        {"c:anim\\0.bmp", {}},
        {"", {}},
    };
    // A folder resolves as well, but a path that continues through a file does not, and neither
    // does an empty path.
    for (const auto& c : cases) EXPECT_EQ(index.resolve(c.path), c.expected) << c.path;
}

TEST_F(MediaIndexTest, FindsFilesAddedAfterTheFolderWasListed) {
    MediaIndex index(dir.path() / "game");
    // The file does not exist yet; once it is written, the same index finds it under a differently
    // cased name.
    ASSERT_TRUE(index.resolve("anim\\1.bmp").empty());
    dir.write("game/anim/1.BMP", "x");
    EXPECT_EQ(index.resolve("ANIM\\1.bmp"), dir.path() / "game/anim/1.BMP");
}

}  // namespace
}  // namespace kol
