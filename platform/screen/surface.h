#pragma once
// Picture surfaces and the raster copy (plain copy, AND, XOR) that composes the screen.
#include <cstdint>
#include <vector>

namespace kol {

// 0x00RRGGBB; the top byte is always 0.
using Pixel = std::uint32_t;

constexpr Pixel rgb(int r, int g, int b) {
    return (Pixel(r & 255) << 16) | (Pixel(g & 255) << 8) | Pixel(b & 255);
}

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row-major, width * height

    Surface() = default;
    Surface(int w, int h, Pixel fill) { reset(w, h, fill); }
    void reset(int w, int h, Pixel fill);
    void clear() { width = height = 0; pixels.clear(); }
    bool empty() const { return width <= 0 || height <= 0; }
    Pixel at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    Pixel& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Fills the w x h rectangle at (x, y) with one colour, clipped at the target's edges.
void fillRect(Surface& target, int x, int y, int w, int h, Pixel colour);

enum class RasterOp { Copy, And, Xor };

// Copies the w x h rectangle that starts at the source's top-left corner to (dx, dy) of
// the target, combining by op. The rectangle is clipped at the target's edges and at the
// source's own size: where a source is smaller than the block, the target is left as it is
// (the same as a white mask and a black picture).
void rasterCopy(Surface& target, int dx, int dy, int w, int h, const Surface& source, RasterOp op);

// Draws a transparent sprite: mask with AND, then picture with XOR, both w x h at (x, y).
void drawSprite(Surface& target, int x, int y, int w, int h, const Surface& mask, const Surface& picture);

// A rectangle of a sprite's block, from the block's top-left corner.
struct SpriteArea {
    int left = 0, top = 0, width = 0, height = 0;
};

// The same as drawSprite with the block at (x, y), but only the block's `part`.
void drawSpritePart(Surface& target, int x, int y, const SpriteArea& part, const Surface& mask,
                    const Surface& picture);

// The smallest part of a w x h sprite block outside which the sprite changes nothing (its
// mask white and its picture black there); empty when it draws nothing at all.
SpriteArea findSpriteInk(const Surface& mask, const Surface& picture, int w, int h);

}  // namespace kol
