#pragma once
// Composes what a form shows into one frame: its persistent image, its background picture,
// its visible picture boxes, the video in its rectangle, then its shown labels (later ones in
// front).
#include <cstdint>

#include "platform/fonts.h"
#include "platform/surface.h"
#include "platform/toolkit.h"

namespace kol {

// A video control's current frame and where it goes in the form.
struct VideoLayer {
    const Surface* frame = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
};

// Fills a rectangle of the target, clipped at its edges.
void fillRect(Surface& target, int x, int y, int w, int h, Color color);

// `frame` becomes the form's client size.
void paintForm(Form& form, const VideoLayer* video, Fonts& fonts, Surface& frame);

// Changes in what a form shows that happen without Form::invalidate: labels' captions,
// colours, places and visibility, boxes shown or hidden or given another picture.
std::uint64_t formLookSignature(Form& form);

}  // namespace kol
