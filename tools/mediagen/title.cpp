// The launcher's title picture: "Kolmurska" over the town's lit buildings at night,
// 320 x 200 with a 256-colour palette.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/mediagen/draw.h"
#include "tools/mediagen/modules.h"

namespace mediagen {
namespace {

// The title picture is 320 × 200. Pixel reading and encoding rely on these dimensions.
constexpr int kWidth = 320;
constexpr int kHeight = 200;

// Every draw from `rng` happens in a fixed order: four per star here, then one per window later.
// Changing the star count therefore also changes which windows are lit.
void drawSky(cairo_t* cr, Rng& rng) {
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    fillVertical(cr, hex(0x070A24), hex(0x2A2F6A), 0, 150);
    for (int i = 0; i < 70; ++i) {
        const double x = rng.uniform(0, kWidth), y = rng.uniform(0, 120);
        const double r = rng.uniform(0.4, 1.1);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        setColour(cr, hex(0xFFF6D8), rng.uniform(0.5, 1.0));
        cairo_fill(cr);
    }
    glow(cr, 272, 34, 34, hex(0xFFF2C0), 0.35);
    ellipse(cr, 272, 34, 14, 14);
    fillInked(cr, hex(0xFFF4CC), 1.2);
    // A sky-coloured disc offset by (7, -5) covers most of the moon, leaving a crescent on the
    // lower left.
    ellipse(cr, 279, 29, 12, 12);  // the crescent's shadow side
    setColour(cr, hex(0x101538));
    cairo_fill(cr);
}

// x is the wall's left edge, w its width and h the wall's height above the bottom of the picture.
// `spire` selects a 34 px pointed roof instead of a 12 px one.
struct House {
    double x, w, h;
    Rgb wall;
    bool spire;
};

// Window rows run every 13 px from 10 below the roofline while above y 188. Columns run every 11
// px from 6 px inside the wall while left of 9 px before its right edge. For example, a 40 px wide
// house gets columns at +6, +17 and +28. Each window uses one chance(0.55) draw.
void drawWindows(cairo_t* cr, const House& house, double top, Rng& rng) {
    for (double wy = top + 10; wy < kHeight - 12; wy += 13) {
        for (double wx = house.x + 6; wx < house.x + house.w - 9; wx += 11) {
            const bool lit = rng.chance(0.55);
            cairo_rectangle(cr, wx, wy, 5, 7);
            setColour(cr, lit ? hex(0xFFD86A) : hex(0x1A1C3A));
            cairo_fill(cr);
            if (lit) glow(cr, wx + 2.5, wy + 3.5, 9, hex(0xFFC850), 0.25);
        }
    }
}

void drawHouse(cairo_t* cr, const House& house, Rng& rng) {
    // The roof is drawn first, and the wall's top edge then covers the roof's base. The wall is 2
    // px taller than h so it reaches past the picture's bottom.
    const double top = kHeight - house.h;
    if (house.spire) {
        polygon(cr, {{house.x - 2, top}, {house.x + house.w / 2, top - 34}, {house.x + house.w + 2, top}});
        fillInked(cr, shade(house.wall, 0.7), 1.5);
    } else {
        polygon(cr, {{house.x - 3, top}, {house.x + house.w / 2, top - 12}, {house.x + house.w + 3, top}});
        fillInked(cr, hex(0x3A2440), 1.5);
    }
    cairo_rectangle(cr, house.x, top, house.w, house.h + 2);
    fillInked(cr, house.wall, 1.5);
    drawWindows(cr, house, top, rng);
}

// The back row is drawn first so the lower front row covers it. The first back house starts at -4
// and the last ends at 328, so the row runs past both edges.
void drawTown(cairo_t* cr, Rng& rng) {
    const House back[] = {
        {-4, 40, 62, hex(0x1C2250), false},  {34, 30, 80, hex(0x202658), true},
        {62, 44, 58, hex(0x1A1F4A), false},  {104, 36, 72, hex(0x22285C), false},
        {138, 50, 52, hex(0x1C2250), false}, {186, 32, 90, hex(0x242A60), true},
        {216, 46, 60, hex(0x1A1F4A), false}, {260, 36, 76, hex(0x20265A), false},
        {294, 34, 56, hex(0x1C2250), false},
    };
    for (const House& h : back) drawHouse(cr, h, rng);
    const House front[] = {
        {10, 56, 34, hex(0x2E2650), false}, {92, 64, 28, hex(0x34284E), false},
        {176, 52, 36, hex(0x2E2650), false}, {250, 66, 30, hex(0x34284E), false},
    };
    for (const House& h : front) drawHouse(cr, h, rng);
    // A street lamp or two in front.
    for (double x : {78.0, 238.0}) {
        inkLine(cr, x, 200, x, 168, 2.5, hex(0x0E0E20));
        glow(cr, x, 166, 16, hex(0xFFE08A), 0.5);
        ellipse(cr, x, 166, 3, 3);
        setColour(cr, hex(0xFFF0B0));
        cairo_fill(cr);
    }
}

void drawTitleText(cairo_t* cr) {
    // The size is scaled by 296 over the measured width, so for text whose width grows in
    // proportion to size, the word spans 296 of the 320 px. The shadow is drawn at an offset of
    // (2, 3) before the outlined white text centred at x 160.
    TextStyle style = boldText(60, hex(0xFFFFFF), Align::Centre);
    const std::string title = "Kolmurska";
    style.size *= 296 / textWidth(cr, title, style);
    TextStyle shadow = style;
    shadow.colour = hex(0x05061A);
    text(cr, 162, 88, title, shadow);
    style.outline = 2.5;
    style.outlineColour = hex(0x101030);
    text(cr, 160, 85, title, style);
}

// ---- 256-colour palette by median cut ---------------------------------------------------

using Colour = std::array<std::uint8_t, 3>;

// Packs the colour as 0xRRGGBB, the layout the palette and nearest() use.
std::uint32_t packed(const Colour& c) { return (std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | c[2]; }

// Duplicate colours are kept, so a box's size counts pixels rather than distinct colours.
struct ColourBox {
    std::vector<Colour> colours;
    // Returns the channel with the largest spread, keeping the lower channel on ties, or -1 when
    // all colours in the box are identical. medianCut only calls this on boxes holding more than
    // one colour.
    int widestChannel() const {
        int best = 0, bestRange = -1;
        for (int ch = 0; ch < 3; ++ch) {
            auto [lo, hi] = std::minmax_element(colours.begin(), colours.end(),
                                                [ch](const Colour& a, const Colour& b) { return a[ch] < b[ch]; });
            if ((*hi)[ch] - (*lo)[ch] > bestRange) {
                bestRange = (*hi)[ch] - (*lo)[ch];
                best = ch;
            }
        }
        return bestRange > 0 ? best : -1;
    }
    Colour average() const {
        std::array<std::uint64_t, 3> sum{};
        for (const Colour& c : colours)
            for (int ch = 0; ch < 3; ++ch) sum[ch] += c[ch];
        Colour avg{};
        // A rounded mean: half the count is added before dividing. For example, the values 1 and 2
        // average to 2.
        for (int ch = 0; ch < 3; ++ch) avg[ch] = static_cast<std::uint8_t>((sum[ch] + colours.size() / 2) / colours.size());
        return avg;
    }
};

// Repeatedly halves the largest box that can still be split, at its median along its widest
// channel. The tie-break on the packed value makes the split, and so the palette, repeatable. If
// no box can be split (too few distinct colours), the loop stops early and the palette has fewer
// than `count` entries.
std::vector<std::uint32_t> medianCut(std::vector<Colour> colours, std::size_t count) {
    std::vector<ColourBox> boxes{{std::move(colours)}};
    while (boxes.size() < count) {
        // Split the box with the most pixels that can still be split.
        int pick = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].colours.size() > 1 && boxes[i].widestChannel() >= 0 &&
                (pick < 0 || boxes[i].colours.size() > boxes[pick].colours.size()))
                pick = static_cast<int>(i);
        if (pick < 0) break;
        ColourBox& box = boxes[pick];
        const int ch = box.widestChannel();
        std::sort(box.colours.begin(), box.colours.end(), [ch](const Colour& a, const Colour& b) {
            return a[ch] != b[ch] ? a[ch] < b[ch] : packed(a) < packed(b);
        });
        // The lower half stays in place and the upper half becomes a new box. For example, 5
        // colours split into 2 and 3.
        const auto middle = box.colours.begin() + static_cast<std::ptrdiff_t>(box.colours.size() / 2);
        ColourBox upper{{middle, box.colours.end()}};
        box.colours.erase(middle, box.colours.end());
        boxes.push_back(std::move(upper));
    }
    std::vector<std::uint32_t> palette;
    for (const ColourBox& box : boxes) palette.push_back(packed(box.average()));
    return palette;
}

std::uint8_t nearest(const Colour& c, const std::vector<std::uint32_t>& palette) {
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = long((palette[i] >> 16) & 0xFF) - c[0];
        const long dg = long((palette[i] >> 8) & 0xFF) - c[1];
        const long db = long(palette[i] & 0xFF) - c[2];
        // The channels are weighted 3, 4 and 2 for red, green and blue. Because only a strictly
        // smaller distance wins, ties go to the earliest index.
        const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return static_cast<std::uint8_t>(best);
}

std::vector<Colour> pixelsOf(cairo_surface_t* surface) {
    // Flushing before reading the raw data makes sure all pending drawing is in memory. Rows are
    // `stride` bytes apart. Each pixel is read as a 32-bit word with red in bits 16..23, and the
    // top byte is ignored.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<Colour> pixels;
    pixels.reserve(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            pixels.push_back({std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
        }
    return pixels;
}

}  // namespace

void generateTitle(const std::filesystem::path& titleBmp) {
    // The fixed seed makes every run produce the same stars and lit windows.
    Canvas c(kWidth, kHeight, hex(0x000080));
    Rng rng(0x7171E);
    drawSky(c.cr(), rng);
    drawTown(c.cr(), rng);
    drawTitleText(c.cr());

    const std::vector<Colour> pixels = pixelsOf(c.surface());
    std::vector<std::uint32_t> palette = medianCut(pixels, 255);
    // Appended after the median-cut entries, so it is the last index. Pure white pixels map to it
    // with distance 0 unless an earlier entry is also exactly white.
    palette.push_back(0xFFFFFF);  // the letters' own white, exactly
    std::vector<std::uint8_t> indices;
    indices.reserve(pixels.size());
    for (const Colour& p : pixels) indices.push_back(nearest(p, palette));

    // The file name and its folder are split so writeBytes receives the folder as `out` and the
    // name separately.
    const Out out{titleBmp.parent_path()};
    writeBytes(out, titleBmp.filename().string(), encodeBmp8(kWidth, kHeight, indices, palette));
}

}  // namespace mediagen
