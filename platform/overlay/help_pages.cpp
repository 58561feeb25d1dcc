/*
 * Shows the help lines in a scrollable panel with a close box and a scroll bar. The constructor
 * fixes the frame and the rectangles for text, track and close box once. The only state the keys
 * and the wheel change is top_, the first line shown, and always through scrolledTop or
 * wheeledTop, which keep it clamped. draw paints a page of lines from top_ and derives the thumb
 * from top_ on each call.
 */
#include "platform/overlay/help_pages.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/key_table.h"

namespace kol {
namespace {

constexpr int kColumns = 72;
constexpr int kScreenMargin = 8;
constexpr int kScrollBarWidth = 8;
constexpr int kMinThumbHeight = 8;
constexpr Color kTrackColor{40, 40, 160};
constexpr Color kThumbColor{200, 200, 200};

int clampTop(int top, int lineCount, int linesPerPage) {
    // Top stays between 0 and the first line of the last full page: 100 lines at 30 a page give 0
    // to 70, and no more lines than a page give only 0.
    return std::clamp(top, 0, std::max(lineCount - linesPerPage, 0));
}

std::optional<KeyCommand> helpCommand(int keyCode) { return commandForCode(kHelpKeys, keyCode, 0); }

int movedTop(KeyCommand command, int top, int lineCount, int linesPerPage) {
    switch (command) {
        case KeyCommand::LineUp: return top - 1;
        case KeyCommand::LineDown: return top + 1;
        case KeyCommand::PageUp: return top - linesPerPage;
        case KeyCommand::PageDown: return top + linesPerPage;
        case KeyCommand::ToTop: return 0;
        // lineCount lies beyond any valid top; clampTop brings it back to the last full page.
        case KeyCommand::ToBottom: return lineCount;
        default: return top;
    }
}

}  // namespace

int scrolledTop(int keyCode, int top, int lineCount, int linesPerPage) {
    // Keys that are not the help's still pass through clampTop.
    if (const auto command = helpCommand(keyCode)) top = movedTop(*command, top, lineCount, linesPerPage);
    return clampTop(top, lineCount, linesPerPage);
}

int wheeledTop(int steps, int top, int lineCount, int linesPerPage) {
    // Positive steps move toward the start, kHelpWheelLines lines each.
    return clampTop(top - steps * kHelpWheelLines, lineCount, linesPerPage);
}

HelpPages::HelpPages(Fonts& fonts, int screenWidth, int screenHeight, std::vector<HelpLine> lines)
    : fonts_(fonts), lines_(std::move(lines)), lineHeight_(std::max(fonts.height(FontSize::Pt12), 1)) {
    const int columnsWidth = fonts_.width(FontSize::Pt12, std::string(kColumns, 'M'));
    // Room for kColumns wide 'M's. The three margins are left of the text, between the text and
    // the bar, and right of the bar.
    const int wanted = columnsWidth + 2 * kPanelBorder + 3 * kPanelMargin + kScrollBarWidth;
    frame_.width = std::min(wanted, screenWidth - 2 * kScreenMargin);
    frame_.height = screenHeight - 2 * kScreenMargin;
    frame_.x = (screenWidth - frame_.width) / 2;
    frame_.y = kScreenMargin;

    const int barHeight = captionBarHeight(fonts_);
    const int innerX = frame_.x + kPanelBorder, innerY = frame_.y + kPanelBorder;
    const int innerRight = frame_.x + frame_.width - kPanelBorder;
    const int bodyTop = innerY + barHeight + kPanelMargin;
    const int bodyHeight = std::max(frame_.y + frame_.height - kPanelBorder - kPanelMargin - bodyTop, 0);
    // At least one line a page, however short the screen.
    linesPerPage_ = std::max(bodyHeight / lineHeight_, 1);
    track_ = {innerRight - kPanelMargin - kScrollBarWidth, bodyTop, kScrollBarWidth, bodyHeight};
    text_ = {innerX + kPanelMargin, bodyTop, std::max(track_.x - kPanelMargin - innerX - kPanelMargin, 0), bodyHeight};
    const int closeSize = barHeight - 6;
    // Square, 6 pixels shorter than the caption bar and 3 pixels in from the inner top-right
    // corner.
    closeBox_ = {innerRight - 3 - closeSize, innerY + 3, closeSize, closeSize};
}

std::optional<PanelRect> HelpPages::thumb() const {
    const int count = int(lines_.size());
    // No thumb when everything fits, which also keeps count - linesPerPage_ below from being zero.
    if (count <= linesPerPage_) return std::nullopt;
    const int height = std::max(track_.height * linesPerPage_ / count, kMinThumbHeight);
    const int travel = track_.height - height;
    // The thumb takes the track's share that a page is of all lines, at least kMinThumbHeight, and
    // sits at the same share of its travel as top_ is of the last top. With a 300-pixel track, 30
    // lines a page, 100 lines and top_ 35, that gives height 90 and offset 210 × 35 / 70 = 105.
    return PanelRect{track_.x, track_.y + travel * top_ / (count - linesPerPage_), track_.width, height};
}

bool HelpPages::key(int keyCode) {
    // Esc closes without moving top_.
    if (helpCommand(keyCode) == KeyCommand::CloseHelp) return true;
    top_ = scrolledTop(keyCode, top_, int(lines_.size()), linesPerPage_);
    return false;
}

void HelpPages::wheel(int steps) { top_ = wheeledTop(steps, top_, int(lines_.size()), linesPerPage_); }

void HelpPages::press(int x, int y) { closeHeld_ = closeBox_.contains(x, y); }

// Closes only when both press and release are on the box; every release drops the held state.
bool HelpPages::release(int x, int y) { return std::exchange(closeHeld_, false) && closeBox_.contains(x, y); }

void HelpPages::draw(Surface& screen) const {
    drawPanel(screen, fonts_, frame_, "Kolmurska - Apua");
    drawPanelButton(screen, fonts_, closeBox_, "X", closeHeld_);

    // Drawn on a page of the text's size first, so that a line too long for it is cut there.
    Surface page(text_.width, text_.height, rgb(kPanelBody.r, kPanelBody.g, kPanelBody.b));
    // At most one page, starting from top_.
    const int last = std::min(top_ + linesPerPage_, int(lines_.size()));
    for (int i = top_; i < last; ++i) {
        const HelpLine& line = lines_[std::size_t(i)];
        const int y = (i - top_) * lineHeight_;
        const Color ink = line.isHeading ? kHelpHeadingInk : kPanelInk;
        fonts_.drawCaption(page, 0, y, FontSize::Pt12, line.text, ink);
        // A 1-pixel underline 2 pixels above the next line's top, as wide as the heading's text.
        if (line.isHeading) fillPanelRect(page, {0, y + lineHeight_ - 2, fonts_.width(FontSize::Pt12, line.text), 1}, ink);
    }
    // Only the page's own rectangle reaches the screen, so text drawn past its edge is left out.
    rasterCopy(screen, text_.x, text_.y, text_.width, text_.height, page, RasterOp::Copy);

    fillPanelRect(screen, track_, kTrackColor);
    if (const auto bar = thumb()) fillPanelRect(screen, *bar, kThumbColor);
}

}  // namespace kol
