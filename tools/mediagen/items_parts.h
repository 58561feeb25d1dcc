#pragma once
// Item icons (objects/). Each is drawn at the top-left corner of its file, inside its panel
// cell's size; the rest of the file stays transparent.
#include <cairo.h>

namespace mediagen::items {

// Icons made from paper and plastic, drawn in items_cards.cpp.
void drawPass(cairo_t* cr);        // someone else's backstage pass, a stranger's photo
void drawHeroPass(cairo_t* cr);    // the same pass with Vempu's photo in it
void drawPhotoStrip(cairo_t* cr);  // the photo booth's strip of Vempu
void drawCd(cairo_t* cr);

}  // namespace mediagen::items
