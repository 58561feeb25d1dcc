// The generated media set in the game folder: every file the game names, pictures at the
// sizes their surfaces are drawn with, and every sprite's mask rule (pure black and white;
// the picture black wherever the mask is white).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <span>
#include <utility>
#include <vector>

#include "engine/media_names.h"
#include "platform/files/media_index.h"
#include "platform/screen/bmp_decoder.h"

namespace {

namespace fs = std::filesystem;
namespace media = kol::media;

// The KOL_GAME_DIR environment variable, when set, overrides the folder compiled in as the
// KOL_GAME_DIR macro, so a run can check another folder without rebuilding.
fs::path gameDir() {
    if (const char* dir = std::getenv("KOL_GAME_DIR")) return dir;
    return KOL_GAME_DIR;
}

// The file the game opens for a media name, found as the game finds it; empty when missing.
fs::path fileOf(const char* name) {
    // Built once, on the first call, over the folder gameDir gives at that moment; every later
    // name is resolved against that same index.
    static kol::MediaIndex index(gameDir());
    return index.resolve(name);
}

// A classic uncompressed BMP as the generator writes it: 24-bit, or 8-bit with a palette.
struct Bmp {
    int width = 0, height = 0, bitsPerPixel = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
    std::string error;                  // empty when the file was read
};

// Reads `bytes` bytes at `at` as a little-endian number, starting from the last byte: 36 00 00 00
// gives 0x36 = 54.
std::uint32_t le(const std::uint8_t* at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | at[i];
    return v;
}

// Returns an empty vector when the size cannot be taken or the read comes up short, which readBmp
// reports as "missing or not a BMP".
std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return {};
    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

// HeaderOnly stops readBmp after every header and bounds check, leaving palette and pixels empty.
enum class Read { HeaderOnly, Pixels };

// Each check returns the Bmp with `error` set, keeping any fields already filled. In order, it
// checks the signature, the file-size field, an uncompressed 40-byte header with one plane,
// dimensions from 1 to 4096 (so negative, top-down heights are refused), 24 or 8 bits, and that
// the palette and rows fit the file.
Bmp readBmp(const fs::path& path, Read what = Read::Pixels) {
    Bmp bmp;
    const std::vector<std::uint8_t> file = fileBytes(path);
    const std::uint8_t* b = file.data();
    // The comma expression sets the error and then returns bmp, keeping each check on one line.
    if (file.size() < 54 || b[0] != 'B' || b[1] != 'M') return bmp.error = "missing or not a BMP", bmp;
    if (le(b + 2, 4) != file.size()) return bmp.error = "file size field disagrees with the file", bmp;
    if (le(b + 14, 4) != 40 || le(b + 26, 2) != 1 || le(b + 30, 4) != 0)
        return bmp.error = "not an uncompressed BITMAPINFOHEADER bitmap", bmp;
    bmp.width = static_cast<int>(le(b + 18, 4));
    bmp.height = static_cast<int>(le(b + 22, 4));
    bmp.bitsPerPixel = static_cast<int>(le(b + 28, 2));
    if (bmp.width <= 0 || bmp.height <= 0 || bmp.width > 4096 || bmp.height > 4096)
        return bmp.error = "unexpected dimensions", bmp;
    if (bmp.bitsPerPixel != 24 && bmp.bitsPerPixel != 8) return bmp.error = "neither 24-bit nor 8-bit", bmp;
    // An 8-bit file whose header gives a colour count of 0 uses all 256 entries; 24-bit files have
    // no palette.
    const std::size_t colours = bmp.bitsPerPixel == 8 ? (le(b + 46, 4) ? le(b + 46, 4) : 256) : 0;
    const std::size_t offset = le(b + 10, 4);
    // Rows are padded to a multiple of 4 bytes: a 3-pixel 24-bit row holds 9 bytes and gets a
    // stride of ((72 + 31) / 32) * 4 = 12.
    const std::size_t stride = ((std::size_t(bmp.width) * bmp.bitsPerPixel + 31) / 32) * 4;
    // The palette must end before the pixel offset, and the last row must end inside the file, so
    // the loops below read only within the buffer.
    if (colours > 256 || offset < 54 + 4 * colours || offset + stride * bmp.height > file.size())
        return bmp.error = "pixel data out of the file", bmp;
    if (what == Read::HeaderOnly) return bmp;
    // Palette entries are blue, green, red, reserved, so reading 3 bytes little-endian gives
    // 0xRRGGBB directly.
    for (std::size_t i = 0; i < colours; ++i) bmp.palette.push_back(le(b + 54 + 4 * i, 3));
    bmp.pixels.resize(std::size_t(bmp.width) * bmp.height);
    std::uint32_t* out = bmp.pixels.data();
    for (int y = 0; y < bmp.height; ++y) {
        // Rows are stored bottom-up, so output row y comes from stored row height-1-y: in a 2-row
        // file, the top output row is the second stored row.
        const std::uint8_t* row = b + offset + stride * std::size_t(bmp.height - 1 - y);
        for (int x = 0; x < bmp.width; ++x, ++out) {
            if (bmp.bitsPerPixel == 24) {
                *out = row[3 * x] | (std::uint32_t(row[3 * x + 1]) << 8) | (std::uint32_t(row[3 * x + 2]) << 16);
            } else {
                // An index past the palette stops the read with an error and leaves the pixels
                // decoded so far.
                if (row[x] >= colours) return bmp.error = "palette index out of range", bmp;
                *out = bmp.palette[row[x]];
            }
        }
    }
    return bmp;
}

struct Size {
    int width, height;
};
constexpr Size kBackground{800, 600};
constexpr Size kBlock{320, 320};
constexpr Size kPanelBlock{400, 350};  // item icons are drawn with the panel's blit area
constexpr Size kCutScene{794, 572};

// Opaque pictures have no mask; sprites have theirs beside them.
struct PictureGroup {
    // Every picture in `files`, and every mask beside one, must have this width and height.
    Size size;
    // A null mask marks an opaque picture; the mask-rule test skips those.
    std::vector<media::Sprite> files;
};

// Wraps each name as a Sprite with a null mask, so opaque pictures go through the same loops as
// sprites.
std::vector<media::Sprite> opaque(std::span<const char* const> pictures) {
    std::vector<media::Sprite> files;
    for (const char* picture : pictures) files.push_back({picture, nullptr});
    return files;
}

// Collects every sprite drawn in the block: both facings of each walk frame, the reach and stoop
// poses and the sunglasses, then every frame of each of the six figure lists.
std::vector<media::Sprite> blockSprites() {
    std::vector<media::Facings> facings(media::kHeroWalk.begin(), media::kHeroWalk.end());
    facings.insert(facings.end(), {media::kHeroReach, media::kHeroStoop, media::kSunglasses});
    std::vector<media::Sprite> sprites;
    for (const media::Facings& both : facings) sprites.insert(sprites.end(), {both.right, both.left});
    using Figure = std::span<const media::Sprite>;
    for (Figure figure : {Figure(media::kVaari), Figure(media::kKello), Figure(media::kKamera), Figure(media::kNerd),
                          Figure(media::kSnerd), Figure(media::kMenTalking)})
        sprites.insert(sprites.end(), figure.begin(), figure.end());
    return sprites;
}

// Built on the first call and shared by the size and mask tests, so an entry added here is checked
// for its size and, if it has a mask, for the mask rule.
const std::vector<PictureGroup>& pictures() {
    using namespace media;
    static const std::vector<PictureGroup> groups = {
        {kBackground, opaque(kPlacePictures)},
        {{800, 100}, opaque(std::array{kVerbBarPicture})},
        {kCutScene, opaque(std::array{kCreditsPicture, kForewordPicture})},
        {{400, 350}, {kPanel}},
        {{500, 320}, {kBalloon}},
        {kBlock, blockSprites()},
        {kPanelBlock,
         {kVempuIcon, kCdIcon, kHampaatIcon, kKahviIcon, kKiviIcon, kKolikkoIcon, kVaaraPassiIcon, kPurkkaIcon,
          kMuottiIcon, kValokuvaIcon, kOikeaPassiIcon}},
    };
    return groups;
}

// Reads only the header for the size check, then loads the file through the game's own loader too,
// so a file this reader accepts but the game refuses still fails. A read error is reported once
// and the loader step is skipped.
void expectPictureOfSize(const char* name, Size size) {
    SCOPED_TRACE(name);
    const Bmp bmp = readBmp(fileOf(name), Read::HeaderOnly);
    if (!bmp.error.empty()) {
        ADD_FAILURE() << bmp.error;
        return;
    }
    // readBmp also accepts 8-bit files, but every picture in these groups must be 24-bit.
    EXPECT_EQ(bmp.bitsPerPixel, 24);
    EXPECT_EQ(bmp.width, size.width);
    EXPECT_EQ(bmp.height, size.height);
    // The game's own loader takes it as well, at the same size.
    kol::Surface surface;
    std::string reason;
    EXPECT_TRUE(kol::loadBmpFile(fileOf(name), surface, reason)) << reason;
    EXPECT_EQ(surface.width, bmp.width);
    EXPECT_EQ(surface.height, bmp.height);
}

TEST(MediaSet, EveryPictureHasItsSize) {
    for (const PictureGroup& group : pictures()) {
        for (const media::Sprite& file : group.files) {
            expectPictureOfSize(file.picture, group.size);
            if (file.mask) expectPictureOfSize(file.mask, group.size);
        }
    }
}

// Pure black and white, and the picture black wherever the mask is white.
void expectMaskRule(const media::Sprite& sprite) {
    // Only sprites that have a mask reach this function, since the test below filters out null
    // masks.
    SCOPED_TRACE(std::string(sprite.picture) + " with " + sprite.mask);
    const Bmp picture = readBmp(fileOf(sprite.picture));
    const Bmp mask = readBmp(fileOf(sprite.mask));
    if (!picture.error.empty() || !mask.error.empty()) {
        ADD_FAILURE() << "picture: " << picture.error << "; mask: " << mask.error;
        return;
    }
    if (picture.width != mask.width || picture.height != mask.height) {
        ADD_FAILURE() << "picture and mask differ in size";
        return;
    }
    // Each mask pixel falls in exactly one count: black counts as opaque, and any colour other
    // than black or white counts as grey. White is counted only when the picture pixel under it is
    // not black.
    std::size_t opaque = 0, grey = 0, colourUnderWhite = 0;
    for (std::size_t i = 0; i < mask.pixels.size(); ++i) {
        const std::uint32_t m = mask.pixels[i];
        if (m == 0) ++opaque;
        else if (m != 0xFFFFFF) ++grey;
        else if (picture.pixels[i] != 0) ++colourUnderWhite;
    }
    EXPECT_EQ(grey, 0u) << "mask pixels that are neither black nor white";
    EXPECT_EQ(colourUnderWhite, 0u) << "picture pixels that are not black where the mask is white";
    // An all-black or all-white mask passes the colour checks above, so these two checks refuse
    // both.
    EXPECT_GT(opaque, 0u) << "the sprite shows nothing";
    EXPECT_LT(opaque, mask.pixels.size()) << "the sprite has no transparent part";
}

TEST(MediaSet, EverySpriteFollowsTheMaskRule) {
    for (const PictureGroup& group : pictures()) {
        for (const media::Sprite& sprite : group.files)
            if (sprite.mask) expectMaskRule(sprite);
    }
}

// Only part of each background is ever seen; a picture that is one flat colour there is
// missing its art.
TEST(MediaSet, BackgroundsAreDrawnWhereTheyAreSeen) {
    // 16 Mi one-byte flags indexed directly by colour; decoded pixels never exceed 0xFFFFFF, so
    // every index is in range.
    std::vector<std::uint8_t> seen(1u << 24);  // one flag per 24-bit colour
    for (const char* name : media::kPlacePictures) {
        SCOPED_TRACE(name);
        const Bmp bmp = readBmp(fileOf(name));
        // Only the first 500 rows are counted; a picture with fewer rows, including one that
        // failed to read, is reported instead.
        if (bmp.pixels.size() < 500u * bmp.width) {
            ADD_FAILURE() << "cannot read the background: " << bmp.error;
            continue;
        }
        int distinct = 0;
        // std::exchange sets the flag and returns its old value, so a colour adds one only on its
        // first appearance.
        for (std::size_t i = 0; i < 500u * bmp.width; ++i) distinct += !std::exchange(seen[bmp.pixels[i]], 1);
        // Clearing only the flags just set leaves the table all zero for the next background
        // without refilling all 16 Mi entries.
        for (std::size_t i = 0; i < 500u * bmp.width; ++i) seen[bmp.pixels[i]] = 0;
        EXPECT_GT(distinct, 200) << "too few colours for a drawn room";
    }
}

TEST(MediaSet, TitleIsA256ColourPictureWithWhiteLetters) {
    // The title is read from a "generated" folder beside the game folder, not through the media
    // index.
    const fs::path path = gameDir().parent_path() / "generated" / "title.bmp";
    const Bmp title = readBmp(path);
    ASSERT_EQ(title.error, "");
    EXPECT_EQ(title.width, 320);
    EXPECT_EQ(title.height, 200);
    EXPECT_EQ(title.bitsPerPixel, 8);
    EXPECT_LE(title.palette.size(), 256u);
    std::size_t white = 0;
    // Counts pixels that are exactly white after palette lookup.
    for (std::uint32_t p : title.pixels) white += p == 0xFFFFFF;
    EXPECT_GT(white, 2000u) << "the title's letters are white and large";
    kol::Surface surface;
    std::string reason;
    EXPECT_TRUE(kol::loadBmpFile(path, surface, reason)) << reason;
    EXPECT_EQ(surface.width, 320);
}

TEST(MediaSet, SoundClipsAndHelpArePresent) {
    // Gathers every track, the ending track, every clip and the help file into one list.
    std::vector<const char*> files(media::kTracks.begin(), media::kTracks.end());
    files.push_back(media::kEndingTrack);
    files.insert(files.end(), media::kClips.begin(), media::kClips.end());
    files.push_back(media::kHelpFile);
    for (const char* file : files) {
        SCOPED_TRACE(file);
        std::error_code error;
        // On failure file_size returns the all-ones value, which would pass the size check, so the
        // error check below is what catches a missing file.
        EXPECT_GT(fs::file_size(fileOf(file), error), 1000u);
        EXPECT_FALSE(error) << error.message();
    }
}

}  // namespace
