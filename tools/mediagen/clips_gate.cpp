// Through the gate: Vempu slips through the airport's gate, finds a hatch in the floor of
// the service corridor and climbs down into the cave.
#include <cmath>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/clip_art.h"
#include "tools/mediagen/clip_scripts.h"
#include "tools/mediagen/clip_sound.h"

namespace mediagen::clip {

namespace {

using room::Rect;

// Timeline in seconds. The doors open from 1.6 to 2.4 and Vempu is through by 3.8. The corridor
// starts at 4.2, he reaches the hatch at 5.8 and is down by 7.8. The cave starts at 8.2 and he
// lands at 9.2.
constexpr double kLength = 12.0;
constexpr double kDoorsOpen = 1.6, kThroughGate = 3.8;
constexpr double kCorridor = 4.2, kAtHatch = 5.8, kDown = 7.8;
constexpr double kCave = 8.2, kLands = 9.2;
constexpr double kFloorY = 330;

const Rect kGate{380, 90, 520, kFloorY};
// The hatch straddles the floor line, from y 324 to 360, with its centre at 342. The corridor uses
// that centre both for his feet and for the clip edge.
const Rect kHatch{300, kFloorY - 6, 420, kFloorY + 30};

// A plane climbing away in the distance.
void drawPlane(cairo_t* cr, double t) {
    Saved plane(cr);
    // The plane moves from (70, 170) to (300, 80) by kThroughGate. drawHall clips it to the
    // window.
    const double climb = progress(t, 0, kThroughGate);
    cairo_translate(cr, lerp(70, 300, climb), lerp(170, 80, climb));
    cairo_rotate(cr, -0.3);
    polygon(cr, {{-4, 0}, {8, 0}, {-10, 16}, {-18, 16}});  // the far wing
    fillInked(cr, hex(0xC8CCD8), 1);
    ellipse(cr, 0, 0, 34, 6);
    fillInked(cr, hex(0xF4F4F8), 1.2);
    polygon(cr, {{-34, -1}, {-28, -1}, {-22, -16}, {-30, -16}});  // the tail fin
    fillInked(cr, hex(0xC03030), 1);
    for (double wx = -16; wx < 24; wx += 7) {
        cairo_arc(cr, wx, -1, 1.2, 0, 2 * M_PI);
        setColour(cr, hex(0x3A4A6A));
        cairo_fill(cr);
    }
}

void drawHall(cairo_t* cr, double t) {
    room::wall(cr, {0, 0, 640, kFloorY}, hex(0xC8D4E0), hex(0xA0B0C4));
    const Rect window{30, 40, 330, 200};
    room::windowPane(cr, window, hex(0x6AA8E8), hex(0xC8E4F8), hex(0x5A6A7A));
    {
        // The scope ends the clip before the floor is drawn, so only the plane is limited to the
        // window.
        Saved clip(cr);
        room::rect(cr, window);
        cairo_clip(cr);
        drawPlane(cr, t);
    }
    room::plainFloor(cr, kFloorY, hex(0x8A94A4), hex(0xB0B8C8));
}

void drawGate(cairo_t* cr, double t) {
    room::doorFrame(cr, kGate, hex(0x4A5A6A), 12);
    room::rect(cr, kGate);
    fillVertical(cr, hex(0x1A1E2A), hex(0x2A3040), kGate.t, kGate.b);
    room::sign(cr, {kGate.l, 40, kGate.r, 76}, "PORTTI 3", hex(0x1E2A4A), hex(0xFFD34A), 22);
    // Eased over 0.8 s up to half the gate's width, 70 px. Each leaf slides that far outward, and
    // the clip to the gate rect hides the part that has gone past the frame.
    const double open = ease(progress(t, kDoorsOpen, kDoorsOpen + 0.8)) * kGate.w() / 2;
    Saved clip(cr);  // the leaves slide away into the walls
    room::rect(cr, kGate);
    cairo_clip(cr);
    room::doorLeaf(cr, {kGate.l - open, kGate.t, kGate.cx() - open, kGate.b}, hex(0x9AB0C8), false);
    room::doorLeaf(cr, {kGate.cx() + open, kGate.t, kGate.r + open, kGate.b}, hex(0x9AB0C8), true);
}

void drawGateScene(cairo_t* cr, double t) {
    SceneSpace space(cr);
    drawHall(cr, t);
    drawGate(cr, t);
    // He walks from x 40 to x 480 between 0.3 and 3.8 s. `inside` rises from 0 at x 400 to 1 at x
    // 480.
    const double u = progress(t, 0.3, kThroughGate);
    const double x = lerp(40, kGate.cx() + 30, u);
    const double inside = progress(x, kGate.l + 20, kGate.cx() + 30);
    Saved clip(cr);
    if (inside > 0) {  // the walls either side hide him, and the dark swallows him
        room::rect(cr, kGate);
        cairo_clip(cr);
    }
    // He is drawn as a group so that the fade applies to the whole figure at once, not to each
    // overlapping part.
    cairo_push_group(cr);
    drawVempu(cr, {x, 350, 170, false, u < 1 ? walkFrameAt(t) : -1});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1.0 - inside);
    // The clip is dropped and the frame drawn again so that it lies over him as he passes through.
    cairo_reset_clip(cr);
    room::doorFrame(cr, kGate, hex(0x4A5A6A), 12);
}

void drawCorridor(cairo_t* cr, double t) {
    SceneSpace space(cr);
    room::wall(cr, {0, 0, 640, kFloorY}, hex(0x5A5E66), hex(0x3E424A));
    for (double y : {50.0, 70.0}) {  // pipes along the wall
        cairo_rectangle(cr, 0, y, 640, 12);
        fillInkedVertical(cr, hex(0x9A8A6A), hex(0x6A5A3A), y, y + 12, 1.5);
    }
    glow(cr, 360, 120, 160, hex(0xFFE8A0), 0.25);
    cairo_rectangle(cr, 0, kFloorY, 640, 70);
    fillVertical(cr, hex(0x4A4A50), hex(0x2E2E34), kFloorY, 400);
    // The open hatch: a dark hole with warning stripes and the ladder's top.
    ellipse(cr, kHatch.cx(), kHatch.cy(), kHatch.w() / 2, kHatch.h() / 2);
    fillInked(cr, hex(0x0A0A0E), 2);
    // Five stripes start at x 310, 332, 354, 376 and 398.
    for (double x = kHatch.l + 10; x < kHatch.r - 10; x += 22) {
        polygon(cr, {{x, kHatch.t - 34}, {x + 12, kHatch.t - 34}, {x + 4, kHatch.t - 2}, {x - 8, kHatch.t - 2}});
        fillInked(cr, hex(0xFFD34A), 1.2);
    }
    inkLine(cr, kHatch.l + 40, kHatch.cy(), kHatch.l + 40, kHatch.t - 30, 4, hex(0xA0A0A8));
    inkLine(cr, kHatch.r - 40, kHatch.cy(), kHatch.r - 40, kHatch.t - 30, 4, hex(0xA0A0A8));
    // He walks from x 80 to the hatch centre (360) between 4.3 and 5.8 s. From 6.0 to 7.8 s his
    // feet then ease 220 px below the rim, and the clip at y 342 hides whatever has gone down.
    const double walk = progress(t, kCorridor + 0.1, kAtHatch);
    const double down = ease(progress(t, kAtHatch + 0.2, kDown));
    const double x = lerp(80, kHatch.cx(), walk);
    Saved clip(cr);
    if (down > 0) {  // only what is still above the rim shows
        cairo_rectangle(cr, 0, 0, 640, kHatch.cy());
        cairo_clip(cr);
    }
    drawVempu(cr, {x, kHatch.cy() + down * 220, 170, false, walk > 0 && walk < 1 ? walkFrameAt(t) : -1});
}

void drawCave(cairo_t* cr, double t) {
    SceneSpace space(cr);
    cairo_rectangle(cr, 0, 0, 640, 400);
    fillVertical(cr, hex(0x3A2A22), hex(0x1A120E), 0, 400);
    Rng rng(83);
    for (double x = 0; x < 640; x += rng.uniform(40, 70)) {  // stalactites
        const double len = rng.uniform(30, 90);
        polygon(cr, {{x, 0}, {x + 30, 0}, {x + 15, len}});
        fillInked(cr, hex(0x5A4436), 1.5);
    }
    polygon(cr, {{0, 320}, {120, 300}, {260, 316}, {420, 296}, {640, 318}, {640, 400}, {0, 400}});
    fillInkedVertical(cr, hex(0x5A4436), hex(0x2A1E18), 296, 400);
    glow(cr, 320, 250, 200, hex(0xFFB060), 0.25);
    // A rope ladder hangs from the hole he came through.
    for (double side : {-14.0, 14.0}) inkLine(cr, 320 + side, 0, 320 + side, 250, 3, hex(0xB08A5A));
    for (double y = 20; y < 250; y += 26) inkLine(cr, 306, y, 334, y, 3, hex(0xB08A5A));
    // He drops from feet at y 140 to y 330 between 8.2 and 9.2 s. From 9.8 s he alternates looking
    // and not looking every 0.8 s.
    const double drop = ease(progress(t, kCave, kLands));
    const bool looking = t > kLands + 0.6 && std::fmod(t, 1.6) > 0.8;
    drawVempu(cr, {320, lerp(140, 330, drop), 170, looking, -1});
    for (int i = 0; i < 3; ++i) {  // drips
        // Each drip falls 250 px every 1.25 s, at x 120, 310 and 500, offset from one another by
        // 0.37 of a cycle.
        const double phase = std::fmod(t * 0.8 + i * 0.37, 1.0);
        const double dx = 120 + i * 190;
        ellipse(cr, dx, 60 + phase * 250, 3, 5);
        setColour(cr, hex(0x9AD0F0), 0.8);
        cairo_fill(cr);
    }
}

void drawGateClip(cairo_t* cr, double t) {
    playStoryboard(cr, t, kLength, {{kCorridor, drawGateScene}, {kCave, drawCorridor}, {kLength, drawCave}},
                   {{0.4, 4.0, "Vempu livahtaa portista läpi..."},
                    {4.4, 8.0, "...ja kiipeää salaisesta luukusta alas."},
                    {8.6, 11.7, "Luolassa on pimeää ja kosteaa..."}});
}

// Eleven steps 0.32 s apart from 0.4 s put the last one at 3.6 s, just before kThroughGate. The
// whoosh rises from 700 to 2200 Hz while the doors open. Six plucks alternating MIDI 50 and 52 run
// from 6.1 to 7.6 s, during the climb down.
synth::StereoBuffer gateSound() {
    synth::StereoBuffer bed = soundBed(kLength);
    addTone(bed, Tone::Bell, 0.3, 79, 0.9, 0.8);
    addTone(bed, Tone::Bell, 0.8, 75, 1.2, 0.8);
    addFootsteps(bed, 0.4, 11, 0.32, 101);
    addNoise(bed, {kDoorsOpen, 0.8, 700, 2200, 0.7, 0.1, 102});
    addFootsteps(bed, kCorridor + 0.2, 5, 0.32, 103);
    for (int i = 0; i < 6; ++i) addTone(bed, Tone::Pluck, kAtHatch + 0.3 + i * 0.3, 50 + (i % 2) * 2, 0.1, 0.8);
    // The cave sounds are built in their own 3.8 s buffer, starting at time zero. This way the
    // echo touches only the cave sounds, and the buffer is mixed in at kCave. The landing thump at
    // 1.0 s falls at 9.2 s.
    synth::StereoBuffer cave = soundBed(kLength - kCave);
    addNoise(cave, {0, kLength - kCave, 260, 180, 0.5, 1.0, 104});
    addNoise(cave, {kLands - kCave, 0.25, 300, 120, 1.0, 0.003, 105});
    for (int i = 0; i < 5; ++i) addTone(cave, Tone::Bell, 0.5 + i * 0.7, 93 + (i % 3) * 2, 0.08, 0.6, -3);
    synth::addEcho(cave, 0.23, 0.5, 0.5);
    bed.mixIn(cave, 1.0f, kCave);
    return bed;
}

}  // namespace

Script gateClip() { return {kol::media::kGateClip, kLength, drawGateClip, gateSound}; }

}  // namespace mediagen::clip
