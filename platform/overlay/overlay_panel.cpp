/*
 * Draws the panel look shared by the overlays. fillPanelRect is the one drawing primitive: it
 * clips each rectangle to the target and fills it row by row. drawOutline builds one-pixel frames
 * from four such fills. drawPanel layers a black outline, a white one a pixel inside it, then the
 * caption bar and the body within kPanelBorder. captionBarHeight gives the same bar height that
 * drawPanel fills, so callers can lay out below it.
 */
#include "platform/overlay/overlay_panel.h"

#include <algorithm>

namespace kol {
namespace {

constexpr int kCaptionPadding = 3;

// Top, bottom, left and right strips in that order, so the corners are filled twice; for a 10 x 5
// rect at (0, 0) the bottom strip is row 4 and the right strip column 9.
void drawOutline(Surface& target, const PanelRect& r, Color color) {
    fillPanelRect(target, {r.x, r.y, r.width, 1}, color);
    fillPanelRect(target, {r.x, r.y + r.height - 1, r.width, 1}, color);
    fillPanelRect(target, {r.x, r.y, 1, r.height}, color);
    fillPanelRect(target, {r.x + r.width - 1, r.y, 1, r.height}, color);
}

// A rect narrower or lower than 2 * by comes out with a negative size, which fillPanelRect then
// draws as nothing.
PanelRect inset(const PanelRect& r, int by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

}  // namespace

int captionBarHeight(Fonts& fonts) { return fonts.height(FontSize::Pt12) + 2 * kCaptionPadding; }

void fillPanelRect(Surface& target, const PanelRect& rect, Color color) {
    // Example: a rect at x = -5, 20 wide, on a 640-pixel target fills columns 0 to 14.
    const int left = std::max(rect.x, 0), right = std::min(rect.x + rect.width, target.width);
    const int top = std::max(rect.y, 0), bottom = std::min(rect.y + rect.height, target.height);
    const Pixel pixel = rgb(color.r, color.g, color.b);
    for (int y = top; y < bottom; ++y)
        std::fill_n(&target.at(0, y) + left, std::max(right - left, 0), pixel);
}

void drawPanel(Surface& target, Fonts& fonts, const PanelRect& rect, const std::string& caption) {
    drawOutline(target, rect, kBlack);
    drawOutline(target, inset(rect, 1), kWhite);
    const PanelRect inside = inset(rect, kPanelBorder);
    const int barHeight = captionBarHeight(fonts);
    fillPanelRect(target, {inside.x, inside.y, inside.width, barHeight}, kPanelCaptionBar);
    fillPanelRect(target, {inside.x, inside.y + barHeight, inside.width, inside.height - barHeight}, kPanelBody);
    // The caption sits half a margin in from the frame and kCaptionPadding down, the same padding
    // captionBarHeight adds above and below the text.
    fonts.drawCaption(target, inside.x + kPanelMargin / 2, inside.y + kCaptionPadding, FontSize::Pt12, caption, kPanelInk);
}

void drawPanelButton(Surface& target, Fonts& fonts, const PanelRect& rect, const std::string& label, bool held) {
    fillPanelRect(target, rect, kPanelCaptionBar);
    drawOutline(target, rect, kWhite);
    // Centred: a 40-pixel label on an 80-pixel button starts 20 pixels in; a label wider than the
    // button gets a negative offset.
    const int x = rect.x + (rect.width - fonts.width(FontSize::Pt12, label)) / 2;
    const int y = rect.y + (rect.height - fonts.height(FontSize::Pt12)) / 2;
    fonts.drawCaption(target, x, y, FontSize::Pt12, label, held ? kPanelHeldInk : kPanelInk);
}

}  // namespace kol
