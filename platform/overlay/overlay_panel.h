#pragma once
// The look shared by the questions and the help that are drawn over the game's own screen: a
// dark blue panel in a black and white frame under a caption bar in the bottom bar's dark red,
// white Courier text, and buttons like the bar's verbs (white, red while held down).
#include <string>

#include "platform/screen/fonts.h"
#include "platform/screen/surface.h"
#include "platform/toolkit.h"

namespace kol {

struct PanelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    friend bool operator==(const PanelRect&, const PanelRect&) = default;
};

constexpr Color kPanelBody = kDarkBlue;
constexpr Color kPanelCaptionBar{128, 0, 0};
constexpr Color kPanelInk = kWhite;
constexpr Color kPanelHeldInk = kRed;
// The black outline and the white frame inside it.
constexpr int kPanelBorder = 2;
// Between the frame and what the panel holds.
constexpr int kPanelMargin = 12;

// The caption bar's height for the 12 pt font.
int captionBarHeight(Fonts& fonts);

// Fills a rectangle of the target, clipped at its edges.
void fillPanelRect(Surface& target, const PanelRect& rect, Color color);

// The frame, the caption bar with `caption` at its left and the body, filling `rect`.
void drawPanel(Surface& target, Fonts& fonts, const PanelRect& rect, const std::string& caption);

// A button: dark red with a white edge, its label centred, in red while held down.
void drawPanelButton(Surface& target, Fonts& fonts, const PanelRect& rect, const std::string& label, bool held);

}  // namespace kol
