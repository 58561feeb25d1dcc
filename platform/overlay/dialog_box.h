#pragma once
// A question or a notice drawn inside the game's own screen: a panel captioned with the
// application's title, the text wrapped to fit (with the information sign when asked for) and
// the buttons "Kyllä" and "Ei", or "OK", side by side at the bottom, the whole centred on the
// screen. Return answers the first button, Esc answers "Ei" (or "OK"); a button answers when
// the press and the release of a mouse button are both on it.
#include <optional>
#include <string>
#include <vector>

#include "platform/screen/fonts.h"
#include "platform/overlay/overlay_panel.h"
#include "platform/platform.h"

namespace kol {

// Every line break the game writes (CR LF, LF CR or a lone CR or LF) becomes one '\n'.
std::string withPlainLineBreaks(const std::string& text);

// Breaks text into lines no wider than `maxWidth` pixels: at each '\n', then at spaces; a word
// wider than a line is cut.
std::vector<std::string> wrapText(Fonts& fonts, FontSize size, const std::string& text, int maxWidth);

class DialogBox {
public:
    // Laid out on a screen of `screenWidth` x `screenHeight` pixels.
    DialogBox(Fonts& fonts, int screenWidth, int screenHeight, std::string caption, const std::string& text,
              MsgButtons buttons, bool informationSign);

    const PanelRect& frame() const { return frame_; }
    const std::vector<std::string>& lines() const { return lines_; }
    FontSize textSize() const { return textSize_; }
    // Where the first text line starts; the others follow one font height apart.
    int textX() const { return textX_; }
    int textY() const { return textY_; }
    std::optional<PanelRect> sign() const { return sign_; }
    int buttonCount() const { return int(buttons_.size()); }
    const PanelRect& button(int i) const { return buttons_[std::size_t(i)].rect; }
    const std::string& buttonLabel(int i) const { return buttons_[std::size_t(i)].label; }

    // A key by the game's key code; an answer for the question's keys (kQuestionKeys).
    std::optional<MsgAnswer> key(int keyCode) const;
    // A mouse button went down or up at a point of the screen.
    void press(int x, int y);
    std::optional<MsgAnswer> release(int x, int y);
    // The button held down now, if any.
    std::optional<int> held() const { return held_; }

    void draw(Surface& screen) const;

private:
    struct Button {
        std::string label;
        MsgAnswer answer;
        PanelRect rect;
    };
    std::optional<int> buttonAt(int x, int y) const;
    int layOut(int screenWidth, FontSize size, const std::string& text, int screenMargin);

    Fonts& fonts_;
    std::string caption_;
    std::vector<Button> buttons_;
    std::vector<std::string> lines_;
    FontSize textSize_ = FontSize::Pt12;
    int margin_ = kPanelMargin;
    PanelRect frame_;
    std::optional<PanelRect> sign_;
    int textX_ = 0, textY_ = 0;
    std::optional<int> held_;
};

}  // namespace kol
