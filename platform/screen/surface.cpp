#include "platform/screen/surface.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>

namespace kol {

void Surface::reset(int w, int h, Pixel fill) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.assign(std::size_t(width) * std::size_t(height), fill);
}

namespace {

// Four pixels at a time through the compiler's vector types, so the AND and XOR of whole
// rows run as SIMD at any optimisation level; a plain copy of distinct surfaces is a memcpy
// (not memmove: the sanitizers' memmove goes byte by byte).
using Pixels4 = Pixel __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Pixels4 load4(const Pixel* p) {
    Pixels4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

[[gnu::always_inline]] inline void store4(Pixel* p, Pixels4 v) { std::memcpy(p, &v, sizeof v); }

struct CopyPixels {
    template <typename T>
    [[gnu::always_inline]] T operator()(T, T s) const { return s; }
};
struct AndPixels {
    template <typename T>
    [[gnu::always_inline]] T operator()(T d, T s) const { return d & s; }
};
struct XorPixels {
    template <typename T>
    [[gnu::always_inline]] T operator()(T d, T s) const { return d ^ s; }
};

template <typename Combine>
void combineRow(Pixel* out, const Pixel* in, int n, Combine combine) {
    int i = 0;
    for (; i + 4 <= n; i += 4) store4(out + i, combine(load4(out + i), load4(in + i)));
    for (; i < n; ++i) out[i] = combine(out[i], in[i]);
}

// A transparent sprite's two copies in one pass: (target AND mask) XOR picture.
void spriteRow(Pixel* out, const Pixel* mask, const Pixel* picture, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) store4(out + i, (load4(out + i) & load4(mask + i)) ^ load4(picture + i));
    for (; i < n; ++i) out[i] = (out[i] & mask[i]) ^ picture[i];
}

// The w x h block at (dx, dy), clipped at the target's edges and the source's size; it
// reads the source from (sx, sy).
struct Block {
    int dx, dy, sx, sy, w, h;
};

std::optional<Block> clip(const Surface& target, int dx, int dy, int w, int h, const Surface& source, int sx = 0,
                          int sy = 0) {
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, target.width - dx, source.width - sx});
    h = std::min({h, target.height - dy, source.height - sy});
    if (w <= 0 || h <= 0) return std::nullopt;
    return Block{dx, dy, sx, sy, w, h};
}

const Pixel* sourceRow(const Surface& source, const Block& b, int row) {
    return source.pixels.data() + std::size_t(b.sy + row) * std::size_t(source.width) + std::size_t(b.sx);
}

template <typename Combine>
void copyRows(Surface& target, int dx, int dy, int w, int h, const Surface& source, Combine combine, int sx = 0,
              int sy = 0) {
    const std::optional<Block> b = clip(target, dx, dy, w, h, source, sx, sy);
    if (!b) return;
    const bool inPlace = &target == &source;
    for (int row = 0; row < b->h; ++row) {
        Pixel* out = &target.at(b->dx, b->dy + row);
        const Pixel* in = sourceRow(source, *b, row);
        if (inPlace) {
            // A surface copied onto itself goes pixel by pixel, front to back.
            for (int i = 0; i < b->w; ++i) out[i] = combine(out[i], in[i]);
        } else if constexpr (std::is_same_v<Combine, CopyPixels>) {
            std::memcpy(out, in, std::size_t(b->w) * sizeof(Pixel));
        } else {
            combineRow(out, in, b->w, combine);
        }
    }
}

}  // namespace

void fillRect(Surface& target, int x, int y, int w, int h, Pixel colour) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + w, target.width), bottom = std::min(y + h, target.height);
    for (int row = top; row < bottom; ++row) std::fill_n(&target.at(left, row), std::max(right - left, 0), colour);
}

void rasterCopy(Surface& target, int dx, int dy, int w, int h, const Surface& source, RasterOp op) {
    switch (op) {
        case RasterOp::Copy: copyRows(target, dx, dy, w, h, source, CopyPixels{}); break;
        case RasterOp::And: copyRows(target, dx, dy, w, h, source, AndPixels{}); break;
        case RasterOp::Xor: copyRows(target, dx, dy, w, h, source, XorPixels{}); break;
    }
}

void drawSprite(Surface& target, int x, int y, int w, int h, const Surface& mask, const Surface& picture) {
    drawSpritePart(target, x, y, SpriteArea{0, 0, w, h}, mask, picture);
}

void drawSpritePart(Surface& target, int x, int y, const SpriteArea& part, const Surface& mask,
                    const Surface& picture) {
    const int dx = x + part.left, dy = y + part.top;
    // Mask and picture of one size clip to the same block, so both copies fit in one pass.
    const bool fused = mask.width == picture.width && mask.height == picture.height && &target != &mask &&
                       &target != &picture;
    if (!fused) {
        copyRows(target, dx, dy, part.width, part.height, mask, AndPixels{}, part.left, part.top);
        copyRows(target, dx, dy, part.width, part.height, picture, XorPixels{}, part.left, part.top);
        return;
    }
    const std::optional<Block> b = clip(target, dx, dy, part.width, part.height, mask, part.left, part.top);
    if (!b) return;
    for (int row = 0; row < b->h; ++row)
        spriteRow(&target.at(b->dx, b->dy + row), sourceRow(mask, *b, row), sourceRow(picture, *b, row), b->w);
}

namespace {

constexpr Pixel kWhite = 0xFFFFFF;

// Whether the sprite changes the pixel at (x, y) of its block.
bool inked(int x, int y, const Surface& mask, const Surface& picture) {
    const bool inMask = x < mask.width && y < mask.height;
    const bool inPicture = x < picture.width && y < picture.height;
    return (inMask && mask.at(x, y) != kWhite) || (inPicture && picture.at(x, y) != 0);
}

}  // namespace

SpriteArea findSpriteInk(const Surface& mask, const Surface& picture, int w, int h) {
    w = std::min(w, std::max(mask.width, picture.width));
    h = std::min(h, std::max(mask.height, picture.height));
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!inked(x, y, mask, picture)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    return SpriteArea{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace kol
