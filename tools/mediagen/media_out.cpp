/*
 * Encodes BMP files and writes media files under the output root. A Cairo surface passes through
 * `layerPixels`, which undoes premultiplied alpha and maps each pixel to one of three layers. The
 * plain layer keeps the colour; the picture layer turns transparent pixels black; the mask layer
 * makes opaque pixels black and transparent ones white. `writeSprite` writes a picture and a mask
 * from the same surface. `encodeBmp24` and `encodeBmp8` build uncompressed bottom-up BMPs over
 * shared headers. `writeBytes` creates folders, writes the bytes and throws std::runtime_error on
 * failure.
 */
#include "tools/mediagen/media_out.h"

#include <fstream>
#include <stdexcept>

namespace mediagen {
namespace {

// Writes little-endian, low byte first, as BMP fields need; only the low 16 bits of `v` are used.
void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// Rows are padded to a whole number of 4-byte words. For width 10 at 24 bits: 240 bits, (240 + 31)
// / 32 = 8 words, so 32 bytes, of which 2 are padding.
int rowStride(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

std::vector<std::uint8_t> bmpHeaders(int width, int height, int bitsPerPixel, int paletteEntries) {
    const std::uint32_t paletteBytes = static_cast<std::uint32_t>(paletteEntries) * 4;
    // A 14-byte file header, then the 40-byte info header, then 4 bytes per palette entry.
    const std::uint32_t dataOffset = 14 + 40 + paletteBytes;
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(rowStride(width, bitsPerPixel) * height);
    std::vector<std::uint8_t> b;
    b.reserve(dataOffset + imageBytes);
    b.push_back('B');
    b.push_back('M');
    put32(b, dataOffset + imageBytes);
    // The two reserved 16-bit fields, both zero.
    put32(b, 0);
    put32(b, dataOffset);
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(width));
    put32(b, static_cast<std::uint32_t>(height));  // positive: bottom-up rows
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(bitsPerPixel));
    put32(b, 0);  // BI_RGB
    put32(b, imageBytes);
    put32(b, 2835);  // 72 dpi
    put32(b, 2835);
    // Colours used; 0 for the 24-bit files, which have no palette. The next field, 0, counts every
    // colour as important.
    put32(b, static_cast<std::uint32_t>(paletteEntries));
    put32(b, 0);
    return b;
}

struct Pixel {
    std::uint8_t r, g, b, a;
};

// Reads a Cairo pixel, undoing premultiplication.
Pixel pixelAt(const unsigned char* data, int stride, int x, int y, bool hasAlpha) {
    // Cairo keeps ARGB32 pixels as native-endian 32-bit words, so reading a whole word puts alpha
    // in the top byte on any machine.
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
    const std::uint8_t a = hasAlpha ? static_cast<std::uint8_t>(v >> 24) : 255;
    auto channel = [&](int shift) -> std::uint8_t {
        const unsigned c = (v >> shift) & 0xFF;
        // Fully transparent pixels come out black, and opaque ones are returned unchanged.
        // Otherwise the channel is divided by alpha with rounding and clamped. Example: c = 64, a
        // = 128 gives (16320 + 64) / 128 = 128.
        if (a == 255 || a == 0) return static_cast<std::uint8_t>(a == 0 ? 0 : c);
        const unsigned un = (c * 255 + a / 2) / a;
        return static_cast<std::uint8_t>(un > 255 ? 255 : un);
    };
    return {channel(16), channel(8), channel(0), a};
}

enum class Layer { Colour, Picture, Mask };

// Turns a surface into 0xRRGGBB rows for one layer of the sprite rule.
std::vector<std::uint32_t> layerPixels(cairo_surface_t* surface, Layer layer, int& width, int& height) {
    cairo_surface_flush(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing surface is in an error state");
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        throw std::runtime_error("drawing surface must be ARGB32 or RGB24");
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const bool hasAlpha = format == CAIRO_FORMAT_ARGB32;
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = pixelAt(data, stride, x, y, hasAlpha);
            const std::uint32_t colour = (std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b;
            // Alpha from 128 up counts as opaque. The picture and the mask therefore have hard
            // edges and agree pixel for pixel.
            const bool opaque = p.a >= 128;
            std::uint32_t out = colour;
            if (layer == Layer::Picture) out = opaque ? colour : 0;
            if (layer == Layer::Mask) out = opaque ? 0 : 0xFFFFFF;
            rgb[static_cast<std::size_t>(y) * width + x] = out;
        }
    }
    return rgb;
}

void writeLayer(const Out& out, const std::string& rel, cairo_surface_t* surface, Layer layer) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> rgb = layerPixels(surface, layer, width, height);
    writeBytes(out, rel, encodeBmp24(width, height, rgb));
}

}  // namespace

std::vector<std::uint8_t> encodeBmp24(int width, int height, const std::vector<std::uint32_t>& rgb) {
    std::vector<std::uint8_t> b = bmpHeaders(width, height, 24, 0);
    const int padding = rowStride(width, 24) - width * 3;
    // Writes the last row first, because the positive height in the header means bottom-up rows.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = rgb[static_cast<std::size_t>(y) * width + x];
            // BMP stores each pixel as blue, green, red.
            b.push_back(v & 0xFF);
            b.push_back((v >> 8) & 0xFF);
            b.push_back((v >> 16) & 0xFF);
        }
        b.insert(b.end(), static_cast<std::size_t>(padding), 0);
    }
    return b;
}

std::vector<std::uint8_t> encodeBmp8(int width, int height, const std::vector<std::uint8_t>& indices,
                                     const std::vector<std::uint32_t>& palette) {
    // Throws before any bytes are built if the palette has no colours or more than 256.
    if (palette.empty() || palette.size() > 256) throw std::runtime_error("palette must hold 1 to 256 colours");
    std::vector<std::uint8_t> b = bmpHeaders(width, height, 8, static_cast<int>(palette.size()));
    for (std::uint32_t c : palette) {
        b.push_back(c & 0xFF);
        b.push_back((c >> 8) & 0xFF);
        b.push_back((c >> 16) & 0xFF);
        b.push_back(0);
    }
    const int padding = rowStride(width, 8) - width;
    for (int y = height - 1; y >= 0; --y) {
        // `indices` is row-major with the top row first, like `rgb` in the 24-bit encoder.
        const auto row = indices.begin() + static_cast<std::ptrdiff_t>(y) * width;
        b.insert(b.end(), row, row + width);
        b.insert(b.end(), static_cast<std::size_t>(padding), 0);
    }
    return b;
}

void writeBmp24(const Out& out, const std::string& rel, cairo_surface_t* rgb) {
    writeLayer(out, rel, rgb, Layer::Colour);
}

void writeSprite(const Out& out, const kol::media::Sprite& sprite, cairo_surface_t* argb) {
    // Both files come from the same surface with the same threshold, so the picture's black pixels
    // are exactly the mask's white ones.
    writeLayer(out, sprite.picture, argb, Layer::Picture);
    writeLayer(out, sprite.mask, argb, Layer::Mask);
}

void writeMask(const Out& out, const std::string& relMask, cairo_surface_t* argb) {
    writeLayer(out, relMask, argb, Layer::Mask);
}

void writePicture(const Out& out, const std::string& relPicture, cairo_surface_t* argb) {
    writeLayer(out, relPicture, argb, Layer::Picture);
}

void writeBytes(const Out& out, const std::string& rel, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path path = out.root / std::filesystem::path(kol::media::withSlashes(rel));
    std::error_code error;
    // Folder errors arrive through `error` rather than as exceptions; a folder that already exists
    // is not an error.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw std::runtime_error("cannot create folder " + path.parent_path().string() + ": " + error.message());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Checking the stream after close catches a failed open, a failed write or a failed final
    // flush.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void writeText(const Out& out, const std::string& rel, const std::string& utf8) {
    // The string's bytes are written unchanged; the binary mode means no newline conversion.
    writeBytes(out, rel, std::vector<std::uint8_t>(utf8.begin(), utf8.end()));
}

}  // namespace mediagen
