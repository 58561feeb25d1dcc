// The library: Vempu reads up on heavy, a page of the old book shows the way behind the
// airport's gate, and off he goes.
#include <cmath>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/clip_art.h"
#include "tools/mediagen/clip_scripts.h"
#include "tools/mediagen/clip_sound.h"

namespace mediagen::clip {

namespace {

using room::Rect;

// Total clip length, shared by the storyboard and the sound bed.
constexpr double kLength = 12.0;
// The book fills the screen from 4.2 to 8.4. The turning leaf is animated in the half unit before
// kPageTurn, and at kPageTurn the map appears.
constexpr double kBookFrom = 4.2, kPageTurn = 5.6, kBookTo = 8.4;
// The idea bulb pops at 8.8, and Vempu walks off from 9.8, both during the last library span of
// 8.4–12.
constexpr double kIdea = 8.8, kLeaves = 9.8;
constexpr double kFloorY = 330;

// Shared by the book on the table and the book pages, so the two read as the same book.
const Rgb kPaper = hex(0xF6EBCB);

void drawShelves(cairo_t* cr) {
    room::wall(cr, {0, 0, 640, kFloorY}, hex(0x6E8A6A), hex(0x4E6A50));
    // A fixed seed on every call keeps the spines identical from frame to frame; the order of rng
    // calls decides every book.
    Rng rng(31);
    const Rgb spines[] = {hex(0xB83A3A), hex(0x3A6AB8), hex(0xE0B040), hex(0x3A8A4A), hex(0x7A4AA0), hex(0xD07030)};
    for (double shelfX : {20.0, 230.0, 440.0}) {
        cairo_rectangle(cr, shelfX, 40, 180, 270);
        fillInked(cr, hex(0x7A4A2A));
        for (int row = 0; row < 4; ++row) {
            // The shelf boards are at 100, 166, 232 and 298, and books stand on them.
            const double base = 100 + row * 66;
            // Books of random width are packed with a gap of 1 until the start x reaches
            // shelfX+166.
            for (double x = shelfX + 10; x < shelfX + 166;) {
                const double w = rng.uniform(8, 15), h = rng.uniform(38, 54);
                cairo_rectangle(cr, x, base - h, w, h);
                fillInked(cr, spines[rng.range(0, 5)], 1.2);
                x += w + 1;
            }
            cairo_rectangle(cr, shelfX, base, 180, 8);
            fillInked(cr, hex(0x5A3418), 1.5);
        }
    }
    room::sign(cr, {250, 6, 390, 34}, "KIRJASTO", hex(0x2A3A2A), hex(0xF6EBCB), 18);
    cairo_rectangle(cr, 0, kFloorY, 640, 400 - kFloorY);
    fillVertical(cr, hex(0x8A5A3A), hex(0x6A4028), kFloorY, 400);
}

void drawTable(cairo_t* cr) {
    cairo_rectangle(cr, 150, 262, 300, 14);
    fillInked(cr, hex(0xA0683A));
    cairo_rectangle(cr, 160, 276, 280, 60);
    fillInked(cr, hex(0x7A4A2A));
    // The open book lying on the table, and a reading lamp.
    polygon(cr, {{250, 262}, {300, 252}, {350, 262}});
    fillInked(cr, kPaper, 1.5);
    inkLine(cr, 300, 252, 300, 262, 1.2);
    inkLine(cr, 410, 262, 410, 214, 3, hex(0x2A5A3A));
    polygon(cr, {{390, 222}, {430, 222}, {420, 204}, {400, 204}});
    fillInked(cr, hex(0x2E8A4E), 1.5);
    glow(cr, 410, 240, 60, hex(0xFFF0B0), 0.35);
}

void drawLightBulb(cairo_t* cr, double x, double y, double t) {
    // The bulb scales up from nothing over 0.25 after kIdea.
    const double pop = ease(progress(t, kIdea, kIdea + 0.25));
    if (pop <= 0) return;
    Saved saved(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, pop, pop);
    glow(cr, 0, 0, 46, hex(0xFFF4A0), 0.6);
    cairo_arc(cr, 0, 0, 16, 0, 2 * M_PI);
    fillInked(cr, hex(0xFFF2A0), 2);
    cairo_rectangle(cr, -7, 14, 14, 10);
    fillInked(cr, hex(0xA0A0A8), 1.5);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        inkLine(cr, 24 * std::cos(a), 24 * std::sin(a), 32 * std::cos(a), 32 * std::sin(a), 2, hex(0xFFE070));
    }
}

void drawLibrary(cairo_t* cr, double t) {
    SceneSpace space(cr);
    drawShelves(cr);
    // The walk takes 1.8 from kLeaves and runs from x=300 to 720.
    const double walk = progress(t, kLeaves, kLeaves + 1.8);
    const double x = lerp(300, 720, walk);
    const bool walking = walk > 0 && walk < 1;
    // The order of drawing decides depth. While reading, Vempu is drawn first with his feet at
    // 330, so the table covers his legs. Once leaving, he is drawn after the table at 380, in
    // front of it.
    if (walk <= 0) {  // reading behind the table, his legs hidden by it
        drawVempu(cr, {x, 330, 190, false, -1});
        drawTable(cr);
    } else {
        drawTable(cr);
        drawVempu(cr, {x, 380, 190, false, walking ? walkFrameAt(t) : -1});
    }
    // The bulb disappears as soon as he starts to leave.
    if (t < kLeaves) drawLightBulb(cr, 300, 96, t);
}

void textLines(cairo_t* cr, double left, double top, int count, double width) {
    for (int i = 0; i < count; ++i) {
        // Every fourth line (i%4==3) is 60% wide, like the short last line of a paragraph. Lines
        // are 14 apart.
        const double w = width * (i % 4 == 3 ? 0.6 : 1.0);
        inkLine(cr, left, top + i * 14, left + w, top + i * 14, 3, hex(0xA89A80));
    }
}

void drawRocker(cairo_t* cr, double cx, double cy) {
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    ellipse(cr, 0, -40, 24, 30);  // long hair behind the face
    fillInked(cr, hex(0x3A2418), 1.5);
    cairo_arc(cr, 0, -44, 15, 0, 2 * M_PI);
    fillInked(cr, hex(0xF2C6A0), 1.5);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, side * 5.5, -47, 2, 0, 2 * M_PI);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
    ellipse(cr, 0, -37, 4, 5);  // singing
    fillInked(cr, hex(0x8A2020), 1);
    roundedRect(cr, -22, -26, 44, 60, 10);
    fillInked(cr, hex(0x222228), 1.5);
    // The save and restore limit the guitar's tilt, so the raised arms after it are not rotated.
    cairo_save(cr);
    cairo_rotate(cr, -0.5);
    cairo_rectangle(cr, -4, -50, 8, 56);
    fillInked(cr, hex(0x6A4020), 1.2);
    ellipse(cr, 0, 14, 16, 20);
    fillInked(cr, hex(0xD03030), 1.5);
    cairo_restore(cr);
    for (double side : {-1.0, 1.0}) {  // horns up!
        inkLine(cr, side * 26, -20, side * 38, -56, 7, hex(0x222228));
        cairo_arc(cr, side * 38, -58, 5, 0, 2 * M_PI);
        fillInked(cr, hex(0xF2C6A0), 1.2);
    }
}

void drawMap(cairo_t* cr, const Rect& page) {
    const double l = page.l, top = page.t;
    const TextStyle label{.size = 17, .bold = true, .colour = hex(0x2A2A4A), .align = Align::Centre};
    text(cr, page.cx(), top + 34, "KARTTA", {.size = 24, .bold = true, .colour = hex(0x5A3A20), .align = Align::Centre});
    cairo_rectangle(cr, l + 20, top + 74, 150, 64);  // the airport
    fillInked(cr, hex(0x9AC0E0), 2);
    text(cr, l + 95, top + 112, "LENTOKENTTÄ", {.size = 15, .bold = true, .colour = hex(0x2A2A4A), .align = Align::Centre});
    cairo_rectangle(cr, l + 190, top + 80, 44, 58);  // the gate
    fillInked(cr, hex(0xE0B040), 2);
    text(cr, l + 212, top + 162, "PORTTI", label);
    const double dashes[] = {10, 7};
    // Dashes are 10 on and 7 off.
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, l + 212, top + 172);
    cairo_curve_to(cr, l + 220, top + 230, l + 120, top + 220, l + 110, top + 250);
    setColour(cr, hex(0xC03030));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Dash settings stay in the cairo state, so they are cleared here. Otherwise the ellipse
    // outline and every later stroke would come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    ellipse(cr, l + 110, top + 280, 80, 28);  // the cave
    fillInked(cr, hex(0x8A6A50), 2);
    text(cr, l + 110, top + 286, "LUOLA", {.size = 17, .bold = true, .colour = hex(0xF6EBCB), .align = Align::Centre});
    room::arrow(cr, l + 230, top + 250, 22, room::Arrow::Down, hex(0xC03030));
}

// When mapPage is false, the page is filled with placeholder text lines instead.
void drawBookPage(cairo_t* cr, const Rect& page, bool mapPage) {
    room::rect(cr, page);
    fillInkedVertical(cr, kPaper, shade(kPaper, 0.92), page.t, page.b, 2);
    if (mapPage) {
        drawMap(cr, page);
        return;
    }
    textLines(cr, page.l + 24, page.t + 30, 14, page.w() - 48);
}

void drawBook(cairo_t* cr, double t) {
    SceneSpace space(cr);
    cairo_rectangle(cr, 0, 0, 640, 400);
    fillVertical(cr, hex(0x5A3418), hex(0x3A2010), 0, 400);
    const Rect left{40, 20, 320, 340}, right{320, 20, 600, 340};
    roundedRect(cr, 30, 14, 580, 336, 8);
    fillInked(cr, hex(0x8A2A2A), 2.5);
    room::rect(cr, left);
    fillInkedVertical(cr, kPaper, shade(kPaper, 0.92), left.t, left.b, 2);
    text(cr, left.cx(), left.t + 44, "HEAVY", {.size = 34, .bold = true, .colour = hex(0x2A1A10), .align = Align::Centre});
    drawRocker(cr, left.cx(), left.t + 170);
    textLines(cr, left.l + 24, left.t + 236, 5, left.w() - 48);
    // The right page holds text until kPageTurn and the map from then on.
    drawBookPage(cr, right, t >= kPageTurn);
    // The turning leaf: it folds from the right edge over to the spine.
    const double turn = progress(t, kPageTurn - 0.5, kPageTurn);
    if (turn > 0 && turn < 1) {
        // The leaf covers from the spine to `edge`, and `edge` moves from the page's right side to
        // the spine, so the shaded leaf shrinks toward the spine.
        const double edge = lerp(right.r, right.l, ease(turn));
        room::rect(cr, {right.l, right.t, edge, right.b});
        fillInkedVertical(cr, shade(kPaper, 0.95), shade(kPaper, 0.85), right.t, right.b, 2);
    }
    // The spine line is drawn last, over both pages and the leaf.
    inkLine(cr, 320, 20, 320, 340, 3, hex(0x6A4A2A));
}

void drawLibraryClip(cairo_t* cr, double t) {
    // drawLibrary is used for both the first span and the last one; its walk and bulb depend on
    // `t`, so they only show in the last span.
    playStoryboard(cr, t, kLength, {{kBookFrom, drawLibrary}, {kBookTo, drawBook}, {kLength, drawLibrary}},
                   {{0.4, 4.0, "Vempu etsii kirjastosta tietoa heavystä."},
                    {4.6, 8.2, "Vanha kirja kertoo tien lentokentän portin taakse!"},
                    {8.7, 11.8, "Nyt Vempu uskaltaa mennä portista!"}});
}

synth::StereoBuffer librarySound() {
    synth::StereoBuffer bed = soundBed(kLength);
    constexpr double kTune[] = {72, 76, 79, 77, 76, 74, 72, 71, 72, 74, 76, 79, 81, 79, 76, 72};
    // Sixteen notes, one per kTune entry, 0.5 apart from 0.3; the last one starts at 7.8.
    for (int i = 0; i < 16; ++i) addTone(bed, Tone::Pluck, 0.3 + i * 0.5, kTune[i], 0.4, 0.45);
    // Twenty-two ticks 0.5 apart from 0.25; the last one falls at 10.75.
    for (int i = 0; i < 22; ++i) addTone(bed, Tone::Pluck, 0.25 + i * 0.5, 96, 0.02, 0.15);  // the wall clock
    // The rustle covers the same half unit as the turning leaf.
    addNoise(bed, {kPageTurn - 0.5, 0.5, 3000, 900, 0.9, 0.08, 61});
    // Two bells 0.12 apart go with the bulb popping up.
    addTone(bed, Tone::Bell, kIdea, 88, 1.0, 1.0);
    addTone(bed, Tone::Bell, kIdea + 0.12, 93, 1.0, 1.0);
    addFootsteps(bed, kLeaves, 6, 0.3, 70);
    return bed;
}

}  // namespace

Script libraryClip() { return {kol::media::kLibraryClip, kLength, drawLibraryClip, librarySound}; }

}  // namespace mediagen::clip
