// The picture store's bounded cache: which pictures it keeps, which it reads again. A file
// rewritten with other pixels but the same size and time tells the two apart: a kept picture
// still shows the old pixels, one read again the new.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/media_index.h"
#include "platform/screen/picture_store.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/temp_folder.h"

namespace kol {
namespace {

constexpr int kSide = 10;
constexpr std::size_t kPictureBytes = kSide * kSide * sizeof(Pixel);

class PictureCacheTest : public ::testing::Test {
protected:
    void write(const std::string& name, Pixel colour) {
        dir.write(name, test::bmp24(kSide, kSide, std::vector<std::uint32_t>(kSide * kSide, colour)));
    }
    // Other pixels in the file, which still looks unchanged to the store.
    void rewriteUnnoticed(const std::string& name, Pixel colour) {
        const auto file = dir.path() / name;
        const auto time = std::filesystem::last_write_time(file);
        write(name, colour);
        std::filesystem::last_write_time(file, time);
    }
    Pixel colourOf(PictureStore& store, const std::string& name) {
        Surface s;
        EXPECT_TRUE(store.load(s, name)) << name;
        EXPECT_LE(store.cachedBytes(), bound) << name;
        return s.pixels.empty() ? 0 : s.pixels.front();
    }
    PictureStore makeStore(std::size_t cacheBytes) {
        bound = cacheBytes;
        return PictureStore(index, nullptr, cacheBytes);
    }

    test::TempFolder dir;
    MediaIndex index{dir.path()};
    std::size_t bound = 0;
};

TEST_F(PictureCacheTest, TheLeastRecentlyUsedPictureIsReadAgainOthersAreKept) {
    PictureStore store = makeStore(2 * kPictureBytes);
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) write(name, 0x111111);
    colourOf(store, "a.bmp");
    colourOf(store, "b.bmp");
    colourOf(store, "a.bmp");  // now b was used longest ago
    colourOf(store, "c.bmp");
    EXPECT_EQ(store.cachedBytes(), 2 * kPictureBytes);

    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) rewriteUnnoticed(name, 0x222222);
    EXPECT_EQ(colourOf(store, "c.bmp"), 0x111111u);
    EXPECT_EQ(colourOf(store, "a.bmp"), 0x111111u);
    EXPECT_EQ(colourOf(store, "b.bmp"), 0x222222u);
}

TEST_F(PictureCacheTest, APictureStillHeldElsewhereIsHandedOutAgainNotDecodedTwice) {
    PictureStore store = makeStore(kPictureBytes);
    write("held.bmp", 0x111111);
    write("other.bmp", 0x333333);
    const auto held = store.share("held.bmp");
    ASSERT_NE(held, nullptr);
    colourOf(store, "other.bmp");  // the cache has room for one: held.bmp left it
    rewriteUnnoticed("held.bmp", 0x222222);
    EXPECT_EQ(store.share("held.bmp"), held);
    EXPECT_LE(store.cachedBytes(), bound);
}

// The panel's icons are held while it is open: however many, they leave the room's frames,
// which only the cache keeps, where they are.
TEST_F(PictureCacheTest, PicturesHeldElsewhereDoNotPushOutThoseOnlyTheCacheKeeps) {
    PictureStore store = makeStore(kPictureBytes);
    write("frame.bmp", 0x111111);
    for (const char* name : {"icon1.bmp", "icon2.bmp", "icon3.bmp"}) write(name, 0x555555);
    colourOf(store, "frame.bmp");
    std::vector<std::shared_ptr<const Surface>> icons;
    for (int frame = 0; frame < 2; ++frame) {
        for (const char* name : {"icon1.bmp", "icon2.bmp", "icon3.bmp"}) icons.push_back(store.share(name));
    }
    EXPECT_EQ(store.cachedBytes(), kPictureBytes);

    rewriteUnnoticed("frame.bmp", 0x222222);
    EXPECT_EQ(colourOf(store, "frame.bmp"), 0x111111u) << "kept, not read again";

    // Let go of, the icons count again: the cache is back within its bound at the next picture.
    icons.clear();
    write("next.bmp", 0x666666);
    colourOf(store, "next.bmp");
    EXPECT_EQ(store.cachedBytes(), kPictureBytes);
}

TEST_F(PictureCacheTest, APictureLargerThanTheWholeCacheIsNotKeptAndEvictsNothing) {
    PictureStore store = makeStore(kPictureBytes);
    write("small.bmp", 0x111111);
    dir.write("large.bmp", test::bmp24(kSide * 2, kSide, std::vector<std::uint32_t>(kSide * kSide * 2, 0x444444)));
    colourOf(store, "small.bmp");
    EXPECT_EQ(colourOf(store, "large.bmp"), 0x444444u);
    EXPECT_EQ(store.cachedBytes(), kPictureBytes);

    rewriteUnnoticed("small.bmp", 0x222222);
    EXPECT_EQ(colourOf(store, "small.bmp"), 0x111111u);
}

}  // namespace
}  // namespace kol
