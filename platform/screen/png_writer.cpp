/*
 * Builds a PNG in memory. filteredRows turns each row into a filter byte and Sub-filtered RGB
 * bytes, and compressed deflates them all in one zlib stream. encodePng writes the signature, then
 * IHDR, one IDAT and IEND chunks. A compression failure gives an empty string, the same as an
 * empty surface does.
 */
#include "platform/screen/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

namespace kol {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t kSubFilter = 1;  // each byte less the same channel of the pixel to its left

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((value >> shift) & 0xFF));
}

void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian(out, std::uint32_t(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type);
    out.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    // The CRC covers the chunk type and data but not the length, so it starts where the type was
    // appended.
    appendBigEndian(out, std::uint32_t(crc32(0, checked, uInt(type.size() + data.size()))));
}

std::string header(const Surface& picture) {
    std::string data;
    appendBigEndian(data, std::uint32_t(picture.width));
    appendBigEndian(data, std::uint32_t(picture.height));
    data += '\x08';  // bits per channel
    data += '\x02';  // colour type: RGB
    data.append(3, '\0');  // deflate, adaptive filtering, no interlace
    return data;
}

std::string filteredRows(const Surface& picture) {
    std::string rows;
    // Each row is one filter byte plus three bytes per pixel; the X byte is not written.
    rows.reserve(std::size_t(picture.height) * (1 + std::size_t(picture.width) * 3));
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(char(kSubFilter));
        // The pixel left of the first one is taken as zero, so the first pixel's bytes go out
        // unchanged.
        Pixel left = 0;
        for (int x = 0; x < picture.width; ++x) {
            const Pixel pixel = picture.at(x, y);
            for (int shift = 16; shift >= 0; shift -= 8)
                rows.push_back(char(((pixel >> shift) - (left >> shift)) & 0xFF));
            left = pixel;
        }
    }
    return rows;
}

std::string compressed(const std::string& bytes) {
    // compressBound gives the worst-case size, so one compress2 call is enough. The buffer is then
    // cut down to what was written.
    uLongf size = compressBound(uLong(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  uLong(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

}  // namespace

std::string encodePng(const Surface& picture) {
    if (picture.empty()) return {};
    const std::string image = compressed(filteredRows(picture));
    if (image.empty()) return {};
    std::string png(kSignature);
    appendChunk(png, "IHDR", header(picture));
    appendChunk(png, "IDAT", image);
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace kol
