#include "platform/sdl/form_painter.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace kol {
namespace {

Pixel toPixel(Color c) { return rgb(c.r, c.g, c.b); }

void paintBox(const PictureBox& box, Surface& frame) {
    fillRect(frame, box.x(), box.y(), box.width(), box.height(), box.backColor());
    if (!box.picture().empty())
        rasterCopy(frame, box.x(), box.y(), box.width(), box.height(), box.picture(), RasterOp::Copy);
}

void paintLabel(const Label& label, Fonts& fonts, Surface& frame, std::vector<CaptionPlacement>* captionsApart) {
    const int x = label.formX(), y = label.formY();
    if (!label.transparent()) fillRect(frame, x, y, label.width(), label.height(), label.backColor());
    if (!captionsApart) return fonts.drawCaption(frame, x, y, label.font(), label.caption(), label.color());
    if (!label.caption().empty()) captionsApart->push_back({x, y, label.font(), label.caption(), label.color()});
}

// Boost's hash_combine mixing step.
void mix(std::uint64_t& seed, std::uint64_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

std::uint64_t colorBits(Color c) { return (std::uint64_t(c.r) << 16) | (std::uint64_t(c.g) << 8) | c.b; }

void mixSurface(std::uint64_t& seed, const Surface& s) {
    mix(seed, reinterpret_cast<std::uintptr_t>(s.pixels.data()));
    mix(seed, (std::uint64_t(std::uint32_t(s.width)) << 32) | std::uint32_t(s.height));
}

}  // namespace

void fillRect(Surface& target, int x, int y, int w, int h, Color color) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + w, target.width), bottom = std::min(y + h, target.height);
    for (int row = top; row < bottom; ++row)
        std::fill_n(&target.at(left, row), std::max(right - left, 0), toPixel(color));
}

void paintForm(Form& form, const VideoLayer* video, Fonts& fonts, Surface& frame,
               std::vector<CaptionPlacement>* captionsApart) {
    const Surface& image = form.image();
    frame.width = image.width;
    frame.height = image.height;
    frame.pixels = image.pixels;
    const Surface& background = form.backgroundPicture();
    if (!background.empty()) rasterCopy(frame, 0, 0, background.width, background.height, background, RasterOp::Copy);
    for (const PictureBox* box : form.boxes())
        if (box->visible()) paintBox(*box, frame);
    if (video && video->frame && !video->frame->empty())
        rasterCopy(frame, video->x, video->y, video->width, video->height, *video->frame, RasterOp::Copy);
    if (captionsApart) captionsApart->clear();
    for (const Label* label : form.labels())
        if (label->showing()) paintLabel(*label, fonts, frame, captionsApart);
}

std::uint64_t formLookSignature(Form& form) {
    std::uint64_t seed = 0;
    mixSurface(seed, form.backgroundPicture());
    for (const PictureBox* box : form.boxes()) {
        mix(seed, reinterpret_cast<std::uintptr_t>(box));
        mix(seed, box->visible());
        mixSurface(seed, box->picture());
    }
    for (const Label* label : form.labels()) {
        mix(seed, reinterpret_cast<std::uintptr_t>(label));
        mix(seed, std::hash<std::string_view>{}(label->caption()));
        mix(seed, colorBits(label->color()));
        mix(seed, label->showing());
        mix(seed, (std::uint64_t(std::uint32_t(label->formX())) << 32) | std::uint32_t(label->formY()));
    }
    return seed;
}

}  // namespace kol
