#pragma once
// Writing a sprite that exists in two facings: drawn once facing right, mirrored about a
// vertical axis for the left-facing file.
#include <functional>
#include <string>

#include "tools/mediagen/draw.h"
#include "tools/mediagen/media_out.h"

namespace mediagen {

using Drawing = std::function<void(cairo_t*)>;

// Draws into a fresh transparent width x height canvas and writes it with its mask.
void writeDrawnSprite(const Out& out, const kol::media::Sprite& sprite, int width, int height, const Drawing& draw);

// Writes the right-facing sprite as drawn and the left-facing one mirrored about x = axisX,
// both width x height.
void writeBothFacings(const Out& out, const kol::media::Facings& sprite, int width, int height, double axisX,
                      const Drawing& draw);

}  // namespace mediagen
