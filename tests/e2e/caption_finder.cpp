// Looks for a name in a crop of a screenshot, drawn as the game draws its name line at 1x: white
// letters (12 pt) on the dark name plate with its padding round them, whatever the picture.
// Exits 0 when found (and prints where), 1 when not, 2 on bad input.
//
//   kol_caption_finder TEXT CROP.ppm
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/screen/fonts.h"

namespace {

using kol::Surface;
using kol::TextImage;

// A binary PPM (P6, maxval 255), as ImageMagick writes it.
bool readPpm(const char* path, Surface& out) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    if (!(in >> magic >> width >> height >> maxval) || magic != "P6" || maxval != 255) return false;
    in.get();
    out.reset(width, height, 0);
    for (auto& pixel : out.pixels) {
        unsigned char rgb[3];
        if (!in.read(reinterpret_cast<char*>(rgb), 3)) return false;
        pixel = kol::rgb(rgb[0], rgb[1], rgb[2]);
    }
    return true;
}

int channel(kol::Pixel p, int shift) { return int((p >> shift) & 255); }

// Pixels the letters surely cover: with too few, a bare plate would match.
int telling(const TextImage& text) {
    return int(std::count_if(text.alpha.begin(), text.alpha.end(), [](std::uint8_t a) { return a >= 160; }));
}

// The name on its plate, as the game paints it into the frame.
Surface namePlate(kol::Fonts& fonts, const std::string& text) {
    constexpr int kPad = kol::kNamePlatePadding;
    constexpr kol::Color kPlate = kol::kNamePlateColor;
    Surface plate(fonts.width(kol::FontSize::Pt12, text) + 2 * kPad, fonts.height(kol::FontSize::Pt12) + 2 * kPad,
                  kol::rgb(kPlate.r, kPlate.g, kPlate.b));
    fonts.drawCaption(plate, kPad, kPad, kol::FontSize::Pt12, text, kol::kWhite);
    return plate;
}

// Every channel of every pixel within a little of the plate's, for a screen of fewer colours.
bool drawnAt(const Surface& crop, const Surface& plate, int left, int top) {
    constexpr int kSlack = 8;
    for (int y = 0; y < plate.height; ++y) {
        for (int x = 0; x < plate.width; ++x) {
            for (int shift : {16, 8, 0}) {
                if (std::abs(channel(crop.at(left + x, top + y), shift) - channel(plate.at(x, y), shift)) > kSlack)
                    return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kol_caption_finder TEXT CROP.ppm\n";
        return 2;
    }
    kol::Fonts fonts;
    Surface crop;
    if (!fonts.loaded() || !readPpm(argv[2], crop)) {
        std::cerr << "no font or no picture " << argv[2] << "\n";
        return 2;
    }
    const TextImage& text = fonts.render(kol::FontSize::Pt12, argv[1]);
    if (telling(text) < 24) {
        std::cerr << "too few telling pixels in the caption: " << telling(text) << "\n";
        return 2;
    }
    const Surface plate = namePlate(fonts, argv[1]);
    for (int top = 0; top + plate.height <= crop.height; ++top) {
        for (int left = 0; left + plate.width <= crop.width; ++left) {
            if (!drawnAt(crop, plate, left, top)) continue;
            std::printf("found %d %d\n", left, top);
            return 0;
        }
    }
    return 1;
}
