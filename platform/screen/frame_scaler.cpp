/*
 * Draws a rectangle of output pixels from a logical frame. draw clips the region to the picture
 * and to the output; drawNearest or drawLinear then maps each output row and column back to the
 * frame. Source positions are measured from the picture's origin, never from the region's, so a
 * region drawn alone matches the same pixels of a full redraw. columns_ and weights_ are scratch
 * tables reused from call to call. outputArea works the other way, turning a changed logical
 * rectangle into the output rectangle to redraw.
 */
#include "platform/screen/frame_scaler.h"

#include <algorithm>
#include <cstring>

namespace kol {
namespace {

// Overlap of two rectangles; an all-zero rect when they don't overlap or only touch.
ScreenRect intersect(ScreenRect a, ScreenRect b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

// The logical coordinate under the centre of output pixel `pos`, as in windowToLogical.
int nearestSource(int pos, int start, int length, int logicalLength) {
    // The centre of output pixel p lies (2p+1)/(2*length) of the way across; this is scaled by
    // logicalLength and rounded down. With length 6 and logicalLength 3, pixels 0..5 map to
    // 0,0,1,1,2,2.
    return int((2 * std::int64_t(pos - start) + 1) * logicalLength / (2 * std::int64_t(length)));
}

// The linear filter's sample point for output pixel `pos`: the logical pixel at or left of
// it and the weight (0..256) of the next one.
struct Blend {
    int from;
    std::uint32_t weight;
};

Blend linearSource(int pos, int start, int length, int logicalLength) {
    // In 1/256 logical pixels, the centre of the output pixel less half a logical pixel.
    const std::int64_t at = ((2 * std::int64_t(pos - start) + 1) * logicalLength * 256) / (2 * std::int64_t(length)) - 128;
    // Centres left of the first pixel's centre clamp to pixel 0 with no blend.
    if (at <= 0) return {0, 0};
    const int from = int(at >> 8);
    // Likewise, centres past the last pixel's centre clamp to that pixel with weight 0, so
    // src[from + 1] is never read past the row.
    if (from >= logicalLength - 1) return {logicalLength - 1, 0};
    return {from, std::uint32_t(at & 255)};
}

// Blends two XRGB pixels, giving b the weight w/256. Red and blue share one multiply, because the
// 8-bit gap between them holds each product without carrying into the other. The X byte is
// dropped.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t rb = ((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8;
    const std::uint32_t g = ((a & 0x00ff00) * (256 - w) + (b & 0x00ff00) * w) >> 8;
    return (rb & 0xff00ff) | (g & 0x00ff00);
}

// Output pixels [first, first + count) of a row enlarged a whole `factor` times, from the
// source row; the same pixels as the column table gives, without looking each one up.
void enlargeRow(const Pixel* source, int first, int count, int factor, std::uint32_t* row) {
    // The first output pixel may fall in the middle of a block: first 5 with factor 3 starts in
    // source pixel 1, with one output pixel of it left.
    int from = first / factor;
    int left = factor - first % factor;  // output pixels still to come from `from`
    for (int done = 0; done < count; ++from) {
        const int n = std::min(left, count - done);
        std::fill_n(row + done, n, source[from]);
        done += n;
        left = factor;
    }
}

void enlargeRowTwice(const Pixel* source, int first, int count, std::uint32_t* row) {
    int done = 0;
    // An odd start begins on the second half of a source pixel. That pixel is written alone so the
    // loop can write whole pairs.
    if (first % 2 == 1) row[done++] = source[first / 2];
    const Pixel* from = source + (first + done) / 2;
    for (; done + 1 < count; done += 2, ++from) row[done] = row[done + 1] = *from;
    // An odd end leaves one pixel: the first half of the next pair.
    if (done < count) row[done] = *from;
}

}  // namespace

ScreenRect outputArea(ScreenRect area, Extent logical, ScreenRect picture, ScaleFilter filter) {
    if (filter == ScaleFilter::Linear) {
        const ScreenRect whole{0, 0, logical.width, logical.height};
        // Grown by one logical pixel on each side and clipped to the screen, because blended
        // output pixels near the area's edge also read its neighbours.
        area = intersect({area.x - 1, area.y - 1, area.width + 2, area.height + 2}, whole);
    }
    if (area.width <= 0 || area.height <= 0) return {};
    // Every edge goes through the same function, so two areas that share an edge meet at the same
    // output pixel.
    const int left = logicalToOutput(area.x, logical.width, picture.x, picture.width);
    const int right = logicalToOutput(area.x + area.width, logical.width, picture.x, picture.width);
    const int top = logicalToOutput(area.y, logical.height, picture.y, picture.height);
    const int bottom = logicalToOutput(area.y + area.height, logical.height, picture.y, picture.height);
    return {left, top, right - left, bottom - top};
}

void FrameScaler::draw(const Surface& frame, ScreenRect picture, ScaleFilter filter, OutputPixels out,
                       ScreenRect region) {
    region = intersect(intersect(region, picture), {0, 0, out.width, out.height});
    // Testing the width is enough: an empty intersection is the all-zero rect.
    if (region.width <= 0 || frame.empty()) return;
    if (filter == ScaleFilter::Linear) return drawLinear(frame, picture, out, region);
    drawNearest(frame, picture, out, region);
}

void FrameScaler::drawNearest(const Surface& frame, ScreenRect picture, OutputPixels out, ScreenRect region) {
    // A whole factor enlarges rows directly; any other scale looks each column up.
    const int factor = picture.width % frame.width == 0 ? picture.width / frame.width : 0;
    if (factor == 0) {
        columns_.resize(std::size_t(region.width));
        for (int i = 0; i < region.width; ++i)
            columns_[std::size_t(i)] = nearestSource(region.x + i, picture.x, picture.width, frame.width);
    }
    // Consecutive output rows that show the same source row copy the row just drawn instead of
    // building it again.
    int drawnFrom = -1;
    std::uint32_t* previous = nullptr;
    for (int y = region.y; y < region.y + region.height; ++y) {
        std::uint32_t* row = out.pixels + std::size_t(y) * std::size_t(out.pitch) + region.x;
        const int from = nearestSource(y, picture.y, picture.height, frame.height);
        if (from == drawnFrom) {
            std::memcpy(row, previous, std::size_t(region.width) * sizeof(std::uint32_t));
        } else {
            const Pixel* source = frame.pixels.data() + std::size_t(from) * std::size_t(frame.width);
            const int first = region.x - picture.x;
            if (factor == 1)
                std::memcpy(row, source + first, std::size_t(region.width) * sizeof(std::uint32_t));
            else if (factor == 2)
                enlargeRowTwice(source, first, region.width, row);
            else if (factor > 2)
                enlargeRow(source, first, region.width, factor, row);
            else
                for (int i = 0; i < region.width; ++i) row[i] = source[columns_[std::size_t(i)]];
        }
        drawnFrom = from;
        previous = row;
    }
}

void FrameScaler::drawLinear(const Surface& frame, ScreenRect picture, OutputPixels out, ScreenRect region) {
    columns_.resize(std::size_t(region.width));
    weights_.resize(std::size_t(region.width));
    for (int i = 0; i < region.width; ++i) {
        const Blend b = linearSource(region.x + i, picture.x, picture.width, frame.width);
        columns_[std::size_t(i)] = b.from;
        weights_[std::size_t(i)] = b.weight;
    }
    const auto rowAt = [&](int y) { return frame.pixels.data() + std::size_t(y) * std::size_t(frame.width); };
    const auto sample = [&](const Pixel* src, int i) {
        const int x = columns_[std::size_t(i)];
        const std::uint32_t w = weights_[std::size_t(i)];
        // A zero weight reads only src[x]. The last column always has weight 0, so it never reads
        // past the row.
        return w == 0 ? src[x] : mix(src[x], src[x + 1], w);
    };
    for (int y = region.y; y < region.y + region.height; ++y) {
        std::uint32_t* row = out.pixels + std::size_t(y) * std::size_t(out.pitch) + region.x;
        const Blend down = linearSource(y, picture.y, picture.height, frame.height);
        const Pixel* upper = rowAt(down.from);
        // With no vertical weight the lower row is the same row, so the frame's last row never
        // reads the row below it.
        const Pixel* lower = rowAt(down.weight == 0 ? down.from : down.from + 1);
        for (int i = 0; i < region.width; ++i) row[i] = mix(sample(upper, i), sample(lower, i), down.weight);
    }
}

}  // namespace kol
