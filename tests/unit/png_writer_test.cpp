// The screenshots' PNG files, read back chunk by chunk: signature, checksums, header, and the
// inflated rows undone to the very pixels written.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen/png_writer.h"

namespace kol {
namespace {

// Reads four bytes from offset at as a big-endian unsigned number; bytes 00 00 00 25 give 37.
// bytes.at throws if the read runs past the end.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | std::uint8_t(bytes.at(at + i));
    return value;
}

// One PNG chunk's four-letter type and its data; the length and checksum fields are consumed while
// reading.
struct Chunk {
    std::string type, data;
};

// The chunks after the signature; a wrong checksum fails the test.
std::vector<Chunk> chunksOf(const std::string& png) {
    std::vector<Chunk> chunks;
    // Starts after the 8-byte signature. Each chunk is a 4-byte length, a 4-byte type, the data
    // and a 4-byte CRC, so the next chunk begins 12 + length bytes on. The CRC covers the type and
    // the data, which is why it starts at at + 4 and spans 4 + length bytes.
    std::size_t at = 8;
    while (at < png.size()) {
        const std::uint32_t length = bigEndian(png, at);
        Chunk chunk{png.substr(at + 4, 4), png.substr(at + 8, length)};
        const auto* checked = reinterpret_cast<const Bytef*>(png.data() + at + 4);
        EXPECT_EQ(bigEndian(png, at + 8 + length), crc32(0, checked, 4 + length)) << chunk.type;
        chunks.push_back(chunk);
        at += 12 + length;
    }
    // The last chunk must end exactly at the end of the file, with no stray bytes.
    EXPECT_EQ(at, png.size());
    return chunks;
}

// The pixels of an 8-bit RGB image whose rows use the filters None or Sub.
Surface decode(const std::vector<Chunk>& chunks) {
    // IHDR is taken to be the first chunk, holding the width at offset 0 and the height at offset
    // 4. The surface starts filled with 0 and every pixel is then overwritten.
    const std::string& header = chunks.at(0).data;
    Surface picture(int(bigEndian(header, 0)), int(bigEndian(header, 4)), 0);
    std::string idat;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "IDAT") idat += chunk.data;
    // Each row is one filter byte plus 3 bytes per pixel: a width of 37 gives 112 bytes.
    const std::size_t stride = 1 + std::size_t(picture.width) * 3;
    std::string rows(stride * std::size_t(picture.height), '\0');
    // uncompress reads size as the buffer's room and sets it to the bytes produced. Requiring it
    // to equal rows.size() checks that the inflated data is exactly height rows long.
    uLongf size = uLongf(rows.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(idat.data()),
                         uLong(idat.size())),
              Z_OK);
    EXPECT_EQ(size, rows.size());
    for (int y = 0; y < picture.height; ++y) {
        const char* row = rows.data() + std::size_t(y) * stride;
        const int filter = row[0];
        EXPECT_TRUE(filter == 0 || filter == 1) << "row " << y;
        std::uint8_t left[3] = {0, 0, 0};
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t rgbBytes[3];
            for (int c = 0; c < 3; ++c) {
                // Sub (filter 1) adds the same channel of the pixel to the left, wrapping modulo
                // 256 through the uint8_t cast. left restarts at 0 on each row, so the first pixel
                // is stored as is. For None, left is tracked but not added.
                rgbBytes[c] = std::uint8_t(row[1 + x * 3 + c] + (filter == 1 ? left[c] : 0));
                left[c] = rgbBytes[c];
            }
            picture.at(x, y) = rgb(rgbBytes[0], rgbBytes[1], rgbBytes[2]);
        }
    }
    return picture;
}

TEST(PngWriter, WritesAPictureThatReadsBackExactly) {
    Surface picture(37, 5, rgb(10, 20, 30));
    // Row 2 gets a different colour per column, so a misplaced byte or a wrong filter undo shows
    // up in the pixel comparison.
    for (int x = 0; x < picture.width; ++x) picture.at(x, 2) = rgb(x * 7, 255 - x, (x * 31) & 255);
    picture.at(0, 0) = rgb(255, 0, 0);
    picture.at(36, 4) = rgb(0, 0, 255);

    const std::string png = encodePng(picture);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    const std::vector<Chunk> chunks = chunksOf(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x02\x00\x00\x00", 5)) << "8-bit RGB, no interlace";
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    const Surface back = decode(chunks);
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 5);
    EXPECT_EQ(back.pixels, picture.pixels);
}

TEST(PngWriter, AFlatScreenCompressesWell) {
    const Surface screen(794, 572, rgb(0, 0, 128));
    const std::string png = encodePng(screen);
    // 794 × 572 / 50 is 9083 bytes, against over 1.3 million bytes of raw RGB for the flat screen.
    EXPECT_LT(png.size(), 794u * 572u / 50u);
    EXPECT_EQ(decode(chunksOf(png)).pixels, screen.pixels);
}

// An empty surface gives an empty string, not even the signature.
TEST(PngWriter, NothingForAnEmptyPicture) { EXPECT_EQ(encodePng(Surface{}), ""); }

}  // namespace
}  // namespace kol
