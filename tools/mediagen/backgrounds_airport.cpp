// The airport hall: stairs up to the gates in the middle, a departures board, a window onto
// the apron with a plane, and the way back out to the town along the bottom.
#include <cmath>
#include <tuple>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/airport.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::airport;

// The y where the back wall meets the floor. The floor tiles, the skirting and the bench are all
// placed relative to it.
constexpr double kWallBase = 404;
constexpr double kGallery = 132;  // the upper floor's edge

void drawUpperFloor(cairo_t* cr) {
    wall(cr, {0, 0, kWidth, kGallery}, hex(0x9FD2F2), hex(0xDDF0FA));
    // Columns every 80 px, each 6 px wide and centred on x, so the first one is cut in half by the
    // left edge (x from -3 to 3).
    for (double x = 0; x < kWidth; x += 80) {
        cairo_rectangle(cr, x - 3, 0, 6, kGallery);
        fillInked(cr, hex(0xB8C0CC), 1.5);
    }
    // White ellipses 140 px apart at y 40, each centred 30 px right of its loop x.
    for (double x = 20; x < kWidth; x += 140) {
        ellipse(cr, x + 30, 40, 30, 12);
        setColour(cr, hex(0xFFFFFF), 0.85);
        cairo_fill(cr);
    }
    // The gallery's front edge with its railing.
    for (double x = 10; x < kWidth; x += 26) inkLine(cr, x, kGallery - 34, x, kGallery, 2.5, hex(0x8A96A8));
    // The handrail sits 2 px above the baluster tops (kGallery - 36 against kGallery - 34). It is
    // drawn after them so it covers their ends.
    inkLine(cr, 0, kGallery - 36, kWidth, kGallery - 36, 5, hex(0x6A7688));
    // The gallery slab's front face is 22 px deep. The sign and the departures board's hangers
    // attach at its underside, kGallery + 22.
    rect(cr, {0, kGallery, kWidth, kGallery + 22});
    fillInkedVertical(cr, hex(0xE8ECF2), hex(0xB8C0CC), kGallery, kGallery + 22, 2.5);
}

void drawStaircase(cairo_t* cr) {
    const Rect s = fromLayout(layout::kStairs);
    const int steps = 11;
    // The staircase is a trapezoid that narrows by 40 px on each side towards the top. t runs from
    // 0 at the bottom (s.b) to 1 at the top (s.t). For example, with s.l = 300, leftAt(0.5) = 320.
    const double topL = s.l + 40, topR = s.r - 40;
    auto leftAt = [&](double t) { return s.l + (topL - s.l) * t; };
    auto rightAt = [&](double t) { return s.r + (topR - s.r) * t; };
    shadowUnder(cr, s.cx(), s.b, 130, 10, 0.3);
    for (int i = 0; i < steps; ++i) {
        const double t0 = static_cast<double>(i) / steps, t1 = static_cast<double>(i + 1) / steps;
        // Each step is split into a darker riser (the lower 55% of its height) and a lighter tread
        // that narrows to the next step's width. With s.b = 400 and s.t = 180, step 0 has y0 =
        // 400, y1 = 380 and mid = 389.
        const double y0 = s.b - (s.b - s.t) * t0, y1 = s.b - (s.b - s.t) * t1;
        const double mid = y0 - (y0 - y1) * 0.55;
        polygon(cr, {{leftAt(t0), y0}, {rightAt(t0), y0}, {rightAt(t0), mid}, {leftAt(t0), mid}});
        fillInked(cr, hex(0x9AA2B0), 1.5);
        polygon(cr, {{leftAt(t0), mid}, {rightAt(t0), mid}, {rightAt(t1), y1}, {leftAt(t1), y1}});
        fillInked(cr, hex(0xD8DEE6), 1.5);
    }
    // Glass balustrades and handrails on both sides.
    for (const auto& [bottomX, topX] : {std::pair{s.l, topL}, std::pair{s.r, topR}}) {
        polygon(cr, {{bottomX, s.b}, {bottomX, s.b - 50}, {topX, s.t - 40}, {topX, s.t}});
        setColour(cr, hex(0xBFE6F8), 0.35);
        cairo_fill_preserve(cr);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        inkLine(cr, bottomX, s.b - 50, topX, s.t - 40, 5, hex(0x6A7688));
    }
    // The sign hangs just under the gallery slab. It runs from 70 px left of the stair's centre to
    // 40 px right of it.
    sign(cr, {s.cx() - 70, kGallery + 2, s.cx() + 40, kGallery + 22}, "PORTIT", hex(0x1E4E9A), hex(0xFFFFFF), 15);
}

void drawDeparturesBoard(cairo_t* cr) {
    // The board spans x 20–170 and y 176–272. The header and four rows are written inside it at 16
    // px line spacing.
    roundedRect(cr, 20, 176, 150, 96, 4);
    fillInked(cr, hex(0x1C2030), 3);
    TextStyle rows;
    rows.size = 11;
    // A monospaced font makes the space-padded rows line the times up in one column.
    rows.family = "FreeMono";
    rows.bold = true;
    rows.colour = hex(0xFFD23A);
    text(cr, 28, 194, "LÄHTEVÄT", rows);
    double y = 214;
    for (const char* row : {"HELSINKI   12.30", "TUKHOLMA   13.05", "LONTOO     14.40", "ROOMA      15.15"}) {
        // Each row copies the header style and changes only the weight and the colour.
        TextStyle line = rows;
        line.bold = false;
        line.colour = hex(0xF0F0F0);
        text(cr, 28, y, row, line);
        y += 16;
    }
    // Two hangers run from the slab's underside down to the board's top edge at y 176.
    limb(cr, {{60, kGallery + 22}, {60, 176}}, 3, hex(0x6A7688));
    limb(cr, {{130, kGallery + 22}, {130, 176}}, 3, hex(0x6A7688));
}

void drawApronWindow(cairo_t* cr) {
    const Rect glass{452, 176, 786, 380};
    rect(cr, glass);
    fillInkedVertical(cr, hex(0x8ACAF0), hex(0xD8F0FA), glass.t, glass.b, 3);
    // The clip set just after this lasts to the end of the function, so the tarmac, the plane and
    // the mullions are all cut to the glass.
    Saved saved(cr);
    rect(cr, glass);
    cairo_clip(cr);
    // Tarmac fills the bottom 60 px of the glass (y 320–380), with a white line across it at y
    // 348.
    cairo_rectangle(cr, glass.l, 320, glass.w(), 60);
    setColour(cr, hex(0x8A8E98));
    cairo_fill(cr);
    inkLine(cr, glass.l, 348, glass.r, 348, 3, hex(0xFFFFFF));
    // A plane waiting on the apron.
    const double px = 610, py = 300;
    // The fuselage outline runs between py - 26 and py, from px - 120 to px + 150, with rounded
    // curves at both ends.
    cairo_move_to(cr, px - 120, py);
    cairo_curve_to(cr, px - 130, py - 24, px - 100, py - 26, px - 80, py - 26);
    cairo_line_to(cr, px + 120, py - 26);
    cairo_curve_to(cr, px + 150, py - 26, px + 160, py - 8, px + 150, py);
    cairo_close_path(cr);
    fillInkedVertical(cr, hex(0xFFFFFF), hex(0xD8DEE6), py - 26, py, 2.5);
    // The fin rises 44 px above the fuselage top at its left end.
    polygon(cr, {{px - 110, py - 26}, {px - 126, py - 70}, {px - 98, py - 70}, {px - 76, py - 26}});
    fillInked(cr, hex(0x1E4E9A), 2.5);
    // A swept wing hanging below the fuselage. It is drawn after the body, so it covers the body's
    // lower edge.
    polygon(cr, {{px - 20, py - 8}, {px + 40, py - 8}, {px - 10, py + 24}, {px - 40, py + 24}});
    fillInked(cr, hex(0xC8CED8), 2);
    // A row of windows at y py - 17, one every 18 px from px - 60 to px + 110.
    for (double x = px - 60; x < px + 110; x += 18) {
        ellipse(cr, x, py - 17, 4, 4);
        fillInked(cr, hex(0x3A5A8A), 1.2);
    }
    // The mullions are 110 px apart and are drawn last, so they cross in front of the plane.
    for (double x = glass.l + 110; x < glass.r; x += 110) inkLine(cr, x, glass.t, x, glass.b, 6, hex(0xB8C0CC));
}

void drawBench(cairo_t* cr, double x) {
    // The bench is 120 px wide. Its shadow and its two legs (at x + 12 and x + 108) stand 20 px
    // below the wall base.
    shadowUnder(cr, x + 60, kWallBase + 20, 70, 6);
    for (double dx : {12.0, 108.0}) limb(cr, {{x + dx, kWallBase + 20}, {x + dx, kWallBase - 6}}, 4, hex(0x6A7688));
    // Three seats 40 px apart, each made of a cushion and a backrest.
    for (double dx = 0; dx < 120; dx += 40) {
        roundedRect(cr, x + dx + 2, kWallBase - 16, 36, 12, 4);
        fillInked(cr, hex(0x2A8AD0), 2);
        roundedRect(cr, x + dx + 4, kWallBase - 54, 32, 38, 6);
        fillInked(cr, hex(0x3A9AE0), 2);
    }
}

}  // namespace

void drawAirportHall(const Out& out) {
    // The layers are painted back to front, so the order of the calls below sets what covers what.
    // The staircase comes after the bench and the board, and the exit markings come after the
    // vignette so they are not darkened.
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    // The back wall starts at the gallery edge. drawUpperFloor then fills everything above it.
    wall(cr, {0, kGallery, kWidth, kWallBase}, hex(0xE6E2D8), hex(0xCFCAC0));
    drawUpperFloor(cr);
    tileFloor(cr, kWallBase, hex(0xE8ECF0), hex(0xCCD4DC), 300, 90);
    skirting(cr, 0, kWidth, kWallBase, 8, hex(0x8A96A8));
    drawDeparturesBoard(cr);
    drawApronWindow(cr);
    pottedPlant(cr, 430, kWallBase + 4, 1.1, hex(0xE8E4DA));
    drawBench(cr, 40);
    drawStaircase(cr);
    vignette(cr, 0.25);
    exitMarking(cr, fromLayout(layout::kStairs), Arrow::Up);
    exitMarking(cr, fromLayout(layout::kWayToMap), Arrow::Down);
    // The finished canvas is stored under the layout's background name.
    saveRoom(out, layout::kBackground, c);
}

}  // namespace mediagen::room
