// The launcher's window is its title picture edge to edge: no strip of the window's own dark
// blue shows beside it.
#include <gtest/gtest.h>

#include "platform/sdl/form_painter.h"
#include "startup/launcher.h"
#include "startup/title_picture.h"
#include "tests/support/game_fixture.h"

namespace kol::test {
namespace {

using LauncherWindow = GameFixture;

// The launcher's form is painted off screen, with nullptr as its first target, into `shown`, which
// must come out exactly the size of the title picture.
TEST_F(LauncherWindow, ShowsTheTitlePictureToEveryEdge) {
    startInRoom(kRoomPapanTalo);
    Launcher launcher(h(), game(), *movie_);
    Surface title;
    ASSERT_TRUE(loadTitlePicture(title));
    Surface shown;
    paintForm(launcher.form, nullptr, h().fonts(), shown);
    ASSERT_EQ(shown.width, title.width);
    ASSERT_EQ(shown.height, title.height);

    // kDarkBlue is turned into a Pixel. The comparison below masks each painted pixel with
    // 0xFFFFFF, so its top byte is ignored.
    const Pixel background = rgb(kDarkBlue.r, kDarkBlue.g, kDarkBlue.b);
    const int right = shown.width - 1, bottom = shown.height - 1;
    // Each edge is a run of pixels starting at (x,y) and stepping by (dx,dy) for `length` pixels.
    // For example, the right edge starts at (width-1,0) and steps down for all `height` rows.
    const struct {
        const char* edge;
        int x, y, dx, dy, length;
    } edges[] = {
        {"left", 0, 0, 0, 1, shown.height},
        {"right", right, 0, 0, 1, shown.height},
        {"top", 0, 0, 1, 0, shown.width},
        {"bottom", 0, bottom, 1, 0, shown.width},
    };
    // The counts are kept per edge, so that a failure names the edge where the blue or a wrong
    // pixel showed.
    for (const auto& e : edges) {
        int backgroundPixels = 0, otherThanPicture = 0;
        for (int i = 0; i < e.length; ++i) {
            const int x = e.x + i * e.dx, y = e.y + i * e.dy;
            backgroundPixels += (shown.at(x, y) & 0xFFFFFF) == background;
            otherThanPicture += shown.at(x, y) != title.at(x, y);
        }
        EXPECT_EQ(backgroundPixels, 0) << "a stripe of the window's blue at its " << e.edge << " edge";
        EXPECT_EQ(otherThanPicture, 0) << e.edge << " edge";
    }
}

}  // namespace
}  // namespace kol::test
