/*
 * Paints a form into a frame in layers, each over the last: the form's image, its background
 * picture, visible picture boxes, the video frame, the marks' outlines, the marks' names on dark
 * plates, and then the showing labels. Texts go through Fonts straight into the frame. When a
 * captions vector is given, they are collected there instead, in drawing order, to be drawn apart
 * at a scaled size. markNamePlate places the plate that paintMarkName fills, and formLookSignature
 * folds the pictures, boxes, marks and labels into one hash.
 */
#include "platform/sdl/form_painter.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace kol {
namespace {

Pixel toPixel(Color c) { return rgb(c.r, c.g, c.b); }

void paintBox(const PictureBox& box, Surface& frame) {
    // The back colour fills the whole box first, because the copy stops at the picture's own size
    // and leaves the rest of the box as filled.
    fillRect(frame, box.x(), box.y(), box.width(), box.height(), box.backColor());
    if (!box.picture().empty())
        rasterCopy(frame, box.x(), box.y(), box.width(), box.height(), box.picture(), RasterOp::Copy);
}

void paintCaption(const CaptionPlacement& text, Fonts& fonts, Surface& frame,
                  std::vector<CaptionPlacement>* captionsApart) {
    // The text is either drawn into the frame now or kept for later; an empty text is not kept.
    if (!captionsApart) return fonts.drawCaption(frame, text.x, text.y, text.size, text.text, text.color);
    if (!text.text.empty()) captionsApart->push_back(text);
}

// An outline is the text in the outline's colour at the eight neighbouring pixels, under it.
void paintLabel(const Label& label, Fonts& fonts, Surface& frame, std::vector<CaptionPlacement>* captionsApart) {
    if (!label.transparent())
        fillRect(frame, label.formX(), label.formY(), label.width(), label.height(), label.backColor());
    // Lines start inside the padding on both sides, and a centred line is shifted by half of the
    // room left over.
    const int left = label.formX() + label.padding(), inner = label.width() - 2 * label.padding();
    const int lineHeight = fonts.height(label.font());
    int y = label.formY() + label.padding();
    for (const std::string& line : label.lines()) {
        const int x = label.centred() ? left + (inner - fonts.width(label.font(), line)) / 2 : left;
        // The eight shifted copies are painted or queued before the line itself, so the line lies
        // on top of them.
        if (const std::optional<Color>& ring = label.outline()) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) paintCaption({x + dx, y + dy, label.font(), line, *ring}, fonts, frame, captionsApart);
        }
        paintCaption({x, y, label.font(), line, label.color()}, fonts, frame, captionsApart);
        y += lineHeight;
    }
}

// `color` laid over the pixel with the given opacity out of 255.
Pixel blend(Pixel under, Color color, int opacity) {
    const auto channel = [&](int shift, int over) {
        const int below = int((under >> shift) & 255);
        // This is an integer interpolation per channel. With under 0, over 255 and opacity 90 the
        // result is 90; opacity 255 gives the colour exactly, and 0 leaves the pixel unchanged.
        return below + (over - below) * opacity / 255;
    };
    return rgb(channel(16, color.r), channel(8, color.g), channel(0, color.b));
}

// A one-pixel frame just inside the rectangle, its corners left out so that it looks rounded.
void blendFrame(Surface& frame, int x, int y, int w, int h, Color color, int opacity) {
    const auto put = [&](int px, int py) {
        // Pixels off the frame are skipped, so a mark at or past the frame's edge can still be
        // drawn.
        if (px >= 0 && py >= 0 && px < frame.width && py < frame.height)
            frame.at(px, py) = blend(frame.at(px, py), color, opacity);
    };
    // Both loops stop one short of each end, which leaves the four corners out. A rectangle two
    // pixels wide or less gets no top or bottom line.
    for (int px = x + 1; px < x + w - 1; ++px) {
        put(px, y);
        put(px, y + h - 1);
    }
    for (int py = y + 1; py < y + h - 1; ++py) {
        put(x, py);
        put(x + w - 1, py);
    }
}

// A soft light outline with a faint dark rim on either side, so that it reads on light and
// dark pictures alike: pale yellow round a thing, pale blue round a way out.
void paintOutline(const FormMark& mark, Surface& frame) {
    const Color outline = mark.style == MarkStyle::Exit ? Color{176, 224, 255} : Color{255, 255, 224};
    // Four frames are drawn, each one pixel further in, going from dark through light to dark.
    // Together they fill the four-pixel band that markNamePlate keeps clear of.
    blendFrame(frame, mark.x, mark.y, mark.width, mark.height, kBlack, 90);
    blendFrame(frame, mark.x + 1, mark.y + 1, mark.width - 2, mark.height - 2, outline, 200);
    blendFrame(frame, mark.x + 2, mark.y + 2, mark.width - 4, mark.height - 4, outline, 120);
    blendFrame(frame, mark.x + 3, mark.y + 3, mark.width - 6, mark.height - 6, kBlack, 60);
}

// The name at the top of its outline, white on the dark plate.
void paintMarkName(const FormMark& mark, Fonts& fonts, Surface& frame, std::vector<CaptionPlacement>* captionsApart) {
    if (mark.name.empty()) return;
    constexpr FontSize kSize = FontSize::Pt12;
    const ScreenRect plate =
        markNamePlate(mark, fonts.width(kSize, mark.name), fonts.height(kSize), frame.width, frame.height);
    fillRect(frame, plate.x, plate.y, plate.width, plate.height, kNamePlateColor);
    const CaptionPlacement text{plate.x + kNamePlatePadding, plate.y + kNamePlatePadding, kSize, mark.name, kWhite};
    if (captionsApart) captionsApart->push_back(text);
    else fonts.drawCaption(frame, text.x, text.y, text.size, text.text, text.color);
}

// Boost's hash_combine mixing step.
void mix(std::uint64_t& seed, std::uint64_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

std::uint64_t colorBits(Color c) { return (std::uint64_t(c.r) << 16) | (std::uint64_t(c.g) << 8) | c.b; }

void mixSurface(std::uint64_t& seed, const Surface& s) {
    // A surface is told apart by the address of its pixel buffer and by its size, not by its pixel
    // values.
    mix(seed, reinterpret_cast<std::uintptr_t>(s.pixels.data()));
    mix(seed, (std::uint64_t(std::uint32_t(s.width)) << 32) | std::uint32_t(s.height));
}

}  // namespace

ScreenRect markNamePlate(const FormMark& mark, int textWidth, int textHeight, int frameWidth, int frameHeight) {
    // Off the frame's edge, and past the outline's four soft lines when inside it.
    constexpr int kEdge = 2, kOutlineBand = 4;
    const int width = textWidth + 2 * kNamePlatePadding, height = textHeight + 2 * kNamePlatePadding;
    // The plate sits above the mark when that leaves kEdge pixels above it; otherwise it goes
    // inside the mark, below the outline band. With a plate 20 tall, a mark at y 50 gets its plate
    // at y 30, and one at y 10 gets it at y 14.
    const int above = mark.y - height;
    const int y = above >= kEdge ? above : mark.y + kOutlineBand;
    // The plate is centred on the mark, then kept kEdge pixels from the frame's sides. The
    // std::max keeps clamp's upper bound no lower than its lower bound when the frame is narrower
    // than the plate. A plate 100 wide over a mark at x 600 that is 40 wide, in a 640-wide frame,
    // is centred at 570 and pulled back to 538.
    return {std::clamp(mark.x + (mark.width - width) / 2, kEdge, std::max(kEdge, frameWidth - width - kEdge)),
            std::clamp(y, kEdge, std::max(kEdge, frameHeight - height - kEdge)), width, height};
}

void fillRect(Surface& target, int x, int y, int w, int h, Color color) {
    fillRect(target, x, y, w, h, toPixel(color));
}

void paintForm(Form& form, const VideoLayer* video, Fonts& fonts, Surface& frame,
               std::vector<CaptionPlacement>* captionsApart) {
    const Surface& image = form.image();
    // The frame takes the form's image whole, size and pixels, so nothing of its previous contents
    // survives.
    frame.width = image.width;
    frame.height = image.height;
    frame.pixels = image.pixels;
    const Surface& background = form.backgroundPicture();
    if (!background.empty()) rasterCopy(frame, 0, 0, background.width, background.height, background, RasterOp::Copy);
    for (const PictureBox* box : form.boxes())
        if (box->visible()) paintBox(*box, frame);
    // The video goes over the boxes and under the marks and labels.
    if (video && video->frame && !video->frame->empty())
        rasterCopy(frame, video->x, video->y, video->width, video->height, *video->frame, RasterOp::Copy);
    // The vector is emptied here so that it holds only this frame's texts, with names before
    // labels.
    if (captionsApart) captionsApart->clear();
    // Every outline before any name, so that no outline crosses a name.
    for (const FormMark& mark : form.marks()) paintOutline(mark, frame);
    for (const FormMark& mark : form.marks()) paintMarkName(mark, fonts, frame, captionsApart);
    for (const Label* label : form.labels())
        if (label->showing()) paintLabel(*label, fonts, frame, captionsApart);
}

std::uint64_t formLookSignature(Form& form) {
    std::uint64_t seed = 0;
    mixSurface(seed, form.backgroundPicture());
    for (const PictureBox* box : form.boxes()) {
        // Boxes and labels are hashed by address as well as by state, so putting in a different
        // object with the same look still changes the signature.
        mix(seed, reinterpret_cast<std::uintptr_t>(box));
        mix(seed, box->visible());
        mixSurface(seed, box->picture());
    }
    for (const FormMark& mark : form.marks()) {
        mix(seed, (std::uint64_t(std::uint32_t(mark.x)) << 32) | std::uint32_t(mark.y));
        mix(seed, (std::uint64_t(std::uint32_t(mark.width)) << 32) | std::uint32_t(mark.height));
        mix(seed, std::hash<std::string_view>{}(mark.name));
        mix(seed, std::uint64_t(mark.style));
    }
    for (const Label* label : form.labels()) {
        mix(seed, reinterpret_cast<std::uintptr_t>(label));
        mix(seed, std::hash<std::string_view>{}(label->caption()));
        mix(seed, colorBits(label->color()));
        mix(seed, label->showing());
        mix(seed, std::uint64_t(label->padding()));
        // The wrap width is shifted up one bit, with the centred flag in the lowest bit.
        mix(seed, (std::uint64_t(std::uint32_t(label->wrapWidth())) << 1) | label->centred());
        // Bit 24 marks that an outline is set, so a black outline, whose colour bits are 0,
        // differs from no outline.
        mix(seed, label->outline() ? colorBits(*label->outline()) | (1ull << 24) : 0);
        mix(seed, (std::uint64_t(std::uint32_t(label->formX())) << 32) | std::uint32_t(label->formY()));
    }
    return seed;
}

}  // namespace kol
