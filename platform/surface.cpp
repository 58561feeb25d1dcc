/*
 * Fills and blits pixel surfaces. copyRows clips a rectangle against both surfaces, then combines
 * each source pixel with the target pixel under it. drawSprite builds masked sprites from an And
 * pass followed by an Xor pass.
 */
#include "platform/surface.h"

#include <algorithm>

namespace kol {

void Surface::reset(int w, int h, Pixel fill) {
    // Negative sizes give an empty surface rather than a failed allocation.
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.assign(std::size_t(width) * std::size_t(height), fill);
}

namespace {

template <typename Combine>
void copyRows(Surface& target, int dx, int dy, int w, int h, const Surface& source, Combine combine) {
    int sx0 = 0, sy0 = 0;
    // A negative destination offset skips that many source columns and narrows the copy; for
    // example, dx = -3 with w = 10 copies source columns 3..9 to target columns 0..6.
    if (dx < 0) { sx0 = -dx; w += dx; dx = 0; }
    if (dy < 0) { sy0 = -dy; h += dy; dy = 0; }
    // The copy is clipped to both the target's and the source's remaining extent; nothing is
    // copied if either leaves no room.
    w = std::min({w, target.width - dx, source.width - sx0});
    h = std::min({h, target.height - dy, source.height - sy0});
    if (w <= 0 || h <= 0) return;
    for (int row = 0; row < h; ++row) {
        Pixel* out = &target.at(dx, dy + row);
        const Pixel* in = source.pixels.data() + std::size_t(sy0 + row) * std::size_t(source.width) + std::size_t(sx0);
        for (int i = 0; i < w; ++i) out[i] = combine(out[i], in[i]);
    }
}

}  // namespace

void rasterCopy(Surface& target, int dx, int dy, int w, int h, const Surface& source, RasterOp op) {
    switch (op) {
        case RasterOp::Copy: copyRows(target, dx, dy, w, h, source, [](Pixel, Pixel s) { return s; }); break;
        case RasterOp::And: copyRows(target, dx, dy, w, h, source, [](Pixel d, Pixel s) { return d & s; }); break;
        case RasterOp::Xor: copyRows(target, dx, dy, w, h, source, [](Pixel d, Pixel s) { return d ^ s; }); break;
    }
}

void drawSprite(Surface& target, int x, int y, int w, int h, const Surface& mask, const Surface& picture) {
    // The mask is Anded into the target first and the picture Xored in second; swapping the two
    // passes would change the result.
    rasterCopy(target, x, y, w, h, mask, RasterOp::And);
    rasterCopy(target, x, y, w, h, picture, RasterOp::Xor);
}

}  // namespace kol
