/*
 * Lays out and draws a message box inside the game's own screen, and turns keys and mouse presses
 * into its answers. The constructor tries each spacing in turn through layOut, which wraps the
 * text with wrapText and sizes the frame and buttons. It then centres the frame and places the
 * text, the sign and the buttons inside it. After that the layout stays fixed: press and release
 * only track which button is held, and draw reads the stored rectangles and lines.
 */
#include "platform/overlay/dialog_box.h"

#include <algorithm>
#include <utility>

#include "platform/key_table.h"
#include "platform/utf8.h"

namespace kol {
namespace {

constexpr int kMinBoxWidth = 240;
constexpr int kMaxBoxWidth = 560;
// Kept free around a box on a screen too small for it.
constexpr int kScreenMargin = 8;
constexpr int kMinButtonWidth = 80;
constexpr int kButtonPadding = 8;
constexpr int kButtonGap = 16;
constexpr int kSignSize = 24;

// How a box is spaced, tried in this order until the box fits the screen.
struct Spacing {
    FontSize textSize;
    int margin;        // inside the box
    int screenMargin;  // around it
};
constexpr Spacing kSpacings[] = {
    {FontSize::Pt12, kPanelMargin, kScreenMargin},
    {FontSize::Pt975, kPanelMargin, kScreenMargin},
    {FontSize::Pt975, kPanelMargin / 2, 0},
};

// The longest start of `word` (at least one character) no wider than `maxWidth`, in bytes.
std::size_t fittingPart(Fonts& fonts, FontSize size, const std::string& word, int maxWidth) {
    std::size_t count = codePointCount(word);
    while (count > 1 && fonts.width(size, word.substr(0, bytesOfCodePoints(word, count))) > maxWidth) --count;
    // The floor of one character keeps wrapParagraph moving even when a single character is wider
    // than the line.
    return bytesOfCodePoints(word, std::max<std::size_t>(count, 1));
}

void wrapParagraph(Fonts& fonts, FontSize size, const std::string& paragraph, int maxWidth,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t start = 0;
    // The `<=` lets the text after the last space, or a paragraph with no space, be taken as a
    // word; find then gives npos and start passes the end.
    while (start <= paragraph.size()) {
        const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        std::string word = paragraph.substr(start, end - start);
        start = end + 1;
        // Runs of spaces, and spaces at either end, give empty words, so they collapse to one
        // space.
        if (word.empty()) continue;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (fonts.width(size, joined) <= maxWidth) {
            line = joined;
            continue;
        }
        // A word that does not fit ends the current line. A word wider than a whole line is then
        // cut into fitting pieces, each on its own line, and its rest starts the next line.
        if (!line.empty()) lines.push_back(line);
        while (fonts.width(size, word) > maxWidth) {
            const std::size_t cut = fittingPart(fonts, size, word, maxWidth);
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        line = word;
    }
    // Always pushed, so an empty paragraph still gives one blank line.
    lines.push_back(line);
}

void drawInformationSign(Surface& screen, Fonts& fonts, const PanelRect& sign) {
    // A white disc with a dark blue "i".
    const int r = sign.width / 2, cx = sign.x + r, cy = sign.y + r;
    for (int dy = -r; dy < r; ++dy) {
        int half = 0;
        while ((half + 1) * (half + 1) + (dy + 1) * dy < r * r) ++half;
        fillPanelRect(screen, {cx - half, cy + dy, 2 * half, 1}, kWhite);
    }
    // The "i" is centred on the disc by the font's width and height.
    const int x = cx - fonts.width(FontSize::Pt12, "i") / 2, y = cy - fonts.height(FontSize::Pt12) / 2;
    fonts.drawCaption(screen, x, y, FontSize::Pt12, "i", kPanelBody);
}

}  // namespace

std::string withPlainLineBreaks(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            plain += c;
            continue;
        }
        plain += '\n';
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A CR LF or LF CR pair counts as one break, but two alike are two: "a\r\n\r\nb" gives
        // "a\n\nb", and "a\n\nb" keeps both.
        if ((next == '\r' || next == '\n') && next != c) ++i;
    }
    return plain;
}

std::vector<std::string> wrapText(Fonts& fonts, FontSize size, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // With no '\n' left, substr takes the rest. A trailing '\n' therefore leaves a final empty
        // paragraph, and so a blank last line.
        wrapParagraph(fonts, size, text.substr(start, end == std::string::npos ? end : end - start), maxWidth, lines);
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

DialogBox::DialogBox(Fonts& fonts, int screenWidth, int screenHeight, std::string caption, const std::string& text,
                     MsgButtons buttons, bool informationSign)
    : fonts_(fonts), caption_(std::move(caption)) {
    // There is always at least one button, so buttons_[0], front() and back() are valid.
    if (buttons == MsgButtons::YesNo) buttons_ = {{"Kyllä", MsgAnswer::Yes, {}}, {"Ei", MsgAnswer::No, {}}};
    else buttons_ = {{"OK", MsgAnswer::Ok, {}}};
    if (informationSign) sign_ = PanelRect{0, 0, kSignSize, kSignSize};

    // The smaller font, then narrower margins, only when the text would not fit otherwise.
    const std::string plain = withPlainLineBreaks(text);
    for (const Spacing& spacing : kSpacings) {
        // Set before layOut, which reads margin_. If no spacing fits, the loop ends with the last
        // spacing's layout kept.
        margin_ = spacing.margin;
        if (layOut(screenWidth, spacing.textSize, plain, spacing.screenMargin) <= screenHeight - 2 * spacing.screenMargin)
            break;
    }

    // Clamped at zero, so a box wider or taller than the screen starts at its top or left edge.
    frame_.x = std::max((screenWidth - frame_.width) / 2, 0);
    frame_.y = std::max((screenHeight - frame_.height) / 2, 0);
    const int left = frame_.x + kPanelBorder + margin_;
    const int top = frame_.y + kPanelBorder + captionBarHeight(fonts_) + margin_;
    const int textHeight = int(lines_.size()) * fonts_.height(textSize_);
    textX_ = left;
    textY_ = top;
    if (sign_) {
        *sign_ = {left, top, kSignSize, kSignSize};
        textX_ += kSignSize + margin_;
        // Text shorter than the sign is centred against it: one 16-pixel line beside the 24-pixel
        // sign moves down 4 pixels.
        textY_ += std::max((kSignSize - textHeight) / 2, 0);
    }

    // layOut gave every button the same size.
    const int buttonWidth = buttons_[0].rect.width, buttonHeight = buttons_[0].rect.height;
    const int rowWidth = buttonCount() * buttonWidth + (buttonCount() - 1) * kButtonGap;
    int x = frame_.x + (frame_.width - rowWidth) / 2;
    const int y = frame_.y + frame_.height - kPanelBorder - margin_ - buttonHeight;
    for (Button& b : buttons_) {
        b.rect.x = x;
        b.rect.y = y;
        x += buttonWidth + kButtonGap;
    }
}

// Wraps the text and sizes the box and its buttons for one font and margin; returns the box's
// height.
int DialogBox::layOut(int screenWidth, FontSize size, const std::string& text, int screenMargin) {
    // Border and inner margin, on both sides.
    const int chrome = 2 * (kPanelBorder + margin_);
    const int signSpace = sign_ ? kSignSize + margin_ : 0;
    const int maxWidth = std::min(kMaxBoxWidth, screenWidth - 2 * screenMargin);
    textSize_ = size;
    lines_ = wrapText(fonts_, size, text, maxWidth - chrome - signSpace);

    int textWidth = 0;
    for (const std::string& line : lines_) textWidth = std::max(textWidth, fonts_.width(size, line));
    int buttonWidth = kMinButtonWidth;
    // Every button takes the widest label's width plus padding, and is never narrower than
    // kMinButtonWidth.
    for (const Button& b : buttons_) buttonWidth = std::max(buttonWidth, fonts_.width(FontSize::Pt12, b.label) + 2 * kButtonPadding);
    const int buttonHeight = fonts_.height(FontSize::Pt12) + kButtonPadding;
    for (Button& b : buttons_) b.rect = {0, 0, buttonWidth, buttonHeight};
    const int rowWidth = buttonCount() * buttonWidth + (buttonCount() - 1) * kButtonGap;
    const int captionWidth = fonts_.width(FontSize::Pt12, caption_) + kPanelMargin;

    // The widest of text with sign, button row and caption decides, never less than kMinBoxWidth;
    // the next line then caps it at the screen's width.
    frame_.width = std::max({signSpace + textWidth + chrome, rowWidth + chrome, captionWidth + chrome, kMinBoxWidth});
    frame_.width = std::min(frame_.width, screenWidth);
    const int textHeight = int(lines_.size()) * fonts_.height(size);
    // Three margins: above the text, between the text and the buttons, and below the buttons.
    frame_.height = 2 * kPanelBorder + captionBarHeight(fonts_) + 3 * margin_ +
                    std::max(textHeight, sign_ ? kSignSize : 0) + buttonHeight;
    return frame_.height;
}

std::optional<MsgAnswer> DialogBox::key(int keyCode) const {
    // Shift is passed as 0, and the question's rows answer whatever is held. In an OK box, Accept
    // and Dismiss both give OK, its only button.
    const std::optional<KeyCommand> command = commandForCode(kQuestionKeys, keyCode, 0);
    if (command == KeyCommand::Accept) return buttons_.front().answer;
    if (command == KeyCommand::Dismiss) return buttons_.back().answer;
    return std::nullopt;
}

std::optional<int> DialogBox::buttonAt(int x, int y) const {
    for (int i = 0; i < buttonCount(); ++i)
        if (button(i).contains(x, y)) return i;
    return std::nullopt;
}

void DialogBox::press(int x, int y) { held_ = buttonAt(x, y); }

std::optional<MsgAnswer> DialogBox::release(int x, int y) {
    // The press is dropped on every release, so a release with no press, or one off the pressed
    // button, answers nothing.
    const std::optional<int> pressed = std::exchange(held_, std::nullopt);
    if (!pressed || buttonAt(x, y) != pressed) return std::nullopt;
    return buttons_[std::size_t(*pressed)].answer;
}

void DialogBox::draw(Surface& screen) const {
    drawPanel(screen, fonts_, frame_, caption_);
    if (sign_) drawInformationSign(screen, fonts_, *sign_);
    const int lineHeight = fonts_.height(textSize_);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        fonts_.drawCaption(screen, textX_, textY_ + int(i) * lineHeight, textSize_, lines_[i], kPanelInk);
    // The held button is drawn pressed.
    for (int i = 0; i < buttonCount(); ++i) drawPanelButton(screen, fonts_, button(i), buttonLabel(i), held_ == i);
}

}  // namespace kol
