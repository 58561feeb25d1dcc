#pragma once
// Enlarges (or shrinks) the logical screen into an output picture, one output rectangle at a
// time, so that only what changed need be drawn again. Every output pixel takes the logical
// pixel under its centre (the same rule the mouse uses, so what shows under the pointer is
// what a click hits), or with the linear filter a blend of the four around that centre; a
// rectangle drawn alone comes out exactly as it does inside a whole frame.
#include <cstdint>
#include <vector>

#include "platform/screen/screen_fit.h"
#include "platform/shell/shell_settings.h"
#include "platform/screen/surface.h"

namespace kol {

// Pixels to draw into: 0x00RRGGBB words, `pitch` words from one row to the next.
struct OutputPixels {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

class FrameScaler {
public:
    // Draws the part `region` (output pixels) of `frame` shown at `picture` of the output;
    // the region is clipped to the picture and to the output.
    void draw(const Surface& frame, ScreenRect picture, ScaleFilter filter, OutputPixels out, ScreenRect region);

private:
    void drawNearest(const Surface& frame, ScreenRect picture, OutputPixels out, ScreenRect region);
    void drawLinear(const Surface& frame, ScreenRect picture, OutputPixels out, ScreenRect region);

    std::vector<int> columns_;            // the logical column of each output column drawn
    std::vector<std::uint32_t> weights_;  // the linear filter's right-hand weight per column (0..256)
};

// The output pixels that show logical pixels [area) of a screen shown at `picture`; with
// the linear filter one logical pixel more on every side, as it blends neighbours in.
ScreenRect outputArea(ScreenRect area, Extent logical, ScreenRect picture, ScaleFilter filter);

}  // namespace kol
