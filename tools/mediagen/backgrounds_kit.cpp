/*
 * Shared drawing helpers for the room backgrounds, all working on a cairo context. Small helpers
 * such as rect only add a path for the caller to fill, while the larger ones build and fill their
 * own. The helpers that clip, or change the transform, dash or line join, do it inside a Saved
 * scope so the caller's state is unchanged afterwards. Both floor styles share one perspective,
 * built from floorRows and floorLineX. exitMarking overlays a gold gradient, a dashed outline and
 * arrows on an exit's rectangles, and saveRoom writes the finished canvas as a BMP under a
 * lower-cased path.
 */
#include "tools/mediagen/backgrounds_kit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/media_names.h"

namespace mediagen::room {

// Converts the Rect's left, top, right and bottom edges into cairo's x, y, width and height.
void rect(cairo_t* cr, const Rect& r) { cairo_rectangle(cr, r.l, r.t, r.w(), r.h()); }

void wall(cairo_t* cr, const Rect& r, Rgb top, Rgb bottom) {
    rect(cr, r);
    fillVertical(cr, top, bottom, r.t, r.b);
}

// Stripes start at r.l and are half a period wide, so a period of 20 gives 10 px of colour and
// then 10 px of wall. The clip trims the last stripe at r.r.
void wallStripes(cairo_t* cr, const Rect& r, Rgb colour, double period, double alpha) {
    Saved saved(cr);
    rect(cr, r);
    cairo_clip(cr);
    for (double x = r.l; x < r.r; x += period) cairo_rectangle(cr, x, r.t, period / 2, r.h());
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

// Rows are spacing apart, starting half a spacing below r.t, and odd rows shift right by half a
// spacing. x runs one spacing past r.r so the shifted rows reach the right edge, and the clip
// trims the overflow. All petals join one path that gets a single fill at the given alpha.
void wallDots(cairo_t* cr, const Rect& r, Rgb colour, double spacing, double alpha) {
    Saved saved(cr);
    rect(cr, r);
    cairo_clip(cr);
    int row = 0;
    for (double y = r.t + spacing / 2; y < r.b; y += spacing, ++row) {
        for (double x = r.l + (row % 2 ? spacing / 2 : 0); x < r.r + spacing; x += spacing) {
            // A small four-petal flower.
            for (const auto& [dx, dy] : {std::pair{-3.0, 0.0}, {3.0, 0.0}, {0.0, -3.0}, {0.0, 3.0}})
                ellipse(cr, x + dx, y + dy, 2.4, 2.4);
        }
    }
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

// Mortar fills the whole rectangle first. Each 44 × 20 brick cell is then inset 1.5 px all round,
// leaving 3 px joints. Odd rows start half a brick left of r.l, and the clip trims that overhang.
void brickWall(cairo_t* cr, const Rect& r, Rgb brick, Rgb mortar, std::uint64_t seed) {
    Saved saved(cr);
    rect(cr, r);
    cairo_clip(cr);
    rect(cr, r);
    setColour(cr, mortar);
    cairo_fill(cr);
    Rng rng(seed);
    const double bw = 44, bh = 20;
    int row = 0;
    for (double y = r.t; y < r.b; y += bh, ++row) {
        for (double x = r.l - (row % 2 ? bw / 2 : 0); x < r.r; x += bw) {
            roundedRect(cr, x + 1.5, y + 1.5, bw - 3, bh - 3, 2);
            // Each brick's shade, between 0.85 and 1.12 of the base colour, comes from the seeded
            // generator in row-then-column order.
            setColour(cr, shade(brick, rng.uniform(0.85, 1.12)));
            cairo_fill(cr);
        }
    }
}

void skirting(cairo_t* cr, double l, double r, double y, double height, Rgb colour) {
    // The board sits on top of the floor line y, filling y - height to y.
    cairo_rectangle(cr, l, y - height, r - l, height);
    fillInkedVertical(cr, shade(colour, 1.1), shade(colour, 0.8), y - height, y, 2);
}

namespace {
// x of the floor line that meets the picture's bottom edge at bottomX, at height y.
double floorLineX(double bottomX, double y, double top, double vanishX) {
    // depth rises linearly from 0.45 at the floor's top to 1 at the canvas bottom. Each line
    // therefore meets the bottom edge at bottomX and is pulled 55 % of the way towards vanishX at
    // the top; with vanishX 420 and bottomX 500, the top end lands at 456.
    const double depth = 0.45 + 0.55 * (y - top) / (kHeight - top);
    return vanishX + (bottomX - vanishX) * depth;
}

// Rows of the floor, closer together far away.
std::vector<double> floorRows(double top, int count) {
    // Returns count + 1 heights from top to kHeight, given by y = top + H(0.6t² + 0.4t) with t = i
    // / count, so the gaps grow towards the viewer. With count 10, the first row is 0.046 H deep
    // and the last 0.154 H. count must be positive.
    std::vector<double> rows;
    for (int i = 0; i <= count; ++i) {
        const double t = static_cast<double>(i) / count;
        rows.push_back(top + (kHeight - top) * t * t * 0.6 + (kHeight - top) * t * 0.4);
    }
    return rows;
}
}  // namespace

void plainFloor(cairo_t* cr, double top, Rgb near, Rgb far) {
    cairo_rectangle(cr, 0, top, kWidth, kHeight - top);
    fillVertical(cr, far, near, top, kHeight);
}

void plankFloor(cairo_t* cr, double top, Rgb near, Rgb far, double vanishX) {
    plainFloor(cr, top, near, far);
    Saved saved(cr);
    cairo_rectangle(cr, 0, top, kWidth, kHeight - top);
    cairo_clip(cr);
    const double spacing = 70;
    const std::vector<double> rows = floorRows(top, 9);
    int lane = 0;
    // Lanes are 70 px apart at the bottom edge and extend 20 lanes either side of vanishX, so the
    // converging lines still cover the whole width.
    for (double x = vanishX - 20 * spacing; x < vanishX + 20 * spacing; x += spacing, ++lane) {
        inkLine(cr, floorLineX(x, top, top, vanishX), top, x, kHeight, 1.4, shade(far, 0.6));
        // Staggered joints between the boards.
        for (std::size_t i = (lane % 2); i + 1 < rows.size(); i += 2) {
            const double y = rows[i];
            inkLine(cr, floorLineX(x, y, top, vanishX), y, floorLineX(x + spacing, y, top, vanishX), y, 1.2,
                    shade(far, 0.65));
        }
    }
    inkLine(cr, 0, top, kWidth, top, 3);
}

void tileFloor(cairo_t* cr, double top, Rgb a, Rgb b, double vanishX, double tileWidth) {
    plainFloor(cr, top, a, shade(a, 0.85));
    Saved saved(cr);
    cairo_rectangle(cr, 0, top, kWidth, kHeight - top);
    cairo_clip(cr);
    const std::vector<double> rows = floorRows(top, 10);
    // A checkerboard: only cells where column + row is even are added, and all of them are filled
    // with b in one fill over the gradient of a.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        int column = 0;
        for (double x = vanishX - 30 * tileWidth; x < vanishX + 30 * tileWidth; x += tileWidth, ++column) {
            if ((column + static_cast<int>(i)) % 2) continue;
            const double y0 = rows[i], y1 = rows[i + 1];
            polygon(cr, {{floorLineX(x, y0, top, vanishX), y0},
                         {floorLineX(x + tileWidth, y0, top, vanishX), y0},
                         {floorLineX(x + tileWidth, y1, top, vanishX), y1},
                         {floorLineX(x, y1, top, vanishX), y1}});
        }
    }
    setColour(cr, b);
    cairo_fill(cr);
    inkLine(cr, 0, top, kWidth, top, 3);
}

void doorLeaf(cairo_t* cr, const Rect& r, Rgb colour, bool knobOnLeft) {
    rect(cr, r);
    fillInkedVertical(cr, shade(colour, 1.1), shade(colour, 0.85), r.t, r.b, 2.5);
    // Panels are inset by 16 % of the leaf's width, and three insets (top, middle, bottom) share
    // the height with the two panels. A 60 × 150 leaf gets a 9.6 px inset and panels 60.6 px tall.
    const double inset = r.w() * 0.16;
    const double panelH = (r.h() - 3 * inset) / 2;
    for (int i = 0; i < 2; ++i) {
        roundedRect(cr, r.l + inset, r.t + inset + i * (panelH + inset), r.w() - 2 * inset, panelH, 3);
        setColour(cr, shade(colour, 0.85));
        // fill_preserve keeps the panel path so the same shape can be stroked as its outline.
        cairo_fill_preserve(cr);
        setColour(cr, kInk, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The knob sits 0.55 insets in from the chosen edge. Its radius is 4.5 % of the leaf's width,
    // but never less than 3 px.
    const double knobX = knobOnLeft ? r.l + inset * 0.55 : r.r - inset * 0.55;
    ellipse(cr, knobX, r.cy() + 4, std::max(3.0, r.w() * 0.045), std::max(3.0, r.w() * 0.045));
    fillInked(cr, hex(0xE6C15A), 1.5);
}

void doorFrame(cairo_t* cr, const Rect& r, Rgb colour, double width) {
    // The outer rectangle grows by width on the left, right and top but stops at r.b, so the frame
    // has no bottom bar. Under the even-odd rule the inner rectangle becomes a hole. The rule is
    // set back to winding afterwards because it stays in the cairo state for every later fill.
    cairo_rectangle(cr, r.l - width, r.t - width, r.w() + 2 * width, r.h() + width);
    cairo_rectangle(cr, r.l, r.t, r.w(), r.h());
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillInked(cr, colour, 2.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void windowPane(cairo_t* cr, const Rect& r, Rgb skyTop, Rgb skyBottom, Rgb frame) {
    rect(cr, r);
    fillInkedVertical(cr, skyTop, skyBottom, r.t, r.b, 2.5);
    // A highlight across the glass.
    polygon(cr, {{r.l + r.w() * 0.15, r.b}, {r.l + r.w() * 0.45, r.t}, {r.l + r.w() * 0.6, r.t}, {r.l + r.w() * 0.3, r.b}});
    setColour(cr, hex(0xFFFFFF), 0.12);
    cairo_fill(cr);
    // The cross bars are 5 % of the width but at least 4 px wide, and the frame is 1.4 bars wide.
    // A 124 px pane gets 6.2 px bars and an 8.68 px frame.
    const double bar = std::max(4.0, r.w() * 0.05);
    cairo_rectangle(cr, r.cx() - bar / 2, r.t, bar, r.h());
    cairo_rectangle(cr, r.l, r.cy() - bar / 2, r.w(), bar);
    fillInked(cr, frame, 1.5);
    doorFrame(cr, r, frame, bar * 1.4);
}

void sign(cairo_t* cr, const Rect& r, const std::string& caption, Rgb plate, Rgb letters, double size) {
    // The corner radius is a third of the plate's height, capped at 6.
    roundedRect(cr, r.l, r.t, r.w(), r.h(), std::min(6.0, r.h() / 3));
    fillInked(cr, plate, 2);
    TextStyle style;
    style.bold = true;
    style.size = size;
    style.colour = letters;
    style.align = Align::Centre;
    const double width = textWidth(cr, caption, style);
    // Scales the size down in proportion so the caption fits the plate less 4 px on each side. On
    // a 100 px plate, a caption 115 px wide at size 20 becomes size 16.
    if (width > r.w() - 8) style.size *= (r.w() - 8) / width;
    // The baseline goes 0.36 of the font size below the plate's centre, so the capitals sit about
    // midway.
    text(cr, r.cx(), r.cy() + style.size * 0.36, caption, style);
}

void frameWithPicture(cairo_t* cr, const Rect& r, Rgb frame) {
    rect(cr, r);
    fillInked(cr, frame, 2.5);
    // A 7 px border surrounds a small landscape: a sky gradient, a two-peaked hill and a sun near
    // the upper right.
    const Rect inner{r.l + 7, r.t + 7, r.r - 7, r.b - 7};
    rect(cr, inner);
    fillInkedVertical(cr, hex(0xA8D8F0), hex(0xE8F4F8), inner.t, inner.b, 1.5);
    polygon(cr, {{inner.l, inner.b}, {inner.l + inner.w() * 0.35, inner.t + inner.h() * 0.35},
                 {inner.l + inner.w() * 0.6, inner.b - inner.h() * 0.3}, {inner.l + inner.w() * 0.8, inner.t + inner.h() * 0.5},
                 {inner.r, inner.b}});
    fillInked(cr, hex(0x6A9A5A), 1.2);
    ellipse(cr, inner.l + inner.w() * 0.78, inner.t + inner.h() * 0.25, inner.w() * 0.08, inner.w() * 0.08);
    setColour(cr, hex(0xFFE070));
    cairo_fill(cr);
}

void shadowUnder(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    Saved saved(cr);
    // The translate and scale turn the unit circle into an ellipse with radii rx and ry, so the
    // radial gradient fades from alpha at the centre to clear at the rim. Saved removes the scale
    // afterwards.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void pottedPlant(cairo_t* cr, double cx, double baseY, double scale, Rgb pot) {
    shadowUnder(cr, cx, baseY, 30 * scale, 6 * scale);
    const double leaves[][3] = {{-22, -70, -0.5}, {20, -74, 0.45}, {-8, -92, -0.15}, {10, -96, 0.2}, {-30, -52, -0.9},
                                {28, -54, 0.9}};
    for (const auto& leaf : leaves) {
        Saved saved(cr);
        // Leaves are spread around a point 40 units above the base, with their table heights
        // compressed to 60 %, so a leaf at -70 is centred 58 units above the base. They are drawn
        // before the pot so its rim covers their lower ends.
        cairo_translate(cr, cx + leaf[0] * scale, baseY - 40 * scale + (leaf[1] + 40) * scale * 0.6);
        cairo_rotate(cr, leaf[2]);
        ellipse(cr, 0, 0, 10 * scale, 28 * scale);
        fillInked(cr, hex(0x4E9A48), 2);
    }
    // The pot is 44 units wide at the rim, 32 at the base and 40 tall, each multiplied by scale.
    polygon(cr, {{cx - 22 * scale, baseY - 40 * scale}, {cx + 22 * scale, baseY - 40 * scale},
                 {cx + 16 * scale, baseY}, {cx - 16 * scale, baseY}});
    fillInkedVertical(cr, shade(pot, 1.1), shade(pot, 0.8), baseY - 40 * scale, baseY, 2.5);
}

void ceilingLamp(cairo_t* cr, double cx, double cordTop, double y, Rgb shadeColour) {
    inkLine(cr, cx, cordTop, cx, y, 2);
    glow(cr, cx, y + 24, 90, hex(0xFFE9A8), 0.25);
    polygon(cr, {{cx - 14, y}, {cx + 14, y}, {cx + 34, y + 26}, {cx - 34, y + 26}});
    fillInkedVertical(cr, shade(shadeColour, 1.1), shade(shadeColour, 0.8), y, y + 26, 2.5);
    ellipse(cr, cx, y + 28, 8, 5);
    setColour(cr, hex(0xFFF6D0));
    cairo_fill(cr);
}

void arrow(cairo_t* cr, double cx, double cy, double size, Arrow direction, Rgb colour) {
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    // The arrow is built pointing down and then rotated: π/2 turns it left, π up and -π/2 right.
    // Any other direction takes 3π/4, which points up and to the left.
    const double angle = direction == Arrow::Down    ? 0
                         : direction == Arrow::Left  ? M_PI / 2
                         : direction == Arrow::Up    ? M_PI
                         : direction == Arrow::Right ? -M_PI / 2
                                                     : 3 * M_PI / 4;
    cairo_rotate(cr, angle);
    const double s = size / 2;
    polygon(cr, {{-s * 0.32, -s}, {s * 0.32, -s}, {s * 0.32, 0}, {s * 0.8, 0}, {0, s}, {-s * 0.8, 0}, {-s * 0.32, 0}});
    fillInked(cr, colour, 2.5);
}

namespace {

constexpr double kExitInset = 4;  // the frame's line runs this far inside the exit's edges

Rect boundsOf(std::initializer_list<Rect> areas) {
    // Starts from the first area and grows to cover the rest, so the list must not be empty.
    Rect b = *areas.begin();
    for (const Rect& r : areas) b = {std::min(b.l, r.l), std::min(b.t, r.t), std::max(b.r, r.r), std::max(b.b, r.b)};
    return b;
}

// The light is strongest on the side the exit leads out by.
void exitWash(cairo_t* cr, std::initializer_list<Rect> areas, Arrow direction) {
    const Rect b = boundsOf(areas);
    // The gradient axis runs across the areas' common bounds towards the exit side, where the
    // opacity reaches 0.28 from 0.10. Any other direction runs from the bottom-right corner to the
    // top-left.
    cairo_pattern_t* p = direction == Arrow::Down    ? cairo_pattern_create_linear(0, b.t, 0, b.b)
                         : direction == Arrow::Left  ? cairo_pattern_create_linear(b.r, 0, b.l, 0)
                         : direction == Arrow::Right ? cairo_pattern_create_linear(b.l, 0, b.r, 0)
                         : direction == Arrow::Up    ? cairo_pattern_create_linear(0, b.b, 0, b.t)
                                                     : cairo_pattern_create_linear(b.r, b.b, b.l, b.t);
    cairo_pattern_add_color_stop_rgba(p, 0, kExitGold.r, kExitGold.g, kExitGold.b, 0.10);
    cairo_pattern_add_color_stop_rgba(p, 1, kExitGold.r, kExitGold.g, kExitGold.b, 0.28);
    // All areas join one path and one fill, so the gradient runs on across them rather than
    // restarting in each.
    for (const Rect& r : areas) rect(cr, r);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

using Corner = std::pair<double, double>;

// The outline of the rectangles taken together, as one closed path of corners going clockwise
// (the inside on the right hand): the rectangles' edges cut the plane into a grid, and the
// outline runs between the grid's cells that are inside and those that are not.
std::vector<Corner> outlineOf(std::initializer_list<Rect> areas) {
    // For example, {0, 0, 10, 10} and {10, 0, 20, 5} give grid lines at x 0, 10, 20 and y 0, 5,
    // 10. Three of the four cells are inside, and the outline comes out as six corners: (0,0),
    // (20,0), (20,5), (10,5), (10,10), (0,10).
    std::vector<double> xs, ys;
    for (const Rect& r : areas) xs.insert(xs.end(), {r.l, r.r}), ys.insert(ys.end(), {r.t, r.b});
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    const auto inside = [&](int i, int j) {
        if (i < 0 || j < 0 || i + 1 >= int(xs.size()) || j + 1 >= int(ys.size())) return false;
        // A cell is tested by its midpoint, which lies strictly inside a rectangle only when the
        // whole cell does, because every rectangle edge is a grid line.
        const double x = (xs[i] + xs[i + 1]) / 2, y = (ys[j] + ys[j + 1]) / 2;
        return std::any_of(areas.begin(), areas.end(), [&](const Rect& r) { return r.l < x && x < r.r && r.t < y && y < r.b; });
    };
    // Edges are keyed by their start corner and run with the inside on the right, so following
    // next walks one loop. This needs the areas to form one region whose outline never touches
    // itself at a corner.
    std::map<Corner, Corner> next;  // each outline edge, from its start to its end
    for (int i = 0; i + 1 < int(xs.size()); ++i) {
        for (int j = 0; j + 1 < int(ys.size()); ++j) {
            if (!inside(i, j)) continue;
            const Corner tl{xs[i], ys[j]}, tr{xs[i + 1], ys[j]}, br{xs[i + 1], ys[j + 1]}, bl{xs[i], ys[j + 1]};
            if (!inside(i, j - 1)) next[tl] = tr;
            if (!inside(i + 1, j)) next[tr] = br;
            if (!inside(i, j + 1)) next[br] = bl;
            if (!inside(i - 1, j)) next[bl] = tl;
        }
    }
    // The walk starts at the smallest corner in map order (leftmost, then topmost) and stops when
    // it gets back there.
    std::vector<Corner> path{next.begin()->first};
    for (Corner c = next.begin()->second; c != path.front(); c = next.at(c)) path.push_back(c);
    // Keep only the corners where the outline turns.
    std::vector<Corner> corners;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const Corner& a = path[(k + path.size() - 1) % path.size()];
        const Corner& b = path[k];
        const Corner& c = path[(k + 1) % path.size()];
        // A point in line with both of its neighbours, vertically or horizontally, is a grid
        // crossing on a straight edge rather than a turn.
        const bool straight = (a.first == b.first && b.first == c.first) || (a.second == b.second && b.second == c.second);
        if (!straight) corners.push_back(b);
    }
    return corners;
}

// Moves each corner of a clockwise right-angled outline `by` pixels inwards.
std::vector<Corner> insetOutline(const std::vector<Corner>& corners, double by) {
    // For a step (dx, dy) along a clockwise outline in y-down coordinates, (-dy, dx) points
    // inside: moving right gives down, and moving down gives left.
    const auto inwards = [](const Corner& from, const Corner& to) {
        const double dx = (to.first > from.first) - (to.first < from.first);
        const double dy = (to.second > from.second) - (to.second < from.second);
        return Corner{-dy, dx};
    };
    std::vector<Corner> inset;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Corner& a = corners[(k + corners.size() - 1) % corners.size()];
        const Corner& b = corners[k];
        const Corner& c = corners[(k + 1) % corners.size()];
        const Corner n1 = inwards(a, b), n2 = inwards(b, c);
        // Each corner moves by the sum of its two edges' inward normals, so a convex corner moves
        // diagonally inwards. Inset by 4, the concave corner (10, 5) from the example above goes
        // to (6, 1).
        inset.push_back({b.first + by * (n1.first + n2.first), b.second + by * (n1.second + n2.second)});
    }
    return inset;
}

// The dashed frame just inside the exit's outline.
void exitFrame(cairo_t* cr, std::initializer_list<Rect> areas) {
    const std::vector<Corner> frame = insetOutline(outlineOf(areas), kExitInset);
    const double dash[] = {16, 8};
    Saved saved(cr);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline is stroked twice with the same dash offset: a wide ink stroke, then a narrower
    // gold one on top, so each gold dash gets a dark edge. The path is rebuilt on each pass
    // because stroking clears it, and the first line_to with no current point acts as a move_to.
    for (const auto& [colour, width] : {std::pair{kInk, 4.5}, std::pair{kExitGold, 2.5}}) {
        for (const Corner& c : frame) cairo_line_to(cr, c.first, c.second);
        cairo_close_path(cr);
        setColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
}

// Arrows along a long band, or one low in the middle of a doorway-like area.
void exitArrows(cairo_t* cr, const Rect& r, Arrow direction) {
    // The arrow size is 70 % of the area's shorter side, capped at 46 px.
    const double arrowSize = std::min(std::min(r.w(), r.h()) * 0.7, 46.0);
    if (r.w() >= 2.5 * r.h()) {
        // A wide band gets one arrow per 200 px, rounded and at least one, spaced evenly. A 600 px
        // band gets arrows at 100, 300 and 500 px from its left edge.
        const int count = std::max(1, static_cast<int>(std::lround(r.w() / 200)));
        for (int i = 0; i < count; ++i) arrow(cr, r.l + r.w() * (i + 0.5) / count, r.cy(), arrowSize, direction, kExitGold);
    } else if (r.h() >= 2.5 * r.w()) {
        // A tall band gets one arrow per 170 px of height in the same way.
        const int count = std::max(1, static_cast<int>(std::lround(r.h() / 170)));
        for (int i = 0; i < count; ++i) arrow(cr, r.cx(), r.t + r.h() * (i + 0.5) / count, arrowSize, direction, kExitGold);
    } else {
        // Otherwise a single arrow sits low in the area, its centre 0.6 sizes plus 10 px above the
        // bottom. For a 46 px arrow that is 37.6 px up, which leaves a downward tip about 15 px
        // above the edge.
        arrow(cr, r.cx(), r.b - kExitInset - 6 - arrowSize * 0.6, arrowSize, direction, kExitGold);
    }
}

}  // namespace

void exitMarking(cairo_t* cr, const Rect& area, Arrow direction) { exitMarking(cr, {area}, direction); }

void exitMarking(cairo_t* cr, std::initializer_list<Rect> areas, Arrow direction) {
    // The wash goes first, the frame over it, and the arrows on top.
    exitWash(cr, areas, direction);
    exitFrame(cr, areas);
    for (const Rect& r : areas) exitArrows(cr, r, direction);
}

void vignette(cairo_t* cr, double strength) {
    // A radial gradient between two circles about (kWidth / 2, 260): clear within radius 250, at
    // full strength from radius 620 outwards, since cairo gradients pad by default.
    cairo_pattern_t* p = cairo_pattern_create_radial(kWidth / 2.0, 260, 250, kWidth / 2.0, 260, 620);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void saveRoom(const Out& out, const std::string& gamePath, const Canvas& canvas) {
    // Only ASCII A–Z in the result of withSlashes are lowered; every other byte, including
    // multi-byte characters, is kept as it is.
    std::string onDisk = kol::media::withSlashes(gamePath);
    for (char& c : onDisk) {
        if ('A' <= c && c <= 'Z') c = char(c - 'A' + 'a');
    }
    writeBmp24(out, onDisk, canvas.surface());
}

}  // namespace mediagen::room
