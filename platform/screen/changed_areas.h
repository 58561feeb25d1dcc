#pragma once
// Where one frame differs from the one before it, as a few rectangles that cover every
// changed pixel: a figure that moves its arm changes a small part of the screen, and only
// that part need reach the display again.
#include <vector>

#include "platform/screen/screen_fit.h"
#include "platform/screen/surface.h"

namespace kol {

// Rectangles (in the frames' pixels) that together cover every pixel where `after` differs
// from `before`; empty when nothing changed; the whole frame when the sizes differ. The
// pixels are compared in square tiles of `tile` pixels, and touching changed tiles of a row
// of tiles are joined, as are equal runs of tiles in consecutive rows.
std::vector<ScreenRect> changedAreas(const Surface& before, const Surface& after, int tile = 32);

// Copies one area of `from` into the same place of `to` (frames of one size).
void copyArea(const Surface& from, ScreenRect area, Surface& to);

}  // namespace kol
