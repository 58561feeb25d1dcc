// Where the player sees each clip of the story, played from the launcher to the end: the
// studio's logo in the middle of a black window, the intro on the foreword's television beside
// the story card, and the chapters' clips and the ending as large as the window takes them, in
// the middle, on black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "startup/clip_placement.h"
#include "tests/support/game_fixture.h"
#include "tests/support/story_steps.h"

namespace kol::test {
namespace {

enum class Seen { LogoAlone, OnTheTelevision, LargeAlone };

const std::map<std::string, Seen> kClips = {
    {"valikuvat\\rofo.avi", Seen::LogoAlone},
    {"valikuvat\\alkudemo.avi", Seen::OnTheTelevision},
    {"valikuvat\\kirjasto.avi", Seen::LargeAlone},
    {"valikuvat\\photo.avi", Seen::LargeAlone},
    {"valikuvat\\lentokentta.avi", Seen::LargeAlone},
    {"valikuvat\\loppudemo.avi", Seen::LargeAlone},
};

// Compares the left margin with the right one and the top margin with the bottom one, allowing one
// pixel of difference so that an odd amount of spare space split in two still counts. For example,
// with a client width of 640, x 79 and width 481, the right margin is 640 - 79 - 481 = 80 and |79
// - 80| = 1 passes.
bool centred(const ScreenRect& area, const Form& window) {
    const int right = window.clientWidth() - area.x - area.width;
    const int bottom = window.clientHeight() - area.y - area.height;
    return std::abs(area.x - right) <= 1 && std::abs(area.y - bottom) <= 1;
}

// Compares the area's aspect ratio with kClipPicture's by cross-multiplying, with no division. A
// height one pixel off from the exact ratio changes the difference by exactly kClipPicture.width,
// so the tolerance allows one pixel of rounding in the scaled height.
bool clipShaped(const ScreenRect& area) {
    return std::abs(area.width * kClipPicture.height - area.height * kClipPicture.width) <= kClipPicture.width;
}

// Masks each pixel to its low 24 bits so that only the colour channels decide, whatever the bits
// above hold.
bool allBlack(const Surface& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(), [](Pixel p) { return (p & 0xFFFFFF) == 0; });
}

// Scans only the given rectangle; the rectangle must lie inside the image, since every coordinate
// in it is passed to at().
bool allBlackIn(const Surface& image, const ScreenRect& area) {
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if ((image.at(x, y) & 0xFFFFFF) != 0) return false;
    return true;
}

class ClipPlacement : public ::testing::Test {
protected:
    // run_ is released before its folder is removed, so the run has let go of the folder's files
    // first; the error_code overload keeps a failed removal from throwing out of a destructor.
    ~ClipPlacement() override {
        run_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // What the window shows around the clip playing now, checked against how it is to be seen.
    void checkClipInFront() {
        const std::string clip = run_->lastClip();
        const auto seen = kClips.find(clip);
        // An ASSERT in a void helper only returns from the helper, so the test loop checks
        // HasFatalFailure() afterwards.
        ASSERT_NE(seen, kClips.end()) << clip;
        Form& window = *run_->platform().frontForm();
        const ScreenRect area = run_->platform().videoOf(window)->area();
        const Surface& around = window.image();
        SCOPED_TRACE(clip);
        switch (seen->second) {
            case Seen::LogoAlone:
                EXPECT_TRUE(centred(area, window));
                EXPECT_EQ(area.width, kClipPicture.width);
                EXPECT_EQ(area.height, kClipPicture.height);
                EXPECT_TRUE(allBlack(around));
                break;
            case Seen::OnTheTelevision: {
                Surface foreword;
                // The window must show exactly the foreword picture, and the foreword picture must
                // be black all over the video's area, so the clip sits on the dark screen drawn in
                // that picture.
                ASSERT_TRUE(run_->platform().loadPicture(foreword, "valikuvat\\alku.bmp"));
                EXPECT_EQ(around.pixels, foreword.pixels) << "the story card is gone";
                EXPECT_TRUE(allBlackIn(foreword, area)) << "the clip is not on the television's screen";
                EXPECT_EQ(area.width, kClipPicture.width);
                EXPECT_EQ(area.height, kClipPicture.height);
                break;
            }
            case Seen::LargeAlone:
                EXPECT_TRUE(centred(area, window));
                EXPECT_TRUE(clipShaped(area));
                // One side has to fill the window exactly: the clip is scaled up until its
                // limiting side reaches the window's edge.
                EXPECT_TRUE(area.width == window.clientWidth() || area.height == window.clientHeight())
                    << "not as large as fits";
                EXPECT_TRUE(allBlack(around)) << "the story card still shows";
                break;
        }
        // Recorded so that later steps still showing the same clip are not checked again, and so
        // the clips can be counted at the end.
        checked_.push_back(clip);
    }

    // folder_ is declared before run_, so it is initialised first; run_ is built from it.
    std::filesystem::path folder_ = makeProgramFolder();
    std::unique_ptr<StoryRun> run_ = std::make_unique<StoryRun>(folder_);
    std::vector<std::string> checked_;
};

TEST_F(ClipPlacement, EachClipOfTheStoryWhereThePlayerIsToSeeIt) {
    for (const StoryStep& step : storySteps()) {
        try {
            playStep(*run_, step);
        } catch (const StoryStuck& stuck) {
            // FAIL() is fatal, so a stuck story ends the test here.
            FAIL() << stuck.what();
        }
        // A clip counts as playing only while a cut scene is in front and no still picture covers
        // it.
        const bool clipPlaying = run_->cutSceneInFront() && !run_->pictureShown();
        // Only the first step of a new clip is checked. A clip that came back after another one
        // would be checked and counted again, and the count at the end would fail.
        if (clipPlaying && (checked_.empty() || checked_.back() != run_->lastClip())) checkClipInFront();
        // Stops at the first failed ASSERT inside checkClipInFront(), since those only return from
        // the helper.
        if (HasFatalFailure()) return;
    }
    // Every checked clip was found in kClips, so equal counts mean each clip was seen once,
    // provided none repeats.
    EXPECT_EQ(checked_.size(), kClips.size()) << "every clip of the story seen once";
}

}  // namespace
}  // namespace kol::test
