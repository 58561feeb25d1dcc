#pragma once
// Composes what a form shows into one frame: its persistent image, its background picture,
// its visible picture boxes, the video in its rectangle, its marks, then its shown labels
// (later ones in front).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen/fonts.h"
#include "platform/screen/screen_fit.h"
#include "platform/screen/surface.h"
#include "platform/toolkit.h"

namespace kol {

// A video control's current frame and where it goes in the form.
struct VideoLayer {
    const Surface* frame = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
};

// Fills a rectangle of the target, clipped at its edges.
void fillRect(Surface& target, int x, int y, int w, int h, Color color);

// A label's text as it is to be drawn, in the form's own pixels.
struct CaptionPlacement {
    int x = 0, y = 0;
    FontSize size = FontSize::Pt12;
    std::string text;
    Color color;
    friend bool operator==(const CaptionPlacement&, const CaptionPlacement&) = default;
};

// `frame` becomes the form's client size. With `captionsApart` the labels' texts are listed
// there, front ones last, for drawing at the screen's own resolution, and left out of the
// frame (an opaque label's background is still painted).
void paintForm(Form& form, const VideoLayer* video, Fonts& fonts, Surface& frame,
               std::vector<CaptionPlacement>* captionsApart = nullptr);

// Where a mark's name lies on its plate in a frame: centred over the outline, just above its
// top edge where the frame has room, else just inside under that edge, and always in the frame.
// Above the outline the name covers nothing of what is marked, a face least of all.
ScreenRect markNamePlate(const FormMark& mark, int textWidth, int textHeight, int frameWidth, int frameHeight);

// Changes in what a form shows that happen without Form::invalidate: labels' captions,
// colours, places and visibility, boxes shown or hidden or given another picture, marks.
std::uint64_t formLookSignature(Form& form);

}  // namespace kol
