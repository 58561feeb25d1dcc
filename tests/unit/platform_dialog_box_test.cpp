// The questions and notices drawn inside the game's screen: their layout for one and two
// buttons and long texts, the answers of keys and clicks, and what they draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/overlay/dialog_box.h"

namespace kol {
namespace {

constexpr int kScreenWidth = 794, kScreenHeight = 572;
const std::string kScreenSizeMessage =
    "Sinulla on käytössä pienempi resoluutio kuin 800*600. Et voi pelata ennenkuin muutat resoluution 800*600:ksi\r\n"
    "Klikkaa oikeaa hiiren nappia työpöydälläsi ja valitse ominaisuudet(properties) ja valitse asetukset(settings) "
    "sitten säädät resolution oikeaksi.";

// True when inner lies wholly within outer, edges included; the far edges are compared as x +
// width, so a rectangle that ends exactly on outer's right or bottom edge still counts as inside.
bool inside(const PanelRect& outer, const PanelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Splits on any run of whitespace by stream extraction, so two texts compare equal here whatever
// their wrapping, spacing or line breaks, as long as they hold the same words in the same order.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> all;
    for (std::string w; in >> w;) all.push_back(w);
    return all;
}

// One Fonts object serves both the boxes under test and the test's own measurements, so widths and
// heights are measured the same way on both sides.
class DialogBoxTest : public ::testing::Test {
protected:
    // Every box gets the caption "Kolmurska"; by default it has no sign and is laid out for the
    // full logical screen.
    DialogBox box(const std::string& text, MsgButtons buttons, bool sign = false, int w = kScreenWidth,
                  int h = kScreenHeight) {
        return DialogBox(fonts_, w, h, "Kolmurska", text, buttons, sign);
    }
    Fonts fonts_;
};

// Each of \r\n, \n\r, a lone \r and a lone \n must collapse to one \n; two breaks in a row stay
// two, and a trailing \r still becomes a \n.
TEST(DialogText, EveryKindOfLineBreakBecomesOne) {
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"a\r\nb", "a\nb"},     {"a\n\rb", "a\nb"},       {"a\rb", "a\nb"},         {"a\nb", "a\nb"},
        {"a\r\n\r\nb", "a\n\nb"}, {"a\n\nb", "a\n\nb"},   {"a\r\rb", "a\n\nb"},     {"ab\r", "ab\n"},
        {"no break", "no break"},
    };
    for (const auto& c : cases) EXPECT_EQ(withPlainLineBreaks(c.text), c.plain) << c.text;
}

TEST_F(DialogBoxTest, WrapsAtSpacesCutsLongWordsAndKeepsBreaks) {
    // Only used to make sure the font measures text at all before any wrap width is trusted.
    const int cell = fonts_.width(FontSize::Pt12, "M");
    // The wrap limit is ten "M"s wide. A word that fits moves whole to the next line, fourteen
    // letters with no space are cut after ten, an empty paragraph stays as an empty line, and an
    // empty text gives one empty line rather than none.
    const int tenCells = fonts_.width(FontSize::Pt12, "MMMMMMMMMM");
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaa bbb ccc", {"aaa bbb", "ccc"}},
        {"aaaaaaaaaaaaaa", {"aaaaaaaaaa", "aaaa"}},
        {"aa\n\nbb", {"aa", "", "bb"}},
        {"ääää öööö åå", {"ääää öööö", "åå"}},
        {"", {""}},
    };
    // Fails before the loop so that a zero-width font cannot make every case pass or fail for the
    // wrong reason.
    ASSERT_GT(cell, 0);
    for (const auto& c : cases) EXPECT_EQ(wrapText(fonts_, FontSize::Pt12, c.text, tenCells), c.lines) << c.text;
}

TEST_F(DialogBoxTest, OneButtonSitsCentredUnderTheTextInACentredBox) {
    const DialogBox b = box("Pelitilanne tallennettu.", MsgButtons::Ok);
    const PanelRect& f = b.frame();
    // Centring uses integer division, so with an odd leftover the extra pixel goes to the right
    // and bottom.
    EXPECT_EQ(f.x, (kScreenWidth - f.width) / 2);
    EXPECT_EQ(f.y, (kScreenHeight - f.height) / 2);
    ASSERT_EQ(b.buttonCount(), 1);
    EXPECT_EQ(b.buttonLabel(0), "OK");
    EXPECT_TRUE(inside(f, b.button(0)));
    // The tolerance of one pixel absorbs the rounding down when an odd width is halved.
    EXPECT_NEAR(b.button(0).x + b.button(0).width / 2, f.x + f.width / 2, 1);
    EXPECT_EQ(b.lines(), std::vector<std::string>{"Pelitilanne tallennettu."});
    // The button may not start above the bottom of the single text line, which is textY plus one
    // line height.
    EXPECT_GE(b.button(0).y, b.textY() + fonts_.height(FontSize::Pt12));
    // The text starts strictly below the caption bar, not on it.
    EXPECT_GT(b.textY(), f.y + captionBarHeight(fonts_));
    EXPECT_FALSE(b.sign());
}

TEST_F(DialogBoxTest, TwoButtonsKyllaThenEiShareARowAroundTheMiddle) {
    const DialogBox b = box("Haluatko varmasti tallentaa pelitilanteen?", MsgButtons::YesNo);
    ASSERT_EQ(b.buttonCount(), 2);
    EXPECT_EQ(b.buttonLabel(0), "Kyllä");
    EXPECT_EQ(b.buttonLabel(1), "Ei");
    const PanelRect &yes = b.button(0), &no = b.button(1);
    EXPECT_EQ(yes.y, no.y);
    EXPECT_EQ(yes.width, no.width);
    // The comparison is strict, so at least one pixel of gap must separate Kyllä's right end from
    // Ei.
    EXPECT_LT(yes.x + yes.width, no.x) << "the buttons touch";
    const int middle = b.frame().x + b.frame().width / 2;
    EXPECT_LT(yes.x + yes.width, middle);
    EXPECT_GT(no.x, middle);
    // The midpoint of the pair, from Kyllä's left edge to Ei's right edge, must sit within a pixel
    // of the frame's centre.
    EXPECT_NEAR((yes.x + no.x + no.width) / 2, middle, 1);
    EXPECT_TRUE(inside(b.frame(), yes));
    EXPECT_TRUE(inside(b.frame(), no));
}

TEST_F(DialogBoxTest, ALongTextWrapsInsideTheBoxAndKeepsItsWordsAndBreak) {
    const struct {
        const char* screen;
        int width, height;
    } screens[] = {{"the game's screen", kScreenWidth, kScreenHeight}, {"the launcher", 320, 200}};
    for (const auto& s : screens) {
        const DialogBox b = box(kScreenSizeMessage, MsgButtons::Ok, true, s.width, s.height);
        const PanelRect& f = b.frame();
        // The frame must fit inside a screen-sized rectangle at the origin, which is harder on the
        // 320x200 screen.
        EXPECT_TRUE(inside({0, 0, s.width, s.height}, f)) << s.screen;
        EXPECT_GE(b.lines().size(), 4u) << s.screen;
        std::string joined;
        for (const std::string& line : b.lines()) {
            // Each line is measured in the size the box chose, since that may differ from Pt12,
            // and must end before the right border.
            EXPECT_LE(b.textX() + fonts_.width(b.textSize(), line), f.x + f.width - kPanelBorder) << s.screen << ": " << line;
            joined += line + " ";
        }
        // Equal word lists mean wrapping neither lost, repeated nor cut any word of the message.
        EXPECT_EQ(words(joined), words(withPlainLineBreaks(kScreenSizeMessage))) << s.screen;
        // rfind with position 0 is a starts-with test: the break between the two paragraphs must
        // force the second one onto a fresh line.
        const auto second = std::find_if(b.lines().begin(), b.lines().end(),
                                         [](const std::string& l) { return l.rfind("Klikkaa", 0) == 0; });
        EXPECT_NE(second, b.lines().end()) << s.screen << ": the second paragraph does not begin a line";
        // The bottom of the text block is textY plus the number of lines times the line height,
        // and it must not reach past the top of the button.
        const int textBottom = b.textY() + int(b.lines().size()) * fonts_.height(b.textSize());
        EXPECT_LE(textBottom, b.button(0).y) << s.screen;
        ASSERT_TRUE(b.sign());
        // With a sign, the text starts at or right of the sign's right edge.
        EXPECT_GE(b.textX(), b.sign()->x + b.sign()->width) << s.screen;
    }
    // On the full screen the long signed text still uses Pt12.
    EXPECT_EQ(box(kScreenSizeMessage, MsgButtons::Ok, true).textSize(), FontSize::Pt12);
    // A longer text makes the box taller, so the height follows the number of wrapped lines.
    EXPECT_GT(box(kScreenSizeMessage, MsgButtons::Ok).frame().height,
              box("Bugi!", MsgButtons::Ok).frame().height);
}

// Return answers the first button and Escape the last. With only OK both give Ok. Any other key,
// including the letter K, gives no answer.
TEST_F(DialogBoxTest, ReturnAnswersTheFirstButtonAndEscTheLast) {
    const struct {
        MsgButtons buttons;
        int key;
        std::optional<MsgAnswer> answer;
    } cases[] = {
        {MsgButtons::YesNo, kKeyReturn, MsgAnswer::Yes}, {MsgButtons::YesNo, kKeyEscape, MsgAnswer::No},
        {MsgButtons::Ok, kKeyReturn, MsgAnswer::Ok},     {MsgButtons::Ok, kKeyEscape, MsgAnswer::Ok},
        {MsgButtons::YesNo, kKeySpace, std::nullopt},    {MsgButtons::YesNo, 'K', std::nullopt},
        {MsgButtons::Ok, kKeyF2, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(box("?", c.buttons).key(c.key), c.answer) << c.key;
}

TEST_F(DialogBoxTest, AButtonAnswersWhenPressedAndReleasedOnIt) {
    DialogBox b = box("Haluatko varmasti lopettaa pelaamisen?", MsgButtons::YesNo);
    // Centre of a rectangle, using integer halves.
    const auto middle = [](const PanelRect& r) { return std::pair{r.x + r.width / 2, r.y + r.height / 2}; };
    const auto [yesX, yesY] = middle(b.button(0));
    const auto [noX, noY] = middle(b.button(1));
    // Copied so that the case list can press Ei exactly on its top-left pixel, which shows a
    // button's edge counts as on it.
    const PanelRect no = b.button(1);
    const PanelRect f = b.frame();
    // held is the index of the button under the press, if any. An answer comes only when press and
    // release land on the same button.
    const struct {
        const char* what;
        int pressX, pressY, releaseX, releaseY;
        std::optional<int> held;
        std::optional<MsgAnswer> answer;
    } cases[] = {
        {"on Kyllä", yesX, yesY, yesX, yesY, 0, MsgAnswer::Yes},
        {"on Ei", noX, noY, noX, noY, 1, MsgAnswer::No},
        {"on Ei's top-left corner", no.x, no.y, no.x, no.y, 1, MsgAnswer::No},
        {"between the buttons", (yesX + noX) / 2, yesY, (yesX + noX) / 2, yesY, std::nullopt, std::nullopt},
        {"on the text", f.x + f.width / 2, b.textY(), f.x + f.width / 2, b.textY(), std::nullopt, std::nullopt},
        {"outside the box", 5, 5, 5, 5, std::nullopt, std::nullopt},
        {"pressed on Kyllä, released on Ei", yesX, yesY, noX, noY, 0, std::nullopt},
        {"pressed on Ei, released outside", noX, noY, 5, 5, 1, std::nullopt},
        {"pressed outside, released on Kyllä", 5, 5, yesX, yesY, std::nullopt, std::nullopt},
    };
    // One box serves every case; each press is followed by its release, which must clear held
    // before the next case.
    for (const auto& c : cases) {
        b.press(c.pressX, c.pressY);
        EXPECT_EQ(b.held(), c.held) << c.what;
        EXPECT_EQ(b.release(c.releaseX, c.releaseY), c.answer) << c.what;
        EXPECT_EQ(b.held(), std::nullopt) << c.what;
    }
    // Once held is cleared, a release alone answers nothing, even on a button.
    EXPECT_EQ(b.release(yesX, yesY), std::nullopt) << "a release without its press";
}

TEST_F(DialogBoxTest, DrawsTheFramedPanelOverTheScreenAndLeavesTheRest) {
    DialogBox b = box("Haluatko varmasti tallentaa pelitilanteen?", MsgButtons::YesNo);
    // A colour none of the panel parts use, so any pixel still showing it was left untouched by
    // draw.
    constexpr Pixel kGame = rgb(10, 200, 10);
    Surface screen(kScreenWidth, kScreenHeight, kGame);
    b.draw(screen);
    const PanelRect& f = b.frame();
    // Turns a Color into a Pixel so it can be compared with what screen.at returns.
    const auto colour = [](Color c) { return rgb(c.r, c.g, c.b); };
    // The pixel just before the frame's top-left and the one at its exclusive bottom-right end
    // keep the game's colour.
    EXPECT_EQ(screen.at(f.x - 1, f.y - 1), kGame);
    EXPECT_EQ(screen.at(f.x + f.width, f.y + f.height), kGame);
    // The outermost ring of the frame is black, and one pixel in from either corner is white.
    EXPECT_EQ(screen.at(f.x, f.y), colour(kBlack));
    EXPECT_EQ(screen.at(f.x + 1, f.y + 1), colour(kWhite));
    EXPECT_EQ(screen.at(f.x + f.width - 2, f.y + f.height - 2), colour(kWhite));
    // The caption bar begins right below the border, kPanelBorder pixels down from the top.
    EXPECT_EQ(screen.at(f.x + f.width / 2, f.y + kPanelBorder), colour(kPanelCaptionBar));
    EXPECT_EQ(screen.at(f.x + kPanelBorder + 1, b.textY()), colour(kPanelBody));
    const PanelRect& no = b.button(1);
    // A button has a white edge and the caption colour two pixels in.
    EXPECT_EQ(screen.at(no.x, no.y), colour(kWhite));
    EXPECT_EQ(screen.at(no.x + 2, no.y + 2), colour(kPanelCaptionBar));

    // Labels need a loaded font; without one the test stops here, but the checks above have
    // already run.
    if (!fonts_.loaded()) GTEST_SKIP() << "no font to draw the labels with";
    // Red ink over the dark red button: only the red channel rises.
    const auto redIn = [&](const PanelRect& r) {
        // Counts pixels whose bits from 16 up exceed the caption bar's red by more than 40 while
        // green and blue are both zero.
        int red = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                const Pixel p = screen.at(x, y);
                red += (p >> 16) > kPanelCaptionBar.r + 40 && (p & 0xffff) == 0;
            }
        return red;
    };
    EXPECT_EQ(redIn(no), 0);
    // A press with no release leaves Ei held; the redraw must then show its label in red, and only
    // on that button.
    b.press(no.x + 1, no.y + 1);
    b.draw(screen);
    EXPECT_GT(redIn(no), 0) << "the held button's label is not red";
    EXPECT_EQ(redIn(b.button(0)), 0);
}

}  // namespace
}  // namespace kol
