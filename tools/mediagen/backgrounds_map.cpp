// The town map by day and by night: the airport at the top left, the dentist's by the main
// street, grandpa and grandma's red cottage, and the concert hall with its yard at the bottom.
// The night picture is the day picture darkened, with its windows and street lamps lit.
#include <cmath>
#include <tuple>
#include <vector>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/backgrounds_rooms.h"
#include "world/layout/kartta.h"

namespace mediagen::room {
namespace {

namespace layout = kol::layout::kartta;

// What the night lights up.
struct Lights {
    std::vector<Rect> windows;
    std::vector<std::pair<double, double>> lamps;
};

void road(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double width) {
    auto path = [&] {
        bool first = true;
        for (const auto& [x, y] : points) {
            if (first) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
            first = false;
        }
    };
    Saved saved(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    setColour(cr, kInk);
    cairo_set_line_width(cr, width + 5);
    cairo_stroke(cr);
    path();
    setColour(cr, hex(0x9A9AA2));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    path();
    const double dash[] = {12, 10};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, hex(0xF4F0E0));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void tree(cairo_t* cr, double x, double y, double r) {
    ellipse(cr, x + 3, y + r * 0.8, r * 0.9, r * 0.35);
    setColour(cr, hex(0x000000), 0.2);
    cairo_fill(cr);
    limb(cr, {{x, y + r * 0.9}, {x, y}}, r * 0.3, hex(0x7A5230));
    ellipse(cr, x, y - r * 0.2, r, r);
    fillInked(cr, hex(0x4E9A48), 2);
    ellipse(cr, x - r * 0.3, y - r * 0.5, r * 0.35, r * 0.3);
    setColour(cr, hex(0xFFFFFF), 0.18);
    cairo_fill(cr);
}

// A building seen from the front and a little above: wall, roof, a grid of windows.
void building(cairo_t* cr, const Rect& wallArea, Rgb wallColour, Rgb roofColour, bool gabled, int columns, int rows,
              Lights& lights) {
    shadowUnder(cr, wallArea.cx() + 6, wallArea.b, wallArea.w() * 0.6, 6, 0.3);
    rect(cr, wallArea);
    fillInked(cr, wallColour, 2);
    const double roofH = gabled ? wallArea.w() * 0.35 : 8;
    if (gabled) polygon(cr, {{wallArea.l - 5, wallArea.t}, {wallArea.cx(), wallArea.t - roofH}, {wallArea.r + 5, wallArea.t}});
    else cairo_rectangle(cr, wallArea.l - 3, wallArea.t - roofH, wallArea.w() + 6, roofH);
    fillInked(cr, roofColour, 2);
    const double cellW = wallArea.w() / columns, cellH = (wallArea.h() - 4) / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Rect window{wallArea.l + c * cellW + cellW * 0.28, wallArea.t + 4 + r * cellH + cellH * 0.22,
                              wallArea.l + (c + 1) * cellW - cellW * 0.28, wallArea.t + 4 + (r + 1) * cellH - cellH * 0.3};
            rect(cr, window);
            fillInked(cr, hex(0xBFE6F8), 1.2);
            lights.windows.push_back(window);
        }
    }
}

void lamp(cairo_t* cr, double x, double y, Lights& lights) {
    inkLine(cr, x, y, x, y - 16, 2.5, hex(0x3A3A44));
    ellipse(cr, x, y - 18, 3, 3);
    fillInked(cr, hex(0xE8E4D0), 1.2);
    lights.lamps.push_back({x, y - 18});
}

void drawGround(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    fillVertical(cr, hex(0x9ED27A), hex(0x86C266), 0, kHeight);
    Rng rng(0x6A55);
    for (int i = 0; i < 160; ++i) {
        ellipse(cr, rng.uniform(0, kWidth), rng.uniform(0, kHeight), rng.uniform(6, 14), rng.uniform(3, 6));
        setColour(cr, hex(0xFFFFFF), 0.07);
        cairo_fill(cr);
    }
    // The river from the top right down to the right edge.
    cairo_move_to(cr, 600, 0);
    cairo_curve_to(cr, 640, 120, 760, 150, 700, 260);
    cairo_curve_to(cr, 660, 330, 760, 360, kWidth + 10, 380);
    cairo_line_to(cr, kWidth + 10, 330);
    cairo_curve_to(cr, 780, 320, 720, 300, 740, 240);
    cairo_curve_to(cr, 790, 140, 690, 110, 660, 0);
    cairo_close_path(cr);
    fillInkedVertical(cr, hex(0x6AB8E8), hex(0x4A98D0), 0, 380, 2.5);
}

void drawRoads(cairo_t* cr, Lights& lights) {
    road(cr, {{-10, 296}, {810, 296}}, 22);                              // the main street
    road(cr, {{412, -10}, {412, 398}}, 18);                              // the avenue to the hall
    road(cr, {{262, 296}, {256, 262}, {200, 254}}, 14);                  // to the airport
    road(cr, {{300, 398}, {600, 398}}, 16);                              // in front of the hall
    road(cr, {{412, 338}, {436, 338}}, 8);                               // grandma's driveway
    road(cr, {{40, 296}, {40, 560}}, 14);                                // through the houses
    // The bridge where the main street crosses the river.
    rect(cr, {690, 282, 760, 310});
    fillInked(cr, hex(0xB8A48A), 2.5);
    for (double x = 694; x < 760; x += 8) inkLine(cr, x, 282, x, 276, 2, hex(0x6A5A4A));
    inkLine(cr, 690, 276, 760, 276, 2.5, hex(0x6A5A4A));
    for (double x = 80; x < kWidth; x += 120) lamp(cr, x, 286, lights);
    for (double y = 60; y < 400; y += 110) lamp(cr, 426, y, lights);
}

void drawAirport(cairo_t* cr, Lights& lights) {
    // Runway and apron, the control tower and the terminal with a plane beside it.
    polygon(cr, {{0, 50}, {280, 18}, {290, 58}, {0, 96}});
    fillInked(cr, hex(0x6A6A72), 2.5);
    for (double x = 20; x < 270; x += 34) inkLine(cr, x, 72 - x * 0.115, x + 16, 72 - (x + 16) * 0.115, 3, hex(0xFFFFFF));
    roundedRect(cr, 14, 96, 246, 150, 8);
    fillInked(cr, hex(0xB0B0B8), 2.5);
    building(cr, {196, 100, 222, 170}, hex(0xE8ECF2), hex(0x3A4A5E), false, 1, 3, lights);
    ellipse(cr, 209, 96, 18, 8);
    fillInked(cr, hex(0x9FD2F2), 2);
    building(cr, {34, 176, 236, 238}, hex(0xE8ECF2), hex(0x1E4E9A), false, 8, 2, lights);
    const double px = 96, py = 130;
    polygon(cr, {{px - 60, py}, {px + 60, py - 4}, {px + 66, py + 4}, {px - 58, py + 8}});
    fillInked(cr, hex(0xFFFFFF), 2);
    polygon(cr, {{px - 10, py + 2}, {px + 12, py - 30}, {px + 22, py - 30}, {px + 14, py + 2}});
    fillInked(cr, hex(0xE8ECF2), 2);
    polygon(cr, {{px - 10, py + 6}, {px + 12, py + 34}, {px + 22, py + 34}, {px + 14, py + 6}});
    fillInked(cr, hex(0xE8ECF2), 2);
    polygon(cr, {{px - 56, py + 1}, {px - 64, py - 16}, {px - 52, py - 16}, {px - 44, py}});
    fillInked(cr, hex(0x1E4E9A), 2);
}

void drawDentist(cairo_t* cr, Lights& lights) {
    building(cr, {292, 232, 362, 268}, hex(0xF4F4F0), hex(0x3FA0A8), false, 3, 2, lights);
    // A big tooth on the roof.
    const double cx = 327, cy = 214, s = 10;
    cairo_move_to(cr, cx - s, cy - s * 0.6);
    cairo_curve_to(cr, cx - s, cy - s * 1.3, cx, cy - s * 1.1, cx, cy - s * 0.8);
    cairo_curve_to(cr, cx, cy - s * 1.1, cx + s, cy - s * 1.3, cx + s, cy - s * 0.6);
    cairo_curve_to(cr, cx + s, cy + s * 0.2, cx + s * 0.6, cy + s, cx + s * 0.4, cy + s);
    cairo_line_to(cr, cx, cy + s * 0.4);
    cairo_line_to(cr, cx - s * 0.4, cy + s);
    cairo_curve_to(cr, cx - s * 0.6, cy + s, cx - s, cy + s * 0.2, cx - s, cy - s * 0.6);
    fillInked(cr, hex(0xFFFFFF), 2);
}

void drawCottage(cairo_t* cr, Lights& lights) {
    // Grandpa and grandma's red cottage with white corners, a chimney and a garden fence.
    ellipse(cr, 470, 342, 38, 10);
    fillInked(cr, hex(0x7CBF5A), 1.5);
    rect(cr, {481, 302, 489, 318});
    fillInked(cr, hex(0x8A3A2A), 1.5);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, 487 + i * 5, 294 - i * 7, 4 + i, 3 + i);
        setColour(cr, hex(0xFFFFFF), 0.7 - i * 0.15);
        cairo_fill(cr);
    }
    building(cr, {444, 322, 496, 348}, hex(0xB23A2A), hex(0x3A3A44), true, 2, 1, lights);
    for (double x : {444.0, 493.0}) {
        rect(cr, {x, 322, x + 3, 348});
        setColour(cr, hex(0xFFFFFF));
        cairo_fill(cr);
    }
    rect(cr, {465, 335, 475, 348});
    fillInked(cr, hex(0x6A4424), 1.5);
}

void drawConcertHall(cairo_t* cr, Lights& lights) {
    // The yard behind the hall: asphalt with the bins, inside a fence.
    roundedRect(cr, 318, 486, 262, 80, 6);
    fillInked(cr, hex(0x8A8A92), 2.5);
    for (double x = 322; x < 580; x += 10) inkLine(cr, x, 566, x, 558, 1.5, hex(0x6A5A4A));
    rect(cr, {520, 500, 556, 520});
    fillInked(cr, hex(0x3A8A4A), 1.5);
    // The hall itself, with its marquee and a big star on the roof.
    building(cr, {330, 424, 568, 492}, hex(0x8A4A9A), hex(0x3A2A4A), false, 9, 2, lights);
    polygon(cr, {{449, 410}, {455, 424}, {470, 424}, {458, 432}, {462, 446}, {449, 438}, {436, 446}, {440, 432},
                 {428, 424}, {443, 424}});
    fillInked(cr, hex(0xFFD23A), 2);
}

// The marquee over the hall's doors, drawn over the night's darkness so it shines.
void drawMarquee(cairo_t* cr, bool night) {
    rect(cr, {392, 452, 506, 492});
    fillInked(cr, hex(0x3A2A4A), 2);
    TextStyle words = boldText(15, hex(0xFFD23A), Align::Centre);
    text(cr, 449, 477, "KONSERTTI", words);
    for (double x = 398; x < 504; x += 9) {
        for (double y : {456.0, 488.0}) {
            if (night) glow(cr, x, y, 6, hex(0xFFE080), 0.6);
            ellipse(cr, x, y, 1.8, 1.8);
            setColour(cr, hex(0xFFF0B0));
            cairo_fill(cr);
        }
    }
}

void drawNeighbourhood(cairo_t* cr, Lights& lights) {
    // The town centre north of the main street.
    const std::tuple<Rect, std::uint32_t, std::uint32_t, bool, int, int> centre[] = {
        {{440, 180, 500, 270}, 0xE8C890, 0x8A4A3A, false, 3, 4}, {{510, 200, 570, 270}, 0xD8A8A0, 0x5A4A6A, false, 3, 3},
        {{300, 120, 380, 180}, 0xC8D8E8, 0x4A5A7A, true, 3, 2}, {{440, 80, 520, 150}, 0xF0E0C0, 0xA84A3A, true, 3, 2},
        {{530, 90, 590, 160}, 0xE0D0E8, 0x5A4A6A, false, 2, 3},
    };
    for (const auto& [area, wallColour, roofColour, gabled, columns, rows] : centre)
        building(cr, area, hex(wallColour), hex(roofColour), gabled, columns, rows, lights);
    // The church tower.
    building(cr, {600, 170, 630, 270}, hex(0xF4F0E6), hex(0x3A3A44), true, 1, 3, lights);
    // Small houses among trees south of the main street.
    for (const auto& [x, y, colour] : {std::tuple{70.0, 340.0, 0xE8C040u}, {150.0, 360.0, 0x5A9AD0u},
                                      {80.0, 440.0, 0xE88A5Au}, {180.0, 470.0, 0xD8D0C0u}, {230.0, 380.0, 0x8AC0A0u},
                                      {100.0, 520.0, 0xC07AB0u}}) {
        building(cr, {x, y, x + 44, y + 30}, hex(colour), hex(0x5A3A3A), true, 2, 1, lights);
    }
    for (const auto& [x, y, r] : {std::tuple{20.0, 330.0, 12.0}, {130.0, 420.0, 13.0}, {250.0, 450.0, 14.0},
                                 {200.0, 330.0, 11.0}, {60.0, 500.0, 12.0}, {260.0, 540.0, 13.0}, {150.0, 550.0, 11.0},
                                 {280.0, 340.0, 10.0}, {620.0, 440.0, 14.0}, {700.0, 420.0, 16.0}, {770.0, 470.0, 13.0},
                                 {640.0, 530.0, 15.0}, {740.0, 540.0, 12.0}, {360.0, 40.0, 12.0}, {300.0, 60.0, 13.0},
                                 {540.0, 40.0, 12.0}, {490.0, 30.0, 11.0}}) {
        tree(cr, x, y, r);
    }
    // A pond in the park.
    ellipse(cr, 700, 490, 46, 22);
    fillInked(cr, hex(0x6AB8E8), 2.5);
}

void drawCompass(cairo_t* cr) {
    const double cx = 740, cy = 66;
    ellipse(cr, cx, cy, 30, 30);
    fillInked(cr, hex(0xF4ECD8), 2.5);
    polygon(cr, {{cx, cy - 26}, {cx + 7, cy}, {cx, cy + 26}, {cx - 7, cy}});
    fillInked(cr, hex(0xC02020), 2);
    polygon(cr, {{cx - 26, cy}, {cx, cy - 7}, {cx + 26, cy}, {cx, cy + 7}});
    fillInked(cr, hex(0x3A3A44), 2);
    TextStyle north = boldText(13, kInk, Align::Centre);
    text(cr, cx, cy - 34, "P", north);
}

void darkenForNight(cairo_t* cr) {
    Saved saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    setColour(cr, hex(0x3A4A80));
    cairo_fill(cr);
}

void lightUp(cairo_t* cr, const Lights& lights) {
    Rng rng(0x1164);
    for (const Rect& window : lights.windows) {
        if (!rng.chance(0.75)) continue;
        glow(cr, window.cx(), window.cy(), std::max(window.w(), window.h()) * 1.6, hex(0xFFC850), 0.35);
        rect(cr, window);
        setColour(cr, hex(0xFFE080));
        cairo_fill(cr);
    }
    for (const auto& [x, y] : lights.lamps) {
        glow(cr, x, y + 10, 34, hex(0xFFE8A0), 0.45);
        ellipse(cr, x, y, 3, 3);
        setColour(cr, hex(0xFFF8D8));
        cairo_fill(cr);
    }
    // The concert is tonight: searchlights over the hall.
    for (double angle : {-0.75, 0.75}) {
        Saved saved(cr);
        cairo_translate(cr, 449, 420);
        cairo_rotate(cr, angle);
        polygon(cr, {{-5, 0}, {5, 0}, {30, -200}, {-30, -200}});
        setColour(cr, hex(0xFFF4C0), 0.14);
        cairo_fill(cr);
    }
}

// Every place's name on one kind of plate, in letters big enough to read at a glance: the
// plate grows to fit its name, centred under the place.
void label(cairo_t* cr, double cx, double top, const std::string& caption) {
    const TextStyle letters = boldText(13, hex(0x2A120C), Align::Centre);
    const double width = textWidth(cr, caption, letters) + 16, height = 20;
    roundedRect(cr, cx - width / 2, top, width, height, 6);
    fillInked(cr, hex(0xFFF6DC), 2);
    text(cr, cx, top + 15, caption, letters);
}

void drawLabels(cairo_t* cr) {
    const Rect airport = fromLayout(layout::kAirport), dentist = fromLayout(layout::kDentist);
    const Rect house = fromLayout(layout::kHouse), yard = fromLayout(layout::kYard);
    label(cr, airport.cx(), airport.b - 22, "LENTOKENTTÄ");
    label(cr, dentist.cx(), dentist.b - 17, "HAMMASLÄÄKÄRI");
    label(cr, house.cx(), house.b - 18, "MUMMOLA");
    label(cr, yard.cx(), yard.b - 24, "KONSERTTITALO JA PIHA");
}

void drawMap(const Out& out, bool night) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    Lights lights;
    drawGround(cr);
    drawRoads(cr, lights);
    drawAirport(cr, lights);
    drawNeighbourhood(cr, lights);
    drawDentist(cr, lights);
    drawCottage(cr, lights);
    drawConcertHall(cr, lights);
    drawCompass(cr);
    if (night) {
        darkenForNight(cr);
        lightUp(cr, lights);
    }
    drawMarquee(cr, night);
    drawLabels(cr);
    // A frame around the map, inside the part of the picture that the window shows.
    cairo_rectangle(cr, 3, 3, 788, 566);
    setColour(cr, hex(0x5A3A22));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    saveRoom(out, night ? layout::kNightPicture : layout::kDayPicture, c);
}

}  // namespace

void drawTownMap(const Out& out) {
    drawMap(out, false);
    drawMap(out, true);
}

}  // namespace mediagen::room
