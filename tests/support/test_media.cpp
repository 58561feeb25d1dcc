/*
 * Writes uncompressed 24-bit BMP files of a single colour and builds the test picture set from
 * them: every hero frame, the sunglasses, the background, the verb bar, the panel, the balloon, an
 * animation sprite and every item icon. Each is given a colour that tests can look for on screen.
 * Every sprite also gets an all-black mask of the same size, written under the media table's mask
 * name.
 */
#include "tests/support/test_media.h"

#include <fstream>
#include <vector>

#include "engine/media_names.h"
#include "world/items.h"

namespace kol::test {

namespace {

// Writes little-endian, low byte first, which is how BMP header fields are stored.
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

}  // namespace

void writeSolidBmp(const std::filesystem::path& file, int width, int height, Pixel colour) {
    std::filesystem::create_directories(file.parent_path());
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, and (15 + 3) &
    // ~3 rounds that up to 16.
    std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::vector<unsigned char> out{'B', 'M'};
    // File header: total size, a zero reserved field, then the offset 54 where the pixels begin (a
    // 14-byte file header plus a 40-byte info header).
    put32(out, 54 + dataBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 24);
    // Compression, image size, both resolutions and both palette counts, all zero.
    for (int i = 0; i < 6; ++i) put32(out, 0);
    std::vector<unsigned char> row(rowBytes, 0);
    for (int x = 0; x < width; ++x) {
        // BMP stores each pixel as blue, green, red, and the colour's bytes are copied into those
        // slots lowest first.
        row[3 * x] = static_cast<unsigned char>(colour);
        row[3 * x + 1] = static_cast<unsigned char>(colour >> 8);
        row[3 * x + 2] = static_cast<unsigned char>(colour >> 16);
    }
    for (int y = 0; y < height; ++y) out.insert(out.end(), row.begin(), row.end());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()),
                                                static_cast<std::streamsize>(out.size()));
}

void writeOpaqueSprite(const std::filesystem::path& folder, const std::string& name, int width, int height,
                       Pixel colour) {
    writeSolidBmp(folder / (name + ".bmp"), width, height, colour);
    // The mask is all black, which this set treats as opaque everywhere.
    writeSolidBmp(folder / ("m" + name + ".bmp"), width, height, rgb(0, 0, 0));
}

namespace {

// The sprite at the game's names for its picture and mask.
void writeOpaqueSprite(const std::filesystem::path& dir, const media::Sprite& sprite, int width, int height,
                       Pixel colour) {
    writeSolidBmp(dir / media::withSlashes(sprite.picture), width, height, colour);
    writeSolidBmp(dir / media::withSlashes(sprite.mask), width, height, rgb(0, 0, 0));
}

// Both facings in one colour each.
void writeOpaqueFacings(const std::filesystem::path& dir, const media::Facings& sprite, int width, int height,
                        Pixel right, Pixel left) {
    writeOpaqueSprite(dir, sprite.right, width, height, right);
    writeOpaqueSprite(dir, sprite.left, width, height, left);
}

}  // namespace

void writeTestMedia(const std::filesystem::path& dir) {
    writeOpaqueFacings(dir, media::kHeroWalk[0], 320, 320, kTestStandRight, kTestStandLeft);
    for (int n = 1; n <= 6; ++n) {
        // Walk frames 1 to 6; frame 0 is the standing pose, which has its own colours.
        writeOpaqueFacings(dir, media::kHeroWalk[std::size_t(n)], 320, 320, walkColour(n, false), walkColour(n, true));
    }
    // Reach and stoop use a single colour for both facings, so tests cannot tell which way the
    // hero faces during these poses.
    writeOpaqueFacings(dir, media::kHeroReach, 320, 320, kTestReachRight, kTestReachRight);
    writeOpaqueFacings(dir, media::kHeroStoop, 320, 320, kTestStoopRight, kTestStoopRight);
    writeOpaqueFacings(dir, media::kSunglasses, 40, 20, kTestCool, kTestCool);
    writeSolidBmp(dir / "background" / "test.bmp", 800, 600, kTestBackground);
    writeSolidBmp(dir / media::withSlashes(media::kVerbBarPicture), 800, 100, rgb(128, 0, 0));
    writeOpaqueSprite(dir, media::kPanel, 400, 350, kTestPanel);
    writeOpaqueSprite(dir, media::kBalloon, 500, 320, kTestBalloon);
    writeOpaqueSprite(dir / "animation", "sprite", 320, 320, kTestSprite);
    for (const ItemRow& row : kItems) {
        // The colour tells the icons apart by the length of their file's name. The row's
        // names are whole literals of the media table.
        const std::size_t nameLength = row.icon.size() - row.icon.find('\\') - 5;
        // For an icon named a\key.bmp: size 9, backslash at 1, so 9 - 1 - 5 = 3, the name without
        // its extension, which makes the green 40. Icons whose names have the same length share a
        // colour.
        writeOpaqueSprite(dir, media::Sprite{row.icon.data(), row.mask.data()}, 20, 20,
                          rgb(10, 10 + static_cast<int>(nameLength) * 10, 10));
    }
}

}  // namespace kol::test
