// The ending: Vempu slips the CD into the band's tape player; on stage the band mimes to
// its backing tape until the CD takes over, the playback is exposed and the crowd boos.
#include <cmath>
#include <string>

#include "tools/mediagen/backgrounds_kit.h"
#include "tools/mediagen/backgrounds_people.h"
#include "tools/mediagen/clip_art.h"
#include "tools/mediagen/clip_scripts.h"
#include "tools/mediagen/clip_sound.h"
#include "tools/mediagen/music_score.h"

namespace mediagen::clip {

namespace {

using room::Rect;

// Timeline in seconds. The disc moves into the tray from 1.0 to 2.2 and the play light comes on at
// 2.8. The stage scene starts at 4.0, the tape gives way to the CD at 6.6, boos run from 7.5, and
// the victory scene starts at 12.0.
constexpr double kLength = 16.0;
constexpr double kDiscFrom = 1.0, kDiscIn = 2.2, kPlayLight = 2.8;
constexpr double kStage = 4.0, kSwitch = 6.6, kBoo = 7.5, kVictory = 12.0;
constexpr double kFloorY = 330;

// Rects are given as left, top, right, bottom. The deck's stand is drawn from its bottom edge
// (320) down to 6 px below the floor line.
const Rect kDeck{380, 150, 560, 320};
const Rect kTray{410, 270, 530, 284};

// A filled disc, a pink arc from -0.6 to 0.3 rad at 0.6 r as a sheen, and a dark hub at 0.18 r.
void drawDisc(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillInkedVertical(cr, hex(0xE8ECF4), hex(0x9AA4B8), cy - r, cy + r, 1.5);
    cairo_arc(cr, cx, cy, r * 0.6, -0.6, 0.3);
    setColour(cr, hex(0xF0B0E0), 0.7);
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * M_PI);
    fillInked(cr, hex(0x2A2A30), 1);
}

// Three holes sit 120 degrees apart on an 18 px circle, rotated together by `turn` radians.
void drawReel(cairo_t* cr, double cx, double cy, double turn) {
    cairo_arc(cr, cx, cy, 34, 0, 2 * M_PI);
    fillInked(cr, hex(0x3A2A20), 2);
    for (int i = 0; i < 3; ++i) {
        const double a = turn + i * 2 * M_PI / 3;
        cairo_arc(cr, cx + 18 * std::cos(a), cy + 18 * std::sin(a), 8, 0, 2 * M_PI);
        fillInked(cr, hex(0x8A8A90), 1.2);
    }
    cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
    fillInked(cr, hex(0xC8C8D0), 1.2);
}

// Both reels stay still until the play light, then turn at 5 rad/s, the right one 1.2 times as
// fast. The tray is drawn 18 px deeper from 0.6 s to 2.4 s, just around the disc's move.
void drawDeck(cairo_t* cr, double t) {
    cairo_rectangle(cr, kDeck.l + 20, kDeck.b, 140, kFloorY - kDeck.b + 6);  // the stand
    fillInked(cr, hex(0x2A2A30));
    room::rect(cr, kDeck);
    fillInkedVertical(cr, hex(0x5A5A66), hex(0x3A3A44), kDeck.t, kDeck.b, 2.5);
    const double turn = t > kPlayLight ? (t - kPlayLight) * 5 : 0;
    drawReel(cr, kDeck.l + 50, kDeck.t + 50, turn);
    drawReel(cr, kDeck.r - 50, kDeck.t + 50, turn * 1.2);
    text(cr, kDeck.cx(), kDeck.t + 110, "MANKKA", {.size = 14, .bold = true, .colour = hex(0xC8C8D0), .align = Align::Centre});
    const bool open = t > kDiscFrom - 0.4 && t < kDiscIn + 0.2;
    const Rect tray = open ? Rect{kTray.l, kTray.t, kTray.r, kTray.b + 18} : kTray;
    room::rect(cr, tray);
    fillInked(cr, hex(0x1A1A20), 1.5);
    cairo_arc(cr, kDeck.r - 20, kDeck.b - 20, 6, 0, 2 * M_PI);
    fillInked(cr, t > kPlayLight ? hex(0x50F070) : hex(0x305030), 1.2);
}

// Shared by the backstage and victory scenes, so both show the same deck state for the same t.
void drawBandRoom(cairo_t* cr, double t) {
    room::wall(cr, {0, 0, 640, kFloorY}, hex(0x4A3060), hex(0x2E1E40));
    room::sign(cr, {60, 40, 240, 80}, "BÄNDIN KOPPI", hex(0x1E1430), hex(0xFFD34A), 20);
    cairo_rectangle(cr, 0, kFloorY, 640, 70);
    fillVertical(cr, hex(0x3A2A2A), hex(0x22181A), kFloorY, 400);
    drawDeck(cr, t);
}

// The disc eases from (300, 250), radius 18, to the tray's centre at y 290, radius 12. It
// disappears once u reaches 1, as it has gone into the tray.
void drawBackstage(cairo_t* cr, double t) {
    SceneSpace space(cr);
    drawBandRoom(cr, t);
    drawVempu(cr, {240, 350, 180, false, -1});
    const double u = ease(progress(t, kDiscFrom, kDiscIn));
    if (u < 1) drawDisc(cr, lerp(300, kTray.cx(), u), lerp(250, kTray.b + 6, u), lerp(18, 12, u));
}

struct BandMember {
    double cx;
    Rgb shirt, hair;
};
const BandMember kBand[] = {{170, hex(0x1E1E24), hex(0xE8D070)}, {320, hex(0x8A1A1A), hex(0x2A1A10)}, {470, hex(0x1E2A48), hex(0x6A2A18)}};
constexpr double kBandHeight = 170, kStageY = 262;

// Uses the same 0.8 and 0.085 body proportions of kBandHeight as the mouth placement in drawBand:
// feet at 262 put the line at about 112.3.
double headY(double feetY) { return feetY - kBandHeight * 0.8 - kBandHeight * 0.085 * 0.95; }

// Neck and body are drawn around the origin after rotating -0.9 rad at (cx, cy). Saved puts the
// transform back afterwards.
void drawGuitar(cairo_t* cr, double cx, double cy, Rgb body) {
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.9);
    cairo_rectangle(cr, -4, -70, 8, 70);
    fillInked(cr, hex(0x6A4020), 1.5);
    ellipse(cr, 0, 10, 20, 24);
    fillInked(cr, body, 2);
}

// Before kSwitch each member bobs up to 6 px, out of phase with the others by the index. From
// kSwitch they stand still with open mouths and a "?!" balloon. Member 1 gets the mike stand;
// members 0 and 2 get red and blue guitars.
void drawBand(cairo_t* cr, double t) {
    const bool caught = t >= kSwitch;
    for (int i = 0; i < 3; ++i) {
        const BandMember& m = kBand[i];
        const double bob = caught ? 0 : std::abs(std::sin(t * 7.3 + i)) * 6;
        const double feetY = kStageY - bob;
        room::person(cr, {m.cx, feetY, kBandHeight, m.shirt, hex(0x22222A), m.hair, room::kSkin, false, 0});
        if (i == 1) {
            inkLine(cr, m.cx + 30, kStageY, m.cx + 30, headY(feetY) + 14, 3, hex(0x9A9AA4));  // the mike stand
            cairo_arc(cr, m.cx + 30, headY(feetY) + 12, 6, 0, 2 * M_PI);
            fillInked(cr, hex(0x3A3A40), 1.2);
        } else {
            drawGuitar(cr, m.cx, feetY - kBandHeight * 0.45, i == 0 ? hex(0xE23A3A) : hex(0x3AA0E2));
        }
        if (caught) {  // mouths fall open, and a red face of shame
            ellipse(cr, m.cx, headY(feetY) + kBandHeight * 0.085 * 0.45, 4, 5);
            fillInked(cr, hex(0x3A1010), 1);
            speechBalloon(cr, m.cx, headY(feetY) - 44, "?!", 18, m.cx, headY(feetY) - 20);
        }
    }
}

// The generator is re-seeded with 7 on every frame, so the spacing and heights of the silhouettes
// repeat from frame to frame. While the show is on, only the sine jump, phased by x, moves.
void drawCrowd(cairo_t* cr, double t) {
    Rng rng(7);
    for (double x = -10; x < 660; x += rng.uniform(26, 40)) {
        const double jump = t < kSwitch ? std::abs(std::sin(t * 6 + x)) * 8 : 0;
        const double y = 322 - jump + rng.uniform(0, 14);
        const bool armsUp = t < kSwitch && rng.chance(0.5);
        if (armsUp) {
            inkLine(cr, x - 10, y, x - 16, y - 46, 6, hex(0x1A1420));
            inkLine(cr, x + 10, y, x + 16, y - 46, 6, hex(0x1A1420));
        }
        cairo_arc(cr, x, y - 10, 15, 0, 2 * M_PI);
        setColour(cr, hex(0x1A1420));
        cairo_fill(cr);
        roundedRect(cr, x - 22, y + 2, 44, 60, 12);
        cairo_fill(cr);
    }
}

void drawDrumKit(cairo_t* cr) {
    for (double x : {250.0, 390.0}) {  // cymbals on their stands
        inkLine(cr, x, 130, x, 230, 2.5, hex(0x9A9AA4));
        ellipse(cr, x, 130, 30, 7);
        fillInked(cr, hex(0xE8C050), 1.5);
    }
    for (double x : {285.0, 355.0}) {
        ellipse(cr, x, 176, 20, 12);
        fillInked(cr, hex(0xC83A3A), 1.5);
    }
    cairo_arc(cr, 320, 214, 42, 0, 2 * M_PI);  // the bass drum with its star
    fillInked(cr, hex(0xF0F0F4), 2);
    cairo_arc(cr, 320, 214, 42, 0, 2 * M_PI);
    setColour(cr, hex(0xC83A3A));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    text(cr, 320, 226, "★", {.size = 36, .colour = hex(0xC83A3A), .align = Align::Centre});
}

// Drawn back to front: the sky, the drum kit, the stage floor, the lights, the band and then the
// crowd. The bass drum's lower edge, at 256, stays above the stage line at 262.
void drawStage(cairo_t* cr, double t) {
    SceneSpace space(cr);
    cairo_rectangle(cr, 0, 0, 640, 400);
    fillVertical(cr, hex(0x1A1028), hex(0x2E1A3A), 0, 400);
    drawDrumKit(cr);
    cairo_rectangle(cr, 0, kStageY, 640, 100);
    fillVertical(cr, hex(0x4A3020), hex(0x2A1A10), kStageY, 400);
    for (int i = 0; i < 3; ++i) {  // spotlights sweeping while the show is on
        // Until kSwitch each beam's foot sweeps up to 60 px either way. After it the beams hold
        // still, turn white and rise from 0.18 to 0.3 opacity.
        const double sweep = t < kSwitch ? std::sin(t * 1.3 + i * 2) * 60 : 0;
        polygon(cr, {{kBand[i].cx - 8, 0}, {kBand[i].cx + 8, 0}, {kBand[i].cx + 70 + sweep, kStageY},
                     {kBand[i].cx - 70 + sweep, kStageY}});
        setColour(cr, t < kSwitch ? hex(0xFFF2C0) : hex(0xFFFFFF), t < kSwitch ? 0.18 : 0.3);
        cairo_fill(cr);
    }
    drawBand(cr, t);
    drawCrowd(cr, t);
    if (t > kBoo) {
        constexpr double kBooX[] = {90, 300, 520};
        for (int i = 0; i < 3; ++i)
            if (std::fmod(t + i * 0.4, 1.2) < 0.9) speechBalloon(cr, kBooX[i], 290 - i * 12, "BUUU!", 20, kBooX[i] - 10, 330);
    }
}

// Seed 12 fixes the confetti's x positions and starting heights. Each star falls 60 px/s and wraps
// at 320. The last Vempu field turns true one second into the scene.
void drawVictory(cairo_t* cr, double t) {
    SceneSpace space(cr);
    drawBandRoom(cr, t);
    Rng rng(12);
    for (int i = 0; i < 14; ++i) {  // confetti of stars
        const double x = rng.uniform(20, 620), y = std::fmod(rng.uniform(0, 300) + (t - kVictory) * 60, 320);
        cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
        setColour(cr, rng.chance(0.5) ? hex(0xFFD34A) : hex(0xF06A9A));
        cairo_fill(cr);
    }
    drawVempu(cr, {200, 356, 250, false, -1, t > kVictory + 1.0});
}

// The music on the CD: two four-bar sections at 152 bpm, with the lead as an organ with vibrato.
music::Song polka() {
    music::Song song;
    auto& s = song.style;
    s.bpm = 152;
    s.lead = synth::Instrument{synth::Wave::Organ, {0.01, 0.2, 0.8, 0.05}, 0.3, 0.0, 0.5, 6000, 0, 6, 25, 6.5, 0.05};
    s.bass = synth::Instrument{synth::Wave::Triangle, {0.004, 0.15, 0.4, 0.05}, 0.4};
    s.comp = synth::Instrument{synth::Wave::Organ, {0.004, 0.1, 0.5, 0.04}, 0.12, 0.3};
    s.bassPattern = "R - . . L - . .";
    s.compPattern = ". . x . . . x .";
    s.kick = "x.......x.......";
    s.snare = "....x.......x...";
    s.hat = "................";
    s.drumGain = 0.4;
    song.tailSeconds = 1.0;
    song.sections = {{"C G7 G7 C",
                      {"E5 - G5 - C6 - G5 -", "F5 - D5 - B4 - G4 -", "F5 - D5 - B4 - D5 -", "E5 - C5 - C5 - . ."}},
                     {"C F G7 C",
                      {"G5 G5 A5 G5 E5 - C5 -", "A5 A5 B5 A5 F5 - D5 -", "G5 - F5 - D5 - B4 -", "C5 - - - . . . ."}}};
    return song;
}

// The riff and the cheer are built in their own 2.6 s buffer and mixed in at kStage. The disc
// buffer spans 5.2 s, from 6.8 s to 12.0 s, where the victory scene begins. The fanfare is eight
// bells 0.18 s apart from 12.3 s; the last one is held 2 s and ends near 15.56 s, inside the 16 s
// clip.
synth::StereoBuffer endingSound() {
    synth::StereoBuffer bed = soundBed(kLength);
    addNoise(bed, {0, kStage, 120, 90, 0.15, 0.5, 131});  // the backstage hum
    addTone(bed, Tone::Buzz, kDiscIn, 45, 0.4, 0.6);
    addTone(bed, Tone::Pluck, kDiscIn + 0.45, 60, 0.05, 1.0);
    addTone(bed, Tone::Beep, kPlayLight, 88, 0.1, 0.6);
    synth::StereoBuffer show = soundBed(kSwitch - kStage);
    addBandRiff(show, 0, 2, 0.9);
    addCheer(show, 0, kSwitch - kStage, 132);
    bed.mixIn(show, 1.0f, kStage);
    addNoise(bed, {kSwitch, 0.45, 3500, 250, 1.0, 0.01, 133});  // the scratch as the tape gives way
    synth::StereoBuffer disc = soundBed(kVictory - kSwitch - 0.2);
    disc.mixIn(music::renderSong(polka(), disc.rate), 0.8f);
    bed.mixIn(disc, 1.0f, kSwitch + 0.2);
    addBoo(bed, kBoo, kVictory - kBoo);
    constexpr double kFanfare[] = {60, 64, 67, 72, 67, 72, 76, 79};
    for (int i = 0; i < 8; ++i) addTone(bed, Tone::Bell, kVictory + 0.3 + i * 0.18, kFanfare[i], i == 7 ? 2.0 : 0.3, 0.9);
    return bed;
}

void drawEndingClip(cairo_t* cr, double t) {
    // Scenes are listed by the time each one ends: backstage until 4.0, stage until 12.0 and
    // victory until 16. Captions carry their own start and end times.
    playStoryboard(cr, t, kLength, {{kStage, drawBackstage}, {kVictory, drawStage}, {kLength, drawVictory}},
                   {{0.4, 3.8, "Vempu laittaa CD:n bändin mankkaan..."},
                    {4.3, 6.4, "Konsertti alkaa!"},
                    {6.8, 9.4, "Mankasta soikin CD! Playback paljastuu!"},
                    {9.6, 11.8, "Yleisö buuaa bändin pois lavalta!"},
                    {12.4, 15.5, "Vempu teki sen!"}},
                   0.6);
}

}  // namespace

Script endingClip() { return {kol::media::kEndingClip, kLength, drawEndingClip, endingSound}; }

}  // namespace mediagen::clip
