// The intro: the band's van rolls up to the concert hall, Vempu arrives and dreams of the
// band's room, and then meets the doorman at the stage door.
#include <cmath>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/clip_art.h"
#include "tools/mediagen/clip_scripts.h"
#include "tools/mediagen/clip_sound.h"

namespace mediagen::clip {

namespace {

using room::Rect;

// Total clip length in the same time unit as `t`; playStoryboard and soundBed both get it, so
// picture and sound share one timeline.
constexpr double kLength = 14.0;
// The van drives in between these two times, and the engine buzz in introSound lasts kVanStops -
// kVanArrives = 2.6.
constexpr double kVanArrives = 0.4, kVanStops = 3.0;
// drawBand draws nobody outside this window; each member's own walk is offset inside it.
constexpr double kBandFrom = 3.0, kBandTo = 4.8;
// Vempu walks in from 5.0, stands still from 7.4, and the thought cloud starts growing at 7.8.
constexpr double kVempuFrom = 5.0, kVempuStops = 7.4, kDreamFrom = 7.8;
// The storyboard switches from the street to the stage door here; the "?" balloon and the boing
// sound are both placed at kCut + 1.2 = 11.2.
constexpr double kCut = 10.0;
// The town and the hall sit above kRoadTop, the road is the strip from 250 to 300, and the
// sidewalk runs from 300 to the bottom at 400.
constexpr double kRoadTop = 250, kSidewalkTop = 300;
// The doors are centred on this x, and the band walks toward it.
constexpr double kHallDoorX = 470;

// Sky first, then houses on top of it.
void drawTown(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, kRoadTop);
    fillVertical(cr, hex(0x2B1E4F), hex(0xF08A5D), 0, kRoadTop);
    // The generator is reseeded with the same value on every call, so each frame gets the same
    // houses and lit windows. Adding or removing an rng call shifts every later house.
    Rng rng(11);
    // Each step is a random 50 to 80. Starting at -10 covers the left edge, and stopping before
    // 320 leaves the right half to the hall.
    for (double x = -10; x < 320; x += rng.uniform(50, 80)) {  // far houses on the left
        const double h = rng.uniform(60, 130);
        cairo_rectangle(cr, x, kRoadTop - h, rng.uniform(45, 70), h);
        fillInked(cr, hex(0x4A2F5E), 1.5);
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, x + 8 + i * 14, kRoadTop - h + 14, 8, 10);
            setColour(cr, rng.chance(0.6) ? hex(0xFFD66B) : hex(0x2E1E3C));
            cairo_fill(cr);
        }
    }
}

// Bulbs run along the top and bottom edges of the board and chase one another over time.
void drawBulbs(cairo_t* cr, const Rect& board, double t) {
    int i = 0;
    const auto bulb = [&](double x, double y) {
        // `i` is captured by reference and counts every bulb, both rows included. With t=0 the
        // dark bulbs are i=0,3,6,…; at t=0.125 the offset is 1, so the dark ones are i=2,5,…, and
        // the gap moves one bulb every eighth of a time unit.
        const bool lit = (i++ + static_cast<int>(t * 8)) % 3 != 0;
        cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
        fillInked(cr, lit ? hex(0xFFF2A0) : hex(0x8A6A3A), 1);
    };
    // Bulbs go every 18 from board.l+8 while below board.r, 6 above the top edge and 6 below the
    // bottom. The comma operator draws the top bulb before the bottom one, so they get consecutive
    // counter values.
    for (double x = board.l + 8; x < board.r; x += 18) bulb(x, board.t - 6), bulb(x, board.b + 6);
}

void drawConcertHall(cairo_t* cr, double t) {
    // The right edge, 660, lies past the 640 width used for the frame elsewhere, so the hall runs
    // off the side.
    const Rect hall{300, 40, 660, kRoadTop};
    room::brickWall(cr, hall, hex(0x9A4048), hex(0x5E2830), 5);
    // The same rectangle is laid again as a path so it can be stroked as the wall's outline after
    // the bricks are drawn.
    room::rect(cr, hall);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 290, 30, 360, 18);
    fillInked(cr, hex(0x6E2A36));
    const Rect board{330, 74, 610, 130};
    room::sign(cr, board, "KONSERTTI TÄNÄÄN!", hex(0x1E1430), hex(0xFFD34A), 26);
    drawBulbs(cr, board, t);
    // The doors are 100 wide, centred on kHallDoorX, and reach from 160 down to the road.
    const Rect doors{kHallDoorX - 50, 160, kHallDoorX + 50, kRoadTop};
    room::rect(cr, doors);
    fillInkedVertical(cr, hex(0xFFE6A0), hex(0xF2B860), doors.t, doors.b);
    // This line splits the two door leaves.
    inkLine(cr, doors.cx(), doors.t, doors.cx(), doors.b);
    const Rect poster{560, 150, 620, 230};
    room::rect(cr, poster);
    fillInked(cr, hex(0x2A2440));
    text(cr, poster.cx(), 222, "ROCK!", {.size = 13, .bold = true, .colour = hex(0xFF5A5A), .align = Align::Centre});
    ellipse(cr, poster.cx(), 180, 14, 18);
    fillInked(cr, hex(0xE8B04A), 1.5);
}

void drawStreet(cairo_t* cr) {
    cairo_rectangle(cr, 0, kRoadTop, 640, kSidewalkTop - kRoadTop);
    fillVertical(cr, hex(0x3A3848), hex(0x2C2A38), kRoadTop, kSidewalkTop);
    for (double x = 10; x < 640; x += 70) {
        cairo_rectangle(cr, x, kRoadTop + 24, 36, 4);
        setColour(cr, hex(0xE8E0B0), 0.8);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, kSidewalkTop, 640, 8);
    fillInked(cr, hex(0x9A96A0), 1.5);
    cairo_rectangle(cr, 0, kSidewalkTop + 8, 640, 400 - kSidewalkTop - 8);
    fillVertical(cr, hex(0x8C8794), hex(0x6E6A78), kSidewalkTop + 8, 400);
    for (double x = 0; x < 640; x += 80) inkLine(cr, x, kSidewalkTop + 8, x - 30, 400, 1.2, hex(0x5E5A68));
}

// The band's van, its front to the right; `wheelTurn` in radians.
void drawVan(cairo_t* cr, double x, double wheelTurn) {
    // floorY, here 286, is the wheel axle line; the body rises 86 above it.
    const double floorY = kRoadTop + 36;
    cairo_move_to(cr, x, floorY);
    cairo_line_to(cr, x, floorY - 86);
    cairo_line_to(cr, x + 170, floorY - 86);
    // This sloped edge from x+170 to x+210 is the windscreen's line, which the triangle below
    // follows.
    cairo_line_to(cr, x + 210, floorY - 46);
    cairo_line_to(cr, x + 224, floorY - 40);
    cairo_line_to(cr, x + 224, floorY);
    cairo_close_path(cr);
    fillInkedVertical(cr, hex(0x8A5AD0), hex(0x5A3490), floorY - 86, floorY);
    polygon(cr, {{x + 172, floorY - 80}, {x + 204, floorY - 48}, {x + 172, floorY - 48}});
    fillInked(cr, hex(0xBFE6F5), 1.5);
    // A lightning bolt and two notes: the band's colours.
    polygon(cr, {{x + 60, floorY - 78}, {x + 40, floorY - 40}, {x + 62, floorY - 44}, {x + 50, floorY - 8},
                 {x + 92, floorY - 54}, {x + 70, floorY - 50}, {x + 86, floorY - 78}});
    fillInked(cr, hex(0xFFD34A), 1.5);
    for (double nx : {112.0, 140.0}) {
        ellipse(cr, x + nx, floorY - 26, 7, 5);
        fillInked(cr, hex(0xFFFFFF), 1.2);
        inkLine(cr, x + nx + 6, floorY - 26, x + nx + 6, floorY - 62, 2.5, hex(0xFFFFFF));
    }
    // Wheels sit at x+44 and x+180 with radius 20. The line from the hub is a spoke whose angle
    // shows the wheel turning.
    for (double wx : {44.0, 180.0}) {
        cairo_arc(cr, x + wx, floorY, 20, 0, 2 * M_PI);
        fillInked(cr, hex(0x222026));
        cairo_arc(cr, x + wx, floorY, 9, 0, 2 * M_PI);
        fillInked(cr, hex(0xB8B4C0), 1.5);
        inkLine(cr, x + wx, floorY, x + wx + 8 * std::cos(wheelTurn), floorY + 8 * std::sin(wheelTurn), 2);
    }
}

double vanX(double t) {
    const double u = progress(t, kVanArrives, kVanStops);
    // The factor 1-(1-u)² starts fast and flattens, so the van slows into its stop. At u=0.5 it is
    // 0.75, three quarters of the way from -260 to 60.
    return lerp(-260, 60, 1 - (1 - u) * (1 - u));
}

void drawBand(cairo_t* cr, double t) {
    if (t < kBandFrom || t > kBandTo) return;
    const Rgb hair[] = {hex(0x2A1A10), hex(0xE8D070), hex(0x6A2A18)};
    for (int i = 0; i < 3; ++i) {
        // Member i walks from 3.0+0.25i to 4.5+0.1i: 3.0–4.5, 3.25–4.6 and 3.5–4.7. All three
        // finish before kBandTo, so each has reached the door before the early return hides the
        // band.
        const double u = progress(t, kBandFrom + i * 0.25, kBandTo - 0.3 + i * 0.1);
        // A member who has not started yet, or has already gone in, is skipped.
        if (u <= 0 || u >= 1) continue;
        const double x = lerp(280, kHallDoorX, u);
        // |sin(18u)|·3 gives a bounce of up to 3 per step; subtracting it lifts the feet.
        const double bob = std::abs(std::sin(u * 18)) * 3;
        room::person(cr, {x, kRoadTop - bob, 92, hex(0x1E1E24), hex(0x3A3A58), hair[i], room::kSkin, false, 1});
    }
}

void drawThoughtCloud(cairo_t* cr, double t) {
    // The cloud grows over half a time unit from kDreamFrom.
    const double grow = ease(progress(t, kDreamFrom, kDreamFrom + 0.5));
    if (grow <= 0) return;
    Saved saved(cr);
    const double cx = 350, cy = 120;
    for (int i = 0; i < 3; ++i) {
        // These are the three trailing bubbles between Vempu and the cloud. They are drawn before
        // the translate, so only their radii grow, not their positions.
        cairo_arc(cr, 262 + i * 24, 226 - i * 26, (5 + i * 3) * grow, 0, 2 * M_PI);
        fillInked(cr, hex(0xFFFFFF), 1.5);
    }
    // Translating before scaling makes the cloud grow about its own centre (350, 120).
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, grow, grow);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // A new sub-path keeps each arc from being joined to the previous one by a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 70 * std::cos(a), 42 * std::sin(a), 30, 0, 2 * M_PI);
    }
    ellipse(cr, 0, 0, 78, 50);
    setColour(cr, hex(0xFFFFFF));
    // The eight puffs and the middle ellipse overlap. The winding rule fills the overlaps as one
    // solid shape, where even-odd would leave holes in them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    // Inside: the band's room door with its star, and a guitar.
    room::sign(cr, {-70, -52, 10, -28}, "BÄNDI", hex(0x2A2440), hex(0xFFD34A), 16);
    room::doorLeaf(cr, {-60, -24, 0, 50}, hex(0xC0563A), false);
    polygon(cr, {{-30, -16}, {-26, -6}, {-16, -6}, {-24, 0}, {-21, 10}, {-30, 4}, {-39, 10}, {-36, 0}, {-44, -6}, {-34, -6}});
    fillInked(cr, hex(0xFFD34A), 1.2);
    Saved guitar(cr);
    // The guitar is placed at (40, 8) inside the cloud and tilted 0.5 radians.
    cairo_translate(cr, 40, 8);
    cairo_rotate(cr, 0.5);
    cairo_rectangle(cr, -4, -58, 8, 50);
    fillInked(cr, hex(0x6A4020), 1.5);
    ellipse(cr, 0, 8, 20, 24);
    fillInked(cr, hex(0xE23A3A), 1.8);
    cairo_arc(cr, 0, 4, 5, 0, 2 * M_PI);
    fillInked(cr, hex(0x1E1430), 1);
}

// Drawing goes back to front: town, hall, street, band, van, then Vempu, so later items cover
// earlier ones.
void drawStreetScene(cairo_t* cr, double t) {
    SceneSpace space(cr);
    drawTown(cr);
    drawConcertHall(cr, t);
    drawStreet(cr);
    drawBand(cr, t);
    const double x = vanX(t);
    // The wheel radius is 20, so x/20 radians is the roll that matches distance travelled. The
    // spoke stops turning when the van stops.
    drawVan(cr, x, x / 20);
    if (t >= kVempuFrom) {
        const double u = progress(t, kVempuFrom, kVempuStops);
        const bool walking = u < 1;
        // Vempu walks from x=-60 to 230. While walking he takes the frame for `t`, and -1 once
        // standing.
        drawVempu(cr, {lerp(-60, 230, u), 342, 130, false, walking ? walkFrameAt(t) : -1});
        drawThoughtCloud(cr, t);
    }
}

void drawDoorman(cairo_t* cr, double cx, double feetY) {
    Saved saved(cr);
    cairo_translate(cr, cx, feetY);
    // Scaling about the feet widens the figure without moving where it stands.
    cairo_scale(cr, 1.5, 1.0);  // as broad as a wardrobe
    constexpr double kTall = 270;
    room::person(cr, {0, 0, kTall, hex(0x1C1C22), hex(0x2E2E3A), hex(0x3A2A20), hex(0xD9A57E), false, -1});
    // With kTall=270 this is -216 - 21.8 ≈ -237.8. The dark bar below spans 8 above and 4 below
    // that height.
    const double eyesY = -kTall * 0.8 - kTall * 0.085 * 0.95;
    roundedRect(cr, -20, eyesY - 8, 40, 12, 4);
    fillInked(cr, hex(0x101014), 1.5);
}

void drawStageDoor(cairo_t* cr, double t) {
    SceneSpace space(cr);
    room::brickWall(cr, {0, 0, 640, 330}, hex(0x7A3A3A), hex(0x3E2222), 17);
    const Rect door{380, 110, 520, 330};
    room::doorFrame(cr, door, hex(0x4A4A52), 10);
    room::doorLeaf(cr, door, hex(0x5A6A78), true);
    room::sign(cr, {370, 24, 530, 60}, "BACKSTAGE", hex(0x1E1430), hex(0xFF6A5A), 22);
    glow(cr, 450, 80, 130, hex(0xFFE8A0), 0.35);
    cairo_rectangle(cr, 0, 330, 640, 70);
    fillVertical(cr, hex(0x54505E), hex(0x3A3644), 330, 400);
    drawDoorman(cr, 450, 372);
    drawVempu(cr, {170, 372, 130, false, -1});
    // The "?" appears at 11.2, the same moment as the boing in introSound.
    if (t > kCut + 1.2) speechBalloon(cr, 190, 180, "?", 30, 180, 222);
}

void drawIntro(cairo_t* cr, double t) {
    // Each scene is paired with the time it ends: the street runs until kCut, then the stage door
    // until kLength. Each caption is start, end and text.
    playStoryboard(cr, t, kLength, {{kCut, drawStreetScene}, {kLength, drawStageDoor}},
                   {{0.6, 4.8, "Kuuluisa rockbändi on tullut kaupunkiin!"},
                    {5.2, 9.8, "Vempu haluaa päästä bändin koppiin!"},
                    {10.4, 13.6, "Mutta ovella vahtii jättiläinen..."}});
}

synth::StereoBuffer introSound() {
    synth::StereoBuffer bed = soundBed(kLength);
    addBandRiff(bed, 0.0, 8, 0.7);
    addTone(bed, Tone::Buzz, kVanArrives, 31, kVanStops - kVanArrives, 0.9, 5);
    // The whistle starts 0.25 before the van stops.
    addTone(bed, Tone::Whistle, kVanStops - 0.25, 93, 0.3, 0.5, -2);
    // There is one noise per band member, 0.5 apart from 3.2, each with a different last field
    // (20, 21, 22).
    for (int i = 0; i < 3; ++i) addNoise(bed, {kBandFrom + 0.2 + i * 0.5, 0.15, 400, 200, 1.0, 0.003, 20u + i});
    addFootsteps(bed, kVempuFrom, 8, 0.3, 40);
    // Two bells 0.15 apart mark the thought cloud appearing.
    addTone(bed, Tone::Bell, kDreamFrom, 84, 0.8, 0.7, 0);
    addTone(bed, Tone::Bell, kDreamFrom + 0.15, 88, 0.8, 0.7, 0);
    addTone(bed, Tone::Boing, kCut + 1.2, 55, 0.5, 0.8, -5);
    return bed;
}

}  // namespace

// This bundles the clip id, length, drawing function and sound function into one Script.
Script introClip() { return {kol::media::kIntroClip, kLength, drawIntro, introSound}; }

}  // namespace mediagen::clip
