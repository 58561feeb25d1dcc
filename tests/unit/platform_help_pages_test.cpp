// The help drawn inside the game's screen: its scrolling by keys and wheel, its close box and
// Esc, its scroll bar and what it draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/overlay/help_pages.h"

namespace kol {
namespace {

// The help is laid out for a screen of this size; the frame test checks that it stays inside these
// bounds.
constexpr int kScreenWidth = 794, kScreenHeight = 572;

// Builds `count` lines: a heading "Ohje" first, then body lines holding multi-byte letters. A
// count below 2 still gives the single heading line.
std::vector<HelpLine> helpLines(int count) {
    std::vector<HelpLine> lines{{"Ohje", true}};
    for (int i = 1; i < count; ++i) lines.push_back({"Rivi " + std::to_string(i) + ": äiti ja öljy", false});
    return lines;
}

TEST(HelpScrolling, KeysAndWheelMoveTheFirstLineWithinTheText) {
    // kLast = 100 - 28 = 72 is the greatest first line that still fills a whole page, so every
    // move is clamped to the range 0 to 72.
    constexpr int kLines = 100, kPage = 28, kLast = kLines - kPage;
    const struct {
        int key;
        int top;
        int expected;
    } keys[] = {
        {kKeyDown, 0, 1},          {kKeyUp, 5, 4},            {kKeyUp, 0, 0},
        {kKeyPageDown, 0, kPage},  {kKeyPageDown, 60, kLast}, {kKeyPageUp, 10, 0},
        {kKeyHome, 50, 0},         {kKeyEnd, 3, kLast},       {kKeyDown, kLast, kLast},
        {'A', 7, 7},
    };
    // Each row starts from its own `top`. A key that does not scroll, such as 'A', leaves the top
    // where it was.
    for (const auto& c : keys) EXPECT_EQ(scrolledTop(c.key, c.top, kLines, kPage), c.expected) << c.key;

    // A negative wheel value moves down the text and a positive one moves up, kHelpWheelLines
    // lines per step.
    EXPECT_EQ(wheeledTop(-1, 0, kLines, kPage), kHelpWheelLines);
    EXPECT_EQ(wheeledTop(2, 10, kLines, kPage), 10 - 2 * kHelpWheelLines);
    EXPECT_EQ(wheeledTop(5, 10, kLines, kPage), 0);
    EXPECT_EQ(wheeledTop(-40, 10, kLines, kPage), kLast);
    // A text shorter than the page never scrolls.
    EXPECT_EQ(scrolledTop(kKeyEnd, 0, 10, kPage), 0);
    EXPECT_EQ(wheeledTop(-3, 0, 10, kPage), 0);
}

class HelpPagesTest : public ::testing::Test {
protected:
    // This fixture is shared by the drawing tests; it may hold no loaded font, which is why the
    // drawing test can skip.
    Fonts fonts_;
};

TEST_F(HelpPagesTest, FillsTheScreenWithAPageOfLinesAndScrollsWithinThem) {
    HelpPages help(fonts_, kScreenWidth, kScreenHeight, helpLines(100));
    const PanelRect& f = help.frame();
    EXPECT_GE(f.x, 0);
    EXPECT_GE(f.y, 0);
    EXPECT_LE(f.x + f.width, kScreenWidth);
    EXPECT_LE(f.y + f.height, kScreenHeight);
    // The frame is centred horizontally to within one pixel.
    EXPECT_NEAR(f.x + f.width / 2, kScreenWidth / 2, 1);
    const int page = help.linesPerPage();
    EXPECT_GE(page, 20);
    // A page of 12 pt lines must fit within the frame's height.
    EXPECT_LE(page * fonts_.height(FontSize::Pt12), f.height);

    // The steps run in order on the same object, so each expected top follows from the one before
    // it: End reaches 100 - page, a further Down stays there, and Up steps back one line.
    const struct {
        int key;
        int top;
    } steps[] = {{kKeyDown, 1}, {kKeyPageDown, 1 + page}, {kKeyEnd, 100 - page}, {kKeyDown, 100 - page},
                 {kKeyUp, 99 - page}, {kKeyHome, 0}, {kKeyUp, 0}};
    for (const auto& s : steps) {
        // Scroll keys return false, meaning the help stays open; only Escape returns true below.
        EXPECT_FALSE(help.key(s.key));
        EXPECT_EQ(help.top(), s.top) << s.key;
    }
    // Starting from top 0 after Home and Up, two wheel steps down and then one step up leave one
    // step's worth of lines.
    help.wheel(-2);
    EXPECT_EQ(help.top(), 2 * kHelpWheelLines);
    help.wheel(1);
    EXPECT_EQ(help.top(), kHelpWheelLines);
    EXPECT_TRUE(help.key(kKeyEscape));
}

TEST_F(HelpPagesTest, TheThumbFollowsThePlaceInTheText) {
    HelpPages help(fonts_, kScreenWidth, kScreenHeight, helpLines(100));
    const PanelRect& track = help.scrollTrack();
    // thumb() yields nothing when the whole text fits on a page, so it is checked before being
    // dereferenced.
    ASSERT_TRUE(help.thumb());
    EXPECT_EQ(help.thumb()->y, track.y);
    help.key(kKeyPageDown);
    const int middle = help.thumb()->y;
    EXPECT_GT(middle, track.y);
    help.key(kKeyEnd);
    EXPECT_GT(help.thumb()->y, middle);
    // At the end of the text, the thumb's bottom meets the track's bottom exactly.
    EXPECT_EQ(help.thumb()->y + help.thumb()->height, track.y + track.height);

    // Five lines fit within a page of at least 20, so there is nothing to scroll and no thumb.
    EXPECT_FALSE(HelpPages(fonts_, kScreenWidth, kScreenHeight, helpLines(5)).thumb()) << "a short text has no thumb";
}

TEST_F(HelpPagesTest, TheCloseBoxClosesWhenPressedAndReleasedOnIt) {
    HelpPages help(fonts_, kScreenWidth, kScreenHeight, helpLines(100));
    const PanelRect& box = help.closeBox();
    const int cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    // The close box must begin less than 40 pixels from the frame's right edge.
    EXPECT_TRUE(help.frame().x + help.frame().width - box.x < 40) << "the close box is not at the right end";
    const struct {
        const char* what;
        int pressX, pressY, releaseX, releaseY;
        bool closes;
    } cases[] = {
        {"on the close box", cx, cy, cx, cy, true},
        {"pressed there, released on the text", cx, cy, 100, 100, false},
        {"pressed on the text, released there", 100, 100, cx, cy, false},
        {"outside the help", 2, 2, 2, 2, false},
    };
    // It closes only when both the press and the release land on the box. A press or release
    // elsewhere, including outside the frame, returns false.
    for (const auto& c : cases) {
        help.press(c.pressX, c.pressY);
        EXPECT_EQ(help.release(c.releaseX, c.releaseY), c.closes) << c.what;
    }
}

TEST_F(HelpPagesTest, DrawsHeadingsInTheirColourAndThePageAtItsPlace) {
    // Without a loaded font, no text pixels are drawn, so there would be nothing to count.
    if (!fonts_.loaded()) GTEST_SKIP() << "no font to draw the lines with";
    HelpPages help(fonts_, kScreenWidth, kScreenHeight, helpLines(100));
    // The game backdrop uses a distinct colour, so any pixel the help leaves untouched can be
    // recognised.
    constexpr Pixel kGame = rgb(10, 200, 10);
    Surface first(kScreenWidth, kScreenHeight, kGame);
    help.draw(first);
    const PanelRect& f = help.frame();
    // Counts the pixels of colour c across the frame's width in rows top up to, but not including,
    // bottom.
    const auto count = [&](const Surface& s, Color c, int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = f.x; x < f.x + f.width; ++x) n += s.at(x, y) == rgb(c.r, c.g, c.b);
        return n;
    };
    // The text starts at the scroll track's top, with one line for every Pt12 font height.
    const int textTop = help.scrollTrack().y, lineHeight = fonts_.height(FontSize::Pt12);
    EXPECT_GT(count(first, kHelpHeadingInk, textTop, textTop + lineHeight), 0) << "the heading is not in its colour";
    // The heading colour appears only in the first line's row; body lines below it use kPanelInk.
    EXPECT_EQ(count(first, kHelpHeadingInk, textTop + lineHeight, f.y + f.height), 0);
    EXPECT_GT(count(first, kPanelInk, textTop + lineHeight, textTop + 2 * lineHeight), 0);
    // A pixel just left of the frame keeps the game colour, so the help draws only within its
    // frame.
    EXPECT_EQ(first.at(f.x - 1, f.y + 10), kGame);
    EXPECT_EQ(first.at(f.x + f.width / 2, f.y + kPanelBorder), rgb(kPanelCaptionBar.r, kPanelCaptionBar.g, kPanelCaptionBar.b));

    help.key(kKeyDown);
    Surface scrolled(kScreenWidth, kScreenHeight, kGame);
    help.draw(scrolled);
    EXPECT_EQ(count(scrolled, kHelpHeadingInk, textTop, f.y + f.height), 0) << "the heading scrolled away is still drawn";
}

}  // namespace
}  // namespace kol
