#pragma once
// The shell's short notice ("Äänet pois"): a line of white text on a black box with a white
// rim in the top right corner of the picture, over everything the game draws.
#include <string>
#include <vector>

#include "platform/screen/fonts.h"
#include "platform/sdl/form_painter.h"
#include "platform/screen/surface.h"

namespace kol {

// Draws the box into the frame; the text too, unless `captionsApart` is given, where it is
// listed for drawing at the screen's own resolution.
void drawNotice(Surface& frame, Fonts& fonts, const std::string& text, std::vector<CaptionPlacement>* captionsApart);

}  // namespace kol
