/*
 * Decodes BMP files into surfaces of 0x00RRGGBB pixels. loadBmpFile checks the file's size and
 * reads it whole. decodeBmp parses and checks the header itself, then either widens 16-bit 4-4-4
 * pixels here or hands the bytes to SDL and converts SDL's surface to RGB888. Every failure
 * returns false and leaves a reason in the caller's `reason`, and `out` is left untouched.
 */
#include "platform/screen/bmp_decoder.h"

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

namespace kol {

namespace {

// The file header is fixed at 14 bytes, so the info header starts at offset 14.
constexpr std::size_t kFileHeaderBytes = 14;

// Little-endian: the bytes 0x34, 0x12 read as 0x1234.
std::uint32_t readU16(const unsigned char* p) { return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8); }
std::uint32_t readU32(const unsigned char* p) { return readU16(p) | (readU16(p + 2) << 16); }

struct BmpHeader {
    std::int64_t width = 0, height = 0;  // height as stored: negative means top-down
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t infoSize = 0;
};

bool fail(std::string& reason, std::string why) {
    reason = std::move(why);
    return false;
}

// The values as stored in the info header's compression field.
enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

bool parseHeader(const unsigned char* d, std::size_t size, BmpHeader& h, std::string& reason) {
    if (size == 0) return fail(reason, "tiedosto on tyhjä");
    if (size < 2 || d[0] != 'B' || d[1] != 'M') return fail(reason, "ei ole BMP-kuva");
    // Eighteen bytes are needed to read the info header's size at offset 14.
    if (size < kFileHeaderBytes + 4) return fail(reason, "tiedosto on katkennut");
    h.pixelOffset = readU32(d + 10);
    h.infoSize = readU32(d + 14);
    // Size 12 is the short header with 16-bit fields; any other size from 40 to 1024 is read as a
    // long header.
    if (h.infoSize != 12 && (h.infoSize < 40 || h.infoSize > 1024)) return fail(reason, "tuntematon BMP-muoto");
    if (size < kFileHeaderBytes + h.infoSize) return fail(reason, "tiedosto on katkennut");
    const unsigned char* info = d + kFileHeaderBytes;
    if (h.infoSize == 12) {
        // The short header's width and height are unsigned 16-bit, so its height is never
        // negative; its compression stays 0, plain RGB.
        h.width = readU16(info + 4);
        h.height = readU16(info + 6);
        h.bitsPerPixel = readU16(info + 10);
    } else {
        // The cast to a signed 32-bit value keeps a negative (top-down) height negative.
        h.width = std::int32_t(readU32(info + 4));
        h.height = std::int32_t(readU32(info + 8));
        h.bitsPerPixel = readU16(info + 14);
        h.compression = readU32(info + 16);
    }
    return true;
}

bool checkHeader(const BmpHeader& h, std::size_t size, std::string& reason) {
    const std::int64_t rows = h.height < 0 ? -h.height : h.height;
    if (h.width <= 0 || rows == 0 || h.width > kMaxBmpSide || rows > kMaxBmpSide)
        return fail(reason, "kuvan koko on mahdoton (" + std::to_string(h.width) + " x " + std::to_string(rows) + ")");
    switch (h.bitsPerPixel) {
        case 1: case 4: case 8: case 16: case 24: case 32: break;
        default: return fail(reason, "tuntematon värisyvyys " + std::to_string(h.bitsPerPixel));
    }
    // Pixel data must start after both headers and inside the file.
    if (h.pixelOffset < kFileHeaderBytes + h.infoSize || h.pixelOffset >= size)
        return fail(reason, "tiedosto on katkennut");
    // RLE data has no size that follows from the dimensions, so its length is left to SDL to
    // check.
    if (h.compression == kRle8 || h.compression == kRle4) return true;
    if (h.compression != kRgb && h.compression != kBitFields && h.compression != kAlphaBitFields)
        return fail(reason, "pakkaustapa ei ole tuettu");
    // Rows are padded to 4 bytes: 3 pixels at 24 bits take (72 + 31) / 32 * 4 = 12 bytes. The
    // 64-bit product keeps a large width times bits per pixel from overflowing.
    const std::uint64_t rowBytes = (std::uint64_t(h.width) * h.bitsPerPixel + 31) / 32 * 4;
    if (h.pixelOffset + rowBytes * std::uint64_t(rows) > size) return fail(reason, "tiedosto on katkennut");
    return true;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool copyXrgb(const SDL_Surface& s, Surface& out) {
    Surface result(s.w, s.h, 0);
    const auto* base = static_cast<const unsigned char*>(s.pixels);
    for (int y = 0; y < s.h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes.
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + std::size_t(y) * std::size_t(s.pitch));
        // The top byte is cleared, so every pixel is 0x00RRGGBB whatever SDL left there.
        for (int x = 0; x < s.w; ++x) result.at(x, y) = row[x] & 0x00FFFFFFu;
    }
    out = std::move(result);
    return true;
}

// 16-bit pixels with 4 bits a channel and no alpha (masks 0xF00, 0xF0, 0xF): SDL knows
// only the twin with an alpha mask, so these are widened here. The masks stand right after
// the 40-byte part of the info header, whichever header it is; an alpha mask after them.
bool isXrgb4444(const unsigned char* d, std::size_t size, const BmpHeader& h) {
    // Offset 54: the 14-byte file header plus the 40-byte part of the info header.
    constexpr std::size_t kMasks = kFileHeaderBytes + 40;
    if (h.bitsPerPixel != 16 || (h.compression != kBitFields && h.compression != kAlphaBitFields)) return false;
    // Sixteen bytes must follow, even when no alpha mask is read.
    if (size < kMasks + 16) return false;
    // An alpha mask is present with compression 6 or with an info header of at least 56 bytes; it
    // must then be zero.
    const bool hasAlphaMask = h.compression == kAlphaBitFields || h.infoSize >= 56;
    return readU32(d + kMasks) == 0xF00 && readU32(d + kMasks + 4) == 0xF0 && readU32(d + kMasks + 8) == 0xF &&
           (!hasAlphaMask || readU32(d + kMasks + 12) == 0);
}

bool decodeXrgb4444(const unsigned char* d, const BmpHeader& h, Surface& out) {
    const int width = int(h.width), rows = int(h.height < 0 ? -h.height : h.height);
    // Two bytes a pixel, padded to 4: a 3-pixel row takes 8 bytes.
    const std::size_t rowBytes = (std::size_t(width) * 2 + 3) / 4 * 4;
    Surface result(width, rows, 0);
    for (int y = 0; y < rows; ++y) {
        // A positive height stores the bottom row first, so output row y reads stored row rows - 1
        // - y.
        const unsigned char* row = d + h.pixelOffset + rowBytes * std::size_t(h.height < 0 ? y : rows - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = readU16(row + 2 * x);
            // Multiplying by 0x11 repeats the nibble: 0xA becomes 0xAA and 0xF becomes 0xFF.
            const auto widen = [v](int shift) { return ((v >> shift) & 0xF) * 0x11; };
            result.at(x, y) = (widen(8) << 16) | (widen(4) << 8) | widen(0);
        }
    }
    out = std::move(result);
    return true;
}

}  // namespace

bool decodeBmp(const unsigned char* data, std::size_t size, Surface& out, std::string& reason) {
    BmpHeader header;
    if (!parseHeader(data, size, header, reason) || !checkHeader(header, size, reason)) return false;
    if (isXrgb4444(data, size, header)) return decodeXrgb4444(data, header, out);

    // The 1 passed to SDL_LoadBMP_RW has it close the stream itself.
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    SurfacePtr loaded(rw ? SDL_LoadBMP_RW(rw, 1) : nullptr, &SDL_FreeSurface);
    if (!loaded) return fail(reason, std::string("kuvaa ei voi purkaa: ") + SDL_GetError());
    const std::int64_t rows = header.height < 0 ? -header.height : header.height;
    // SDL's result must have the size the header check used, or the picture is refused.
    if (loaded->w != header.width || loaded->h != rows) return fail(reason, "kuvan koko ei täsmää");
    SurfacePtr xrgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0), &SDL_FreeSurface);
    if (!xrgb || !xrgb->pixels) return fail(reason, std::string("kuvaa ei voi muuntaa: ") + SDL_GetError());
    return copyXrgb(*xrgb, out);
}

bool loadBmpFile(const std::filesystem::path& file, Surface& out, std::string& reason) {
    std::error_code ec;
    // A missing path and a folder both fail here.
    if (!std::filesystem::is_regular_file(file, ec)) return fail(reason, "tiedosto puuttuu");
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return fail(reason, "tiedostoa ei voi avata");
    if (size > kMaxBmpFileBytes) return fail(reason, "tiedosto on liian suuri");
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(reason, "tiedostoa ei voi avata");
    std::vector<unsigned char> bytes(size);
    // An empty file skips the read and then fails at decodeBmp's empty-file check, before any byte
    // is read.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return fail(reason, "tiedostoa ei voi lukea");
    return decodeBmp(bytes.data(), bytes.size(), out, reason);
}

}  // namespace kol
