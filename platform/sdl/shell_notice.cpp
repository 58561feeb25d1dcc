/*
 * Draws the notice box right-aligned a margin below the top, and either the text itself or a
 * caption entry for the caller to draw later.
 */
#include "platform/sdl/shell_notice.h"

#include <algorithm>

namespace kol {
namespace {

constexpr int kMargin = 8;   // from the picture's edges
constexpr int kPadding = 6;  // around the text
constexpr FontSize kFont = FontSize::Pt12;

}  // namespace

void drawNotice(Surface& frame, Fonts& fonts, const std::string& text, std::vector<CaptionPlacement>* captionsApart) {
    if (text.empty() || frame.empty()) return;
    const int width = fonts.width(kFont, text) + 2 * kPadding;
    const int height = fonts.height(kFont) + 2 * kPadding;
    // A notice wider than the frame is pinned to the left edge and runs off the right.
    const int x = std::max(frame.width - kMargin - width, 0);
    const int y = kMargin;
    fillRect(frame, x, y, width, height, kWhite);
    // The white fill shows only as a one-pixel rim once this black box covers the rest.
    fillRect(frame, x + 1, y + 1, width - 2, height - 2, kBlack);
    if (captionsApart) captionsApart->push_back({x + kPadding, y + kPadding, kFont, text, kWhite});
    else fonts.drawCaption(frame, x + kPadding, y + kPadding, kFont, text, kWhite);
}

}  // namespace kol
