#pragma once
// The help drawn inside the game's own screen: a panel captioned "Kolmurska - Apua" with a
// close box, the help file's lines (headings in colour and underlined) and a scroll bar. It
// scrolls with its keys (kHelpKeys in platform/key_table.h) and the wheel, and closes with its
// key or a click on its close box.
#include <optional>
#include <vector>

#include "platform/screen/fonts.h"
#include "platform/overlay/help_file.h"
#include "platform/overlay/overlay_panel.h"

namespace kol {

constexpr Color kHelpHeadingInk{255, 215, 0};
constexpr int kHelpWheelLines = 3;

// Where the first shown line must be for a key, given the current first line, the number of
// lines and how many fit on a page; the same line when the key does not scroll.
int scrolledTop(int keyCode, int top, int lineCount, int linesPerPage);
// The same for a wheel turn of `steps` notches (positive = away from the player = up).
int wheeledTop(int steps, int top, int lineCount, int linesPerPage);

class HelpPages {
public:
    // Laid out on a screen of `screenWidth` x `screenHeight` pixels.
    HelpPages(Fonts& fonts, int screenWidth, int screenHeight, std::vector<HelpLine> lines);

    const PanelRect& frame() const { return frame_; }
    const PanelRect& closeBox() const { return closeBox_; }
    const PanelRect& scrollTrack() const { return track_; }
    int linesPerPage() const { return linesPerPage_; }
    int top() const { return top_; }
    // The scroll bar's thumb; none when every line fits.
    std::optional<PanelRect> thumb() const;

    // A key by the game's key code; true when it closes the help.
    bool key(int keyCode);
    void wheel(int steps);
    // A mouse button went down or up at a point of the screen; true when the release closes
    // the help (press and release both on the close box).
    void press(int x, int y);
    bool release(int x, int y);

    void draw(Surface& screen) const;

private:
    Fonts& fonts_;
    std::vector<HelpLine> lines_;
    PanelRect frame_;
    PanelRect text_;
    PanelRect track_;
    PanelRect closeBox_;
    int lineHeight_ = 1;
    int linesPerPage_ = 1;
    int top_ = 0;
    bool closeHeld_ = false;
};

}  // namespace kol
