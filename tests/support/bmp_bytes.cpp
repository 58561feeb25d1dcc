/*
 * Builds BMP files byte by byte in a std::string for loader tests. put16 and put32 append
 * little-endian integers, and bmpWithTable writes the 14-byte file header, the info header, the
 * palette or mask table and the pixel rows in that order. The public builders choose the table and
 * compression, and bmp24 first turns top-down 0xRRGGBB pixels into padded bottom-up BGR rows.
 */
#include "tests/support/bmp_bytes.h"

namespace kol::test {

namespace {

void put16(std::string& s, std::uint32_t v) {
    s += char(v & 255);
    s += char((v >> 8) & 255);
}

void put32(std::string& s, std::uint32_t v) {
    // Low half first, so 0x12345678 is appended as the bytes 78 56 34 12.
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// `table` is the palette, or the bit-field masks when compressed; only a palette counts as
// colours in the info header. A longer info header takes the masks in as its own fields.
std::string bmpWithTable(int width, int height, int bitsPerPixel, std::uint32_t compression,
                         const std::vector<std::string>& rows, const std::string& table, std::uint32_t infoSize = 40) {
    std::string pixels;
    for (const auto& row : rows) pixels += row;
    // The offset always counts 40 info-header bytes; with four masks and a 56-byte header the 16
    // mask bytes fill the difference, so 14 + 40 + 16 = 70 still points at the first pixel.
    const std::uint32_t offset = 14 + 40 + std::uint32_t(table.size());
    std::string s = "BM";
    put32(s, offset + std::uint32_t(pixels.size()));
    put32(s, 0);
    put32(s, offset);
    put32(s, infoSize);
    put32(s, std::uint32_t(width));
    put32(s, std::uint32_t(height));
    put16(s, 1);
    put16(s, std::uint32_t(bitsPerPixel));
    put32(s, compression);
    put32(s, std::uint32_t(pixels.size()));
    put32(s, 2835);
    put32(s, 2835);
    // Colours used is the palette's quad count, so a 1024-byte palette gives 256; a mask table is
    // never counted.
    put32(s, compression == 0 ? std::uint32_t(table.size() / 4) : 0);
    put32(s, 0);
    return s + table + pixels;
}

}  // namespace

std::string bmpFile(int width, int height, int bitsPerPixel, const std::vector<std::string>& rows,
                    const std::string& palette) {
    return bmpWithTable(width, height, bitsPerPixel, 0, rows, palette);
}

std::string bmpBitFields(int width, int height, int bitsPerPixel, const std::vector<std::uint32_t>& masks,
                         const std::vector<std::string>& rows) {
    std::string table;
    for (std::uint32_t mask : masks) put32(table, mask);
    constexpr std::uint32_t kBitFields = 3;
    // Four masks, alpha included, call for the 56-byte info header; three keep the 40-byte one.
    return bmpWithTable(width, height, bitsPerPixel, kBitFields, rows, table, masks.size() == 4 ? 56 : 40);
}

std::string bmp24(int width, int height, const std::vector<std::uint32_t>& topDownPixels) {
    std::vector<std::string> rows;
    // topDownPixels must hold width × height values; rows are stored from the bottom one up, and a
    // 3-pixel row of 9 bytes gets 3 zero bytes to reach 12.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = topDownPixels[std::size_t(y * width + x)];
            row += char(p & 255);
            row += char((p >> 8) & 255);
            row += char((p >> 16) & 255);
        }
        while (row.size() % 4) row += '\0';
        rows.push_back(row);
    }
    return bmpFile(width, height, 24, rows);
}

}  // namespace kol::test
