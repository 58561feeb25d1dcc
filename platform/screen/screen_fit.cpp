#include "platform/screen/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kol {
namespace {

std::int64_t floorDiv(std::int64_t num, std::int64_t den) {
    const std::int64_t q = num / den;
    return (num % den != 0 && (num < 0) != (den < 0)) ? q - 1 : q;
}

// `numerator / denominator` rounded to the nearest whole number (halves up).
int roundedRatio(std::int64_t numerator, std::int64_t denominator) {
    return int(floorDiv(2 * numerator + denominator, 2 * denominator));
}

ScreenRect centred(Extent output, int width, int height) {
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

ScreenRect fitted(Extent logical, Extent output) {
    // Whichever side meets the output's edge first sets the scale.
    const std::int64_t acrossLimit = std::int64_t(output.width) * logical.height;
    const std::int64_t downLimit = std::int64_t(output.height) * logical.width;
    if (acrossLimit <= downLimit)
        return centred(output, output.width, roundedRatio(acrossLimit, logical.width));
    return centred(output, roundedRatio(downLimit, logical.height), output.height);
}

// Below one whole factor the picture would be cut off (the bar with it): it is fitted instead.
ScreenRect wholeFactor(Extent logical, Extent output) {
    const int factor = std::min(output.width / logical.width, output.height / logical.height);
    if (factor < 1) return fitted(logical, output);
    return centred(output, logical.width * factor, logical.height * factor);
}

// Along one axis: the logical coordinate under the centre of window point `pos`.
int axisToLogical(int pos, int windowLength, int outputLength, int rectStart, int rectLength, int logicalLength) {
    // The centre of the window point in the output, in units of 1 / (2 * windowLength) pixel.
    const std::int64_t centre = (2 * std::int64_t(pos) + 1) * outputLength;
    const std::int64_t fromRect = centre - 2 * std::int64_t(windowLength) * rectStart;
    return int(floorDiv(fromRect * logicalLength, 2 * std::int64_t(windowLength) * rectLength));
}

bool empty(Extent e) { return e.width <= 0 || e.height <= 0; }

}  // namespace

ScreenRect fitRect(Extent logical, Extent output, ScaleMode mode) {
    if (empty(logical) || empty(output)) return {};
    switch (mode) {
        case ScaleMode::Integer: return wholeFactor(logical, output);
        case ScaleMode::Stretch: return {0, 0, output.width, output.height};
        case ScaleMode::Fit: break;
    }
    return fitted(logical, output);
}

LogicalPoint windowToLogical(int x, int y, Extent logical, Extent output, Extent window, ScaleMode mode) {
    const ScreenRect rect = fitRect(logical, output, mode);
    if (empty(window) || rect.width <= 0 || rect.height <= 0) return {x, y, false};
    const int lx = axisToLogical(x, window.width, output.width, rect.x, rect.width, logical.width);
    const int ly = axisToLogical(y, window.height, output.height, rect.y, rect.height, logical.height);
    const bool inside = lx >= 0 && lx < logical.width && ly >= 0 && ly < logical.height;
    return {lx, ly, inside};
}

int logicalToOutput(int logicalPos, int logicalLength, int rectStart, int rectLength) {
    // The first output pixel whose centre lies at or past the block's start.
    const std::int64_t twice = 2 * std::int64_t(logicalPos) * rectLength - logicalLength;
    return rectStart + int(floorDiv(twice + 2 * std::int64_t(logicalLength) - 1, 2 * std::int64_t(logicalLength)));
}

Extent minimumWindowSize(Extent logical) { return {(logical.width + 1) / 2, (logical.height + 1) / 2}; }

int openingFactor(Extent logical, Extent area, double share) {
    if (empty(logical) || empty(area)) return 1;
    const int across = int(std::floor(share * area.width / logical.width));
    const int down = int(std::floor(share * area.height / logical.height));
    return std::max(1, std::min(across, down));
}

}  // namespace kol
