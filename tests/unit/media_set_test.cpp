// The generated media set in the game folder: every file the game names, pictures at the
// sizes their surfaces are drawn with, and every sprite's mask rule (pure black and white;
// the picture black wherever the mask is white).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen/bmp_decoder.h"

namespace {

namespace fs = std::filesystem;

fs::path gameDir() {
    if (const char* dir = std::getenv("KOL_GAME_DIR")) return dir;
    return KOL_GAME_DIR;
}

// A classic uncompressed BMP as the generator writes it: 24-bit, or 8-bit with a palette.
struct Bmp {
    int width = 0, height = 0, bitsPerPixel = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
    std::string error;                  // empty when the file was read
};

std::uint32_t le(const std::uint8_t* at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | at[i];
    return v;
}

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return {};
    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

enum class Read { HeaderOnly, Pixels };

Bmp readBmp(const fs::path& path, Read what = Read::Pixels) {
    Bmp bmp;
    const std::vector<std::uint8_t> file = fileBytes(path);
    const std::uint8_t* b = file.data();
    if (file.size() < 54 || b[0] != 'B' || b[1] != 'M') return bmp.error = "missing or not a BMP", bmp;
    if (le(b + 2, 4) != file.size()) return bmp.error = "file size field disagrees with the file", bmp;
    if (le(b + 14, 4) != 40 || le(b + 26, 2) != 1 || le(b + 30, 4) != 0)
        return bmp.error = "not an uncompressed BITMAPINFOHEADER bitmap", bmp;
    bmp.width = static_cast<int>(le(b + 18, 4));
    bmp.height = static_cast<int>(le(b + 22, 4));
    bmp.bitsPerPixel = static_cast<int>(le(b + 28, 2));
    if (bmp.width <= 0 || bmp.height <= 0 || bmp.width > 4096 || bmp.height > 4096)
        return bmp.error = "unexpected dimensions", bmp;
    if (bmp.bitsPerPixel != 24 && bmp.bitsPerPixel != 8) return bmp.error = "neither 24-bit nor 8-bit", bmp;
    const std::size_t colours = bmp.bitsPerPixel == 8 ? (le(b + 46, 4) ? le(b + 46, 4) : 256) : 0;
    const std::size_t offset = le(b + 10, 4);
    const std::size_t stride = ((std::size_t(bmp.width) * bmp.bitsPerPixel + 31) / 32) * 4;
    if (colours > 256 || offset < 54 + 4 * colours || offset + stride * bmp.height > file.size())
        return bmp.error = "pixel data out of the file", bmp;
    if (what == Read::HeaderOnly) return bmp;
    for (std::size_t i = 0; i < colours; ++i) bmp.palette.push_back(le(b + 54 + 4 * i, 3));
    bmp.pixels.resize(std::size_t(bmp.width) * bmp.height);
    std::uint32_t* out = bmp.pixels.data();
    for (int y = 0; y < bmp.height; ++y) {
        const std::uint8_t* row = b + offset + stride * std::size_t(bmp.height - 1 - y);
        for (int x = 0; x < bmp.width; ++x, ++out) {
            if (bmp.bitsPerPixel == 24) {
                *out = row[3 * x] | (std::uint32_t(row[3 * x + 1]) << 8) | (std::uint32_t(row[3 * x + 2]) << 16);
            } else {
                if (row[x] >= colours) return bmp.error = "palette index out of range", bmp;
                *out = bmp.palette[row[x]];
            }
        }
    }
    return bmp;
}

struct Size {
    int width, height;
};
constexpr Size kBackground{800, 600};
constexpr Size kBlock{320, 320};
constexpr Size kPanelBlock{400, 350};  // item icons are drawn with the panel's blit area
constexpr Size kCutScene{794, 572};

// Opaque pictures are plain copies; sprites have their "m" mask beside them; masks that
// pictures share are listed on their own.
enum class Kind { Opaque, Sprite, SharedMask };

struct PictureGroup {
    Size size;
    Kind kind;
    std::vector<std::string> paths;
};

const std::vector<std::string> kRooms = {
    "background/airport.bmp",  "background/arkisto.bmp",  "background/enterbs.bmp",    "background/hammas.bmp",
    "background/kartta.bmp",   "background/luola.bmp",    "background/nauhahuone.bmp", "background/papantalo.bmp",
    "background/piha.bmp",     "background/portaat.bmp",  "background/portit.bmp",     "background/yökartta.bmp",
};

const std::vector<PictureGroup>& pictures() {
    static const std::vector<PictureGroup> groups = {
        {kBackground, Kind::Opaque, kRooms},
        {{800, 100}, Kind::Opaque, {"background/palkki.bmp"}},
        {kCutScene, Kind::Opaque, {"background/credits.bmp", "valikuvat/alku.bmp"}},
        {{400, 350}, Kind::Sprite, {"background/inventory.bmp"}},
        {{500, 320}, Kind::Sprite, {"background/talk.bmp"}},
        {kBlock, Kind::Sprite,
         {"anim/0.bmp",     "anim/00.bmp",     "anim/1.bmp",     "anim/11.bmp",    "anim/2.bmp",
          "anim/22.bmp",    "anim/3.bmp",      "anim/33.bmp",    "anim/4.bmp",     "anim/44.bmp",
          "anim/5.bmp",     "anim/55.bmp",     "anim/6.bmp",     "anim/66.bmp",    "anim/cool.bmp",
          "anim/cool0.bmp", "anim/otto.bmp",   "anim/otto0.bmp", "anim/ottomaasta.bmp", "anim/ottomaasta0.bmp",
          "animation/kamera1.bmp", "animation/kamera2.bmp", "animation/kamera3.bmp", "animation/kello.bmp",
          "animation/kello2.bmp",  "animation/kello3.bmp",  "animation/nerd1.bmp",   "animation/nerd2.bmp",
          "animation/nerd3.bmp",   "animation/nerd4.bmp",   "animation/snerd1.bmp",  "animation/snerd2.bmp",
          "animation/snerd3.bmp",  "animation/snerd4.bmp",  "animation/talk1.bmp",   "animation/talk2.bmp",
          "animation/talk3.bmp",   "animation/talk4.bmp",   "animation/vaari0.bmp",  "animation/vaari1.bmp",
          "animation/vaari2.bmp",  "animation/vaari3.bmp"}},
        {kBlock, Kind::SharedMask, {"animation/mtalk.bmp"}},
        {kPanelBlock, Kind::Sprite,
         {"anim/vempu.bmp", "objects/cd.bmp", "objects/hampaat.bmp", "objects/kahvi.bmp", "objects/kivi.bmp",
          "objects/kolikko.bmp", "objects/passi.bmp", "objects/purkka1.bmp", "objects/purkka2.bmp",
          "objects/valokuva.bmp", "objects/vempupassi.bmp"}},
    };
    return groups;
}

struct SpritePair {
    std::string picture, mask;
};

std::vector<SpritePair> spritePairs() {
    std::vector<SpritePair> pairs;
    for (const PictureGroup& group : pictures()) {
        if (group.kind != Kind::Sprite) continue;
        for (const std::string& path : group.paths) {
            const std::size_t slash = path.rfind('/');
            const std::string folder = path.substr(0, slash + 1), name = path.substr(slash + 1);
            const bool oneOfTheMen = folder == "animation/" && name.rfind("talk", 0) == 0;
            pairs.push_back({path, folder + "m" + (oneOfTheMen ? std::string("talk.bmp") : name)});
        }
    }
    return pairs;
}

TEST(MediaSet, EveryPictureHasItsSize) {
    for (const PictureGroup& group : pictures()) {
        for (const std::string& path : group.paths) {
            SCOPED_TRACE(path);
            const Bmp bmp = readBmp(gameDir() / path, Read::HeaderOnly);
            if (!bmp.error.empty()) {
                ADD_FAILURE() << bmp.error;
                continue;
            }
            EXPECT_EQ(bmp.bitsPerPixel, 24);
            EXPECT_EQ(bmp.width, group.size.width);
            EXPECT_EQ(bmp.height, group.size.height);
            // The game's own loader takes it as well, at the same size.
            kol::Surface surface;
            std::string reason;
            EXPECT_TRUE(kol::loadBmpFile(gameDir() / path, surface, reason)) << reason;
            EXPECT_EQ(surface.width, bmp.width);
            EXPECT_EQ(surface.height, bmp.height);
        }
    }
}

TEST(MediaSet, EverySpriteFollowsTheMaskRule) {
    for (const SpritePair& pair : spritePairs()) {
        SCOPED_TRACE(pair.picture + " with " + pair.mask);
        const Bmp picture = readBmp(gameDir() / pair.picture);
        const Bmp mask = readBmp(gameDir() / pair.mask);
        if (!picture.error.empty() || !mask.error.empty()) {
            ADD_FAILURE() << "picture: " << picture.error << "; mask: " << mask.error;
            continue;
        }
        if (picture.width != mask.width || picture.height != mask.height) {
            ADD_FAILURE() << "picture and mask differ in size";
            continue;
        }
        std::size_t opaque = 0, grey = 0, colourUnderWhite = 0;
        for (std::size_t i = 0; i < mask.pixels.size(); ++i) {
            const std::uint32_t m = mask.pixels[i];
            if (m == 0) ++opaque;
            else if (m != 0xFFFFFF) ++grey;
            else if (picture.pixels[i] != 0) ++colourUnderWhite;
        }
        EXPECT_EQ(grey, 0u) << "mask pixels that are neither black nor white";
        EXPECT_EQ(colourUnderWhite, 0u) << "picture pixels that are not black where the mask is white";
        EXPECT_GT(opaque, 0u) << "the sprite shows nothing";
        EXPECT_LT(opaque, mask.pixels.size()) << "the sprite has no transparent part";
    }
}

// Only part of each background is ever seen; a picture that is one flat colour there is
// missing its art.
TEST(MediaSet, BackgroundsAreDrawnWhereTheyAreSeen) {
    std::vector<std::uint8_t> seen(1u << 24);  // one flag per 24-bit colour
    for (const std::string& path : kRooms) {
        SCOPED_TRACE(path);
        const Bmp bmp = readBmp(gameDir() / path);
        if (bmp.pixels.size() < 500u * bmp.width) {
            ADD_FAILURE() << "cannot read the background: " << bmp.error;
            continue;
        }
        int distinct = 0;
        for (std::size_t i = 0; i < 500u * bmp.width; ++i) distinct += !std::exchange(seen[bmp.pixels[i]], 1);
        for (std::size_t i = 0; i < 500u * bmp.width; ++i) seen[bmp.pixels[i]] = 0;
        EXPECT_GT(distinct, 200) << "too few colours for a drawn room";
    }
}

TEST(MediaSet, TitleIsA256ColourPictureWithWhiteLetters) {
    const fs::path path = gameDir().parent_path() / "generated" / "title.bmp";
    const Bmp title = readBmp(path);
    ASSERT_EQ(title.error, "");
    EXPECT_EQ(title.width, 320);
    EXPECT_EQ(title.height, 200);
    EXPECT_EQ(title.bitsPerPixel, 8);
    EXPECT_LE(title.palette.size(), 256u);
    std::size_t white = 0;
    for (std::uint32_t p : title.pixels) white += p == 0xFFFFFF;
    EXPECT_GT(white, 2000u) << "the title's letters are white and large";
    kol::Surface surface;
    std::string reason;
    EXPECT_TRUE(kol::loadBmpFile(path, surface, reason)) << reason;
    EXPECT_EQ(surface.width, 320);
}

TEST(MediaSet, SoundClipsAndHelpArePresent) {
    const char* files[] = {
        "musics/musa1.wav",        "musics/musa2.wav",       "musics/musa3.wav",        "musics/loppu.wav",
        "valikuvat/rofo.avi",      "valikuvat/alkudemo.avi", "valikuvat/kirjasto.avi",  "valikuvat/photo.avi",
        "valikuvat/lentokentta.avi", "valikuvat/loppudemo.avi", "vempu.HLP",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        std::error_code error;
        EXPECT_GT(fs::file_size(gameDir() / file, error), 1000u);
        EXPECT_FALSE(error) << error.message();
    }
}

}  // namespace
