// Vempu's frames (anim/): standing, walking, picking up, the sunglasses and his icon.
#include <string>

#include "tools/mediagen/hero_figure.h"
#include "tools/mediagen/modules.h"
#include "tools/mediagen/sprite_facing.h"

namespace mediagen {
namespace {

using hero::kBlock;
using hero::kWalkPointX;

void writePose(const Out& out, const kol::media::Facings& files, const hero::Pose& pose) {
    // The same drawing callback renders the pose for both facings in a kBlock-square cell,
    // anchored at kWalkPointX.
    writeBothFacings(out, files, kBlock, kBlock, kWalkPointX, [&](cairo_t* cr) { hero::drawHero(cr, pose); });
}

// The panel cell of "vempu" spans 56 x 90 pixels from the file's top-left corner.
constexpr double kIconW = 55, kIconH = 89;
constexpr int kPanelBlockW = 400, kPanelBlockH = 350;

void drawIcon(cairo_t* cr) {
    // The frame is inset 2 px from the corner. Its path is copied because the fill consumes the
    // current path, and the copy is needed again for the clip and the final stroke.
    roundedRect(cr, 2, 2, kIconW - 3, kIconH - 3, 8);
    cairo_path_t* frame = cairo_copy_path(cr);
    fillInkedVertical(cr, hex(0xBFE3F7), hex(0x86C3E8), 2, kIconH);
    {
        Saved saved(cr);
        cairo_append_path(cr, frame);
        cairo_clip(cr);
        // Head and shoulders of the standing pose, enlarged.
        cairo_translate(cr, kIconW / 2 + 3, 6);
        // At this scale the translate below maps the head centre to (0, 52) in scaled space, which
        // is (30.5, about 35.1) on the icon, so the head and shoulders fill the frame.
        cairo_scale(cr, 0.56, 0.56);
        const hero::Skeleton s = hero::solve(hero::standingPose());
        cairo_translate(cr, -s.headCentre.x, -(s.headCentre.y - 52));
        hero::drawHero(cr, hero::standingPose());
    }
    // The frame is stroked after the clipped portrait so its ink line lies on top of the picture's
    // cut edges.
    cairo_append_path(cr, frame);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The copied path is owned here and freed only after its last use.
    cairo_path_destroy(frame);
}

}  // namespace

void generateHero(const Out& out) {
    using namespace kol::media;
    writePose(out, kHeroWalk[0], hero::standingPose());
    // Frames 1 to 6 of the walk set are walk poses 0 to 5, and slot 0 holds the standing pose.
    for (int frame = 0; frame < 6; ++frame) writePose(out, kHeroWalk[std::size_t(frame) + 1], hero::walkPose(frame));
    writePose(out, kHeroReach, hero::reachPose());
    writePose(out, kHeroStoop, hero::stoopPose());
    writeBothFacings(out, kSunglasses, kBlock, kBlock, kWalkPointX,
                     [](cairo_t* cr) { hero::drawSunglasses(cr, hero::standingPose()); });
    writeDrawnSprite(out, kVempuIcon, kPanelBlockW, kPanelBlockH, drawIcon);
}

}  // namespace mediagen
