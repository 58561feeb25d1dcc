#pragma once
// Hand-made BMP files for the loader's tests.
#include <cstdint>
#include <string>
#include <vector>

namespace kol::test {

// An uncompressed BMP with a 40-byte info header. `rows` are the pixel rows as stored
// (bottom-up when height > 0), each already padded to 4 bytes; `palette` holds BGRA quads.
std::string bmpFile(int width, int height, int bitsPerPixel, const std::vector<std::string>& rows,
                    const std::string& palette = {});

// A BMP with bit-field masks: red, green and blue after a 40-byte info header, or with alpha
// too in a 56-byte one; `rows` as for bmpFile.
std::string bmpBitFields(int width, int height, int bitsPerPixel, const std::vector<std::uint32_t>& masks,
                         const std::vector<std::string>& rows);

// A 24-bit bottom-up picture from 0xRRGGBB pixels given top row first.
std::string bmp24(int width, int height, const std::vector<std::uint32_t>& topDownPixels);

}  // namespace kol::test
