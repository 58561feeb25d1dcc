#include "tests/support/bmp_bytes.h"

namespace kol::test {

namespace {

void put16(std::string& s, std::uint32_t v) {
    s += char(v & 255);
    s += char((v >> 8) & 255);
}

void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

}  // namespace

std::string bmpFile(int width, int height, int bitsPerPixel, const std::vector<std::string>& rows,
                    const std::string& palette) {
    std::string pixels;
    for (const auto& row : rows) pixels += row;
    const std::uint32_t offset = 14 + 40 + std::uint32_t(palette.size());
    std::string s = "BM";
    put32(s, offset + std::uint32_t(pixels.size()));
    put32(s, 0);
    put32(s, offset);
    put32(s, 40);
    put32(s, std::uint32_t(width));
    put32(s, std::uint32_t(height));
    put16(s, 1);
    put16(s, std::uint32_t(bitsPerPixel));
    put32(s, 0);  // uncompressed
    put32(s, std::uint32_t(pixels.size()));
    put32(s, 2835);
    put32(s, 2835);
    put32(s, std::uint32_t(palette.size() / 4));
    put32(s, 0);
    return s + palette + pixels;
}

std::string bmp24(int width, int height, const std::vector<std::uint32_t>& topDownPixels) {
    std::vector<std::string> rows;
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
