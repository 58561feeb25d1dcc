// The two still pictures of the cut-scene window (794 x 572): the foreword, whose old
// television frames the area where the clips play, and the credits.
#include <cmath>
#include <string>

#include "tools/mediagen/draw.h"
#include "tools/mediagen/modules.h"

namespace mediagen {
namespace {

// Both pictures use this canvas size. Full-width fills, the floor line, the centred text and the
// right curtain's position are all derived from it.
constexpr int kWidth = 794;
constexpr int kHeight = 572;
// Where the cut-scene window shows its clips.
constexpr double kClipX = 104, kClipY = 74, kClipW = 320, kClipH = 200;

// Painted first, so every later layer covers it. The wall gradient fills y 0..470 and the floor
// fills 470..572. The wall stripes are 14 px wide on a 36 px pitch, at 3.5% white. The floor
// boards are lines every 22 px from 490: 490, 512, 534 and 556, since 578 is past the bottom.
void drawLivingRoom(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kWidth, 470);
    fillVertical(cr, hex(0x4A3550), hex(0x6E4C5A), 0, 470);
    for (double x = 0; x < kWidth; x += 36) {
        cairo_rectangle(cr, x, 0, 14, 470);
        setColour(cr, hex(0xFFFFFF), 0.035);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 470, kWidth, kHeight - 470);
    fillVertical(cr, hex(0x7A4E2E), hex(0x4E301A), 470, kHeight);
    for (double y = 490; y < kHeight; y += 22) inkLine(cr, 0, y, kWidth, y, 1.2, hex(0x3A2212));
    // The heavy seam where the wall meets the floor. It is drawn after the boards so none of them
    // crosses it.
    inkLine(cr, 0, 470, kWidth, 470, 3);
}

// The body spans x 40..540 and y 326..476, so it straddles the floor line at 470. The three doors
// start at 56, 206 and 356, each 134 wide. Each knob sits at the door's centre (x + 67) at y 400.
void drawSideboard(cairo_t* cr) {
    roundedRect(cr, 40, 326, 500, 150, 8);
    fillInkedVertical(cr, hex(0x9A6638), hex(0x6A4022), 326, 476);
    for (double x : {56.0, 206.0, 356.0}) {
        roundedRect(cr, x, 344, 134, 112, 6);
        fillInked(cr, hex(0x845430), 2);
        ellipse(cr, x + 67, 400, 5, 5);
        fillInked(cr, hex(0xE0B860), 1.5);
    }
}

// The cabinet spans 62..522 by 34..324, and its feet overlap the sideboard top at 326. The bezel
// is the clip area grown by 12 px on each side, giving 92..436 by 62..286.
void drawTelevision(cairo_t* cr) {
    // Cabinet, bezel and the dark screen where the clips will play.
    roundedRect(cr, 62, 34, 460, 290, 24);
    fillInkedVertical(cr, hex(0xA8703E), hex(0x6E4422), 34, 324, 3);
    roundedRect(cr, kClipX - 12, kClipY - 12, kClipW + 24, kClipH + 24, 18);
    fillInked(cr, hex(0x2C2A30), 2.5);
    // The black screen must match kClip exactly, because that is where the cut-scene window paints
    // its clips.
    cairo_rectangle(cr, kClipX, kClipY, kClipW, kClipH);
    setColour(cr, hex(0x000000));
    cairo_fill(cr);
    // Two dials at x 478, each with a 12 px pointer at the given angle in radians. At -1.0 the
    // pointer ends near (484.5, 101.9), up and to the right. At 3.6 it ends near (467.2, 164.7),
    // left and slightly up.
    for (const auto& [y, angle] : {std::pair{112.0, -1.0}, std::pair{170.0, 3.6}}) {
        ellipse(cr, 478, y, 18, 18);
        fillInkedVertical(cr, hex(0xE8D8B0), hex(0xA89870), y - 18, y + 18, 2.5);
        inkLine(cr, 478, y, 478 + 12 * std::cos(angle), y + 12 * std::sin(angle), 2.5);
    }
    // Speaker slots every 10 px from 214 while below 300, which gives nine slots (214..294).
    for (double y = 214; y < 300; y += 10) {
        roundedRect(cr, 448, y, 60, 4, 2);
        setColour(cr, hex(0x3A2210));
        cairo_fill(cr);
    }
    // The two feet under the cabinet's bottom edge at 324.
    roundedRect(cr, 100, 324, 30, 8, 3);
    fillInked(cr, hex(0x3A2A20), 2);
    roundedRect(cr, 454, 324, 30, 8, 3);
    fillInked(cr, hex(0x3A2A20), 2);
}

void drawForewordSheet(cairo_t* cr) {
    Saved saved(cr);
    cairo_translate(cr, 548, 24);
    roundedRect(cr, 4, 6, 232, 524, 6);
    setColour(cr, hex(0x000000), 0.3);
    cairo_fill(cr);
    roundedRect(cr, 0, 0, 232, 524, 6);
    fillInkedVertical(cr, hex(0xFFF8E6), hex(0xEFE2C2), 0, 524, 2.5);
    ellipse(cr, 116, 12, 7, 7);
    fillInked(cr, hex(0xC8302A), 2);

    TextStyle heading;
    heading.size = 26;
    heading.bold = true;
    heading.colour = hex(0x5A1A10);
    heading.align = Align::Centre;
    // x 116 is half the sheet's 232 px width, so the centred heading sits in the middle.
    text(cr, 116, 56, "Kolmurska", heading);
    TextStyle body;
    body.size = 14.5;
    body.colour = hex(0x2A2030);
    // The paragraphs flow down from here. Each starts 10 px below the y returned by the previous
    // paragraph call.
    double y = 92;
    for (const char* part : {
             "Kaupunkiin on saapunut bändi, ja tänä iltana se soittaa konserttitalossa. Vempu on bändin "
             "suurin fani, ja hänen unelmansa on päästä bändin koppiin backstagelle.",
             "Ovella vahtii kuitenkin jättimäinen Poke, eikä sisälle pääse ilman omaa passia. Vempun on "
             "keksittävä keino.",
             "Oikea hiiren nappi kävelyttää Vempua. Vasen nappi tekee valitun toiminnon: OTA, KATSO, "
             "KÄYTÄ tai PUHU. TAVARAT-napilla voit yhdistellä tavaroita.",
             "F2 tallentaa, F3 lataa ja Esc lopettaa pelin.",
         }) {
        // A width of 200 starting at x 16 leaves a 16 px margin on both sides of the 232 px sheet.
        y = paragraph(cr, 16, y, 200, 19, part, body) + 10;
    }
    TextStyle hint = body;
    hint.bold = true;
    hint.colour = hex(0x5A1A10);
    hint.align = Align::Centre;
    // Placed at a fixed y of 486, independent of where the flowing paragraphs end.
    paragraph(cr, 16, 486, 200, 19, "Paina mitä tahansa näppäintä.", hint);
}

// The layer order matters because each layer paints over the earlier ones: room, then sideboard,
// then television, then the sheet. Swapping the sideboard and the television would hide the
// television's feet.
void drawForeword(const Out& out) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    drawLivingRoom(cr);
    drawSideboard(cr);
    drawTelevision(cr);
    drawForewordSheet(cr);
    // Written as a 24-bit BMP under the name that kol::media gives the foreword.
    writeBmp24(out, kol::media::kForewordPicture, c.surface());
}

// ---- credits ----------------------------------------------------------------------------

void drawCurtain(cairo_t* cr, double x0, double x1) {
    // Splits the curtain into five folds. For example, x0 = 0 and x1 = 110 give w = 22, with folds
    // at 0, 22, 44, 66 and 88. Each fold's gradient runs over its first 60%, here 13.2 px. The
    // rectangles are w + 0.5 wide so neighbouring folds overlap slightly and no gap shows between
    // them.
    const int folds = 5;
    const double w = (x1 - x0) / folds;
    for (int i = 0; i < folds; ++i) {
        cairo_rectangle(cr, x0 + i * w, 0, w + 0.5, kHeight);
        fillHorizontal(cr, hex(0x7A0E1A), hex(0xB8243A), x0 + i * w, x0 + i * w + w * 0.6);
    }
    // A single 3 px outline around the whole curtain, not one per fold.
    cairo_rectangle(cr, x0, 0, x1 - x0, kHeight);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Three beams at x 200, 397 (the canvas centre) and 594. Each is a trapezoid 28 px wide at the top
// and 220 px wide at y 500, ending in an elliptical pool of light. The curtains are drawn after
// the beams so they cover the outer beam edges; the right beam reaches x 704, inside the right
// curtain.
void drawStage(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    fillVertical(cr, hex(0x140C24), hex(0x2C1838), 0, kHeight);
    for (double x : {200.0, 397.0, 594.0}) {
        polygon(cr, {{x - 14, 0}, {x + 14, 0}, {x + 110, 500}, {x - 110, 500}});
        setColour(cr, hex(0xFFF0C0), 0.08);
        cairo_fill(cr);
        ellipse(cr, x, 500, 110, 18);
        setColour(cr, hex(0xFFF0C0), 0.12);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 480, kWidth, kHeight - 480);
    fillVertical(cr, hex(0x6A4426), hex(0x3A2414), 480, kHeight);
    inkLine(cr, 0, 480, kWidth, 480, 3);
    drawCurtain(cr, 0, 110);
    drawCurtain(cr, kWidth - 110, kWidth);
    // The valance across the top.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kWidth, 0);
    cairo_line_to(cr, kWidth, 40);
    // The valance's bottom edge runs right to left in 66.2 px scallops, from x 794 down to 65.8 →
    // -0.4, twelve scallops in all. The last one ends just past the left edge, and close_path
    // returns the path to (0, 0). With both control points at y 62, each scallop dips to 40 + 0.75
    // × 22 = 56.5.
    for (double x = kWidth; x > 0; x -= 66.2) cairo_curve_to(cr, x - 15, 62, x - 51, 62, x - 66.2, 40);
    cairo_close_path(cr);
    // The gradient runs over 0..60, which covers the deepest point of the scallops at 56.5.
    fillInkedVertical(cr, hex(0xB8243A), hex(0x7A0E1A), 0, 60, 3);
}

// The title is centred at y 140. The role/name pairs start at 200, each name 28 px below its role,
// with pairs 66 px apart: roles at 200, 266, 332 and 398, the last name at 426. The thanks line
// sits at 486 and the key hint at 540.
void drawCredits(const Out& out) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    drawStage(cr);
    TextStyle title;
    title.size = 56;
    title.bold = true;
    title.align = Align::Centre;
    title.outline = 3;
    text(cr, kWidth / 2.0, 140, "Kolmurska", title);
    TextStyle role;
    role.size = 16;
    role.colour = hex(0xF0C860);
    role.align = Align::Centre;
    // Copied from role so the name inherits the centred alignment before it changes size, weight
    // and colour.
    TextStyle name = role;
    name.size = 22;
    name.bold = true;
    name.colour = hex(0xFFFFFF);
    double y = 200;
    const std::pair<const char*, const char*> lines[] = {
        {"Tarina, ohjelmointi ja kuvat", "Kolmurskan tekijät"},
        {"Musiikki ja äänet", "Kolmurskan oma syntetisaattori"},
        {"Videot", "Kolmurskan piirtämät ja koodaamat"},
        {"Pääosassa", "Vempu"},
    };
    for (const auto& [what, who] : lines) {
        text(cr, kWidth / 2.0, y, what, role);
        text(cr, kWidth / 2.0, y + 28, who, name);
        y += 66;
    }
    // Copied from name, so the thanks line stays bold and centred.
    TextStyle thanks = name;
    thanks.size = 26;
    thanks.colour = hex(0xFFE8A0);
    text(cr, kWidth / 2.0, 486, "Kiitos kun pelasit!", thanks);
    // Copied from role, so the hint is centred and not bold.
    TextStyle hint = role;
    hint.size = 14;
    hint.colour = hex(0xE8D8C0);
    text(cr, kWidth / 2.0, 540, "Paina mitä tahansa näppäintä.", hint);
    writeBmp24(out, kol::media::kCreditsPicture, c.surface());
}

}  // namespace

void generateStills(const Out& out) {
    drawForeword(out);
    drawCredits(out);
}

}  // namespace mediagen
