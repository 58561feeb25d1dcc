/*
 * Tests the headless widget toolkit and the caption fonts. A Form owns an image filled with its
 * back colour. Labels and picture boxes register with their form on construction and unregister on
 * destruction, and a child takes its form position and visibility from its parent. Labels fire
 * onChange only for real caption changes and size themselves from the caption's text. Fonts
 * measures captions, caches rendered text and blends glyphs onto a Surface without touching pixels
 * outside the glyph.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/screen/fonts.h"
#include "platform/headless/headless_platform.h"

namespace kol {
namespace {

class ToolkitTest : public ::testing::Test {
protected:
    HeadlessPlatform platform{HeadlessConfig{std::filesystem::temp_directory_path()}};
    // A 40 by 30 form whose back colour kDarkBlue is checked below to be rgb(0, 0, 128) at the far
    // corner pixel.
    Form form{platform, {"game", "Kolmurska", 40, 30, kDarkBlue}};
};

TEST_F(ToolkitTest, FormImageStartsInTheBackColour) {
    EXPECT_EQ(form.image().width, 40);
    EXPECT_EQ(form.image().height, 30);
    EXPECT_EQ(form.image().at(39, 29), rgb(0, 0, 128));
}

// Repeated captions are skipped. The empty caption still fires because it differs from "Katso",
// and the second "Käytä" is dropped.
TEST_F(ToolkitTest, CaptionChangeFiresOnlyOnARealChange) {
    Label status(form, nullptr, "Tekstit", 0, 0, FontSize::Pt12, kWhite);
    std::vector<std::string> seen;
    status.onChange = [&] { seen.push_back(status.caption()); };
    for (const char* caption : {"Katso", "Katso", "", "Käytä", "Käytä"}) status.setCaption(caption);
    EXPECT_EQ(seen, (std::vector<std::string>{"Katso", "", "Käytä"}));
}

// The label's form position is its own offset plus its parent box's: (5 + 2, 20 + 3) gives (7,
// 23). Hiding the parent hides the child. Destroying the label removes it from the form's list,
// and the box stays registered.
TEST_F(ToolkitTest, ControlsJoinAndLeaveTheirForm) {
    PictureBox bar(form, "Picture1", 5, 20, 30, 10, kBlack);
    auto help = std::make_unique<Label>(form, &bar, "Apua", 2, 3, FontSize::Pt975, kWhite);
    EXPECT_EQ(form.findLabel("Apua"), help.get());
    EXPECT_EQ(help->formX(), 7);
    EXPECT_EQ(help->formY(), 23);
    EXPECT_TRUE(help->showing());
    bar.setVisible(false);
    EXPECT_FALSE(help->showing());
    help.reset();
    EXPECT_EQ(form.findLabel("Apua"), nullptr);
    EXPECT_TRUE(form.labels().empty());
    EXPECT_EQ(form.boxes(), (std::vector<PictureBox*>{&bar}));
}

TEST_F(ToolkitTest, LabelSizeFollowsTheCaption) {
    Label label(form, nullptr, "Ota", 0, 0, FontSize::Pt12, kWhite);
    label.setCaption("OTA");
    const int three = label.width();
    label.setCaption("KÄYTÄ");
    // "OTA" and "KÄYTÄ" differ in width by a factor of 5/3, so each letter, Ä included, takes the
    // same cell width.
    EXPECT_EQ(label.width() * 3, three * 5);  // one cell per letter, ä included
    label.setCaption("");
    EXPECT_EQ(label.width(), 0);
    // An empty caption has zero width but keeps a line height of at least 13 pixels.
    EXPECT_GE(label.height(), 13);
}

TEST(Fonts, MeasureAndDrawCaptions) {
    Fonts fonts;
    ASSERT_TRUE(fonts.loaded());
    EXPECT_GT(fonts.width(FontSize::Pt12, "TAVARAT"), fonts.width(FontSize::Pt975, "TAVARAT"));
    EXPECT_GT(fonts.height(FontSize::Pt12), fonts.height(FontSize::Pt975));
    // Equal addresses show that render caches by size and text and returns the same TextImage for
    // a repeated request.
    EXPECT_EQ(&fonts.render(FontSize::Pt12, "Apua"), &fonts.render(FontSize::Pt12, "Apua"));

    const Pixel back = rgb(0, 0, 128);
    Surface target(60, 30, back);
    fonts.drawCaption(target, 10, 5, FontSize::Pt12, "Ä", kRed);
    const TextImage& glyph = fonts.render(FontSize::Pt12, "Ä");
    int touched = 0, red = 0;
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            // The glyph's rectangle, with its corner at (10, 5) and the size of the rendered "Ä".
            // Every pixel outside it must keep the back colour, so drawing never spills past the
            // glyph.
            const bool inside = x >= 10 && x < 10 + glyph.width && y >= 5 && y < 5 + glyph.height;
            if (!inside) {
                EXPECT_EQ(target.at(x, y), back) << x << "," << y;
            }
            touched += target.at(x, y) != back;
            red += target.at(x, y) == rgb(255, 0, 0);
        }
    }
    EXPECT_GT(touched, 10);  // the letter and its dots
    EXPECT_GT(red, 0);       // full coverage shows the text colour itself
}

}  // namespace
}  // namespace kol
