/*
 * Wraps SDL_ttf for two fixed sizes. The constructor keeps the first listed file that opens at
 * both sizes; otherwise both fonts stay null, and width and height fall back to a fixed cell per
 * code point. render rasterises a caption once into an alpha-only TextImage, cached by size and
 * text. blendText mixes that coverage into a surface in any colour, so one rendering serves every
 * colour.
 */
#include "platform/screen/fonts.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/utf8.h"

namespace kol {

namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/freefont/FreeMono.ttf",
    "/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf",
    "/usr/share/fonts/truetype/urw-base35/NimbusMonoPS-Regular.ttf",
};

// Courier's cell when no font file can be opened.
constexpr int kFallbackAdvance[2] = {10, 8};

// Pt12 maps to slot 0 and every other size to slot 1, the same slots kPixelSize and fonts_ use.
int index(FontSize size) { return size == FontSize::Pt12 ? 0 : 1; }

// Blends one 8-bit channel by alpha/255, rounded to nearest: back 0, front 255, alpha 128 gives
// (32640 + 127) / 255 = 128.
std::uint8_t mix(std::uint32_t back, std::uint32_t front, std::uint32_t alpha) {
    return std::uint8_t((front * alpha + back * (255 - alpha) + 127) / 255);
}

}  // namespace

Fonts::Fonts() {
    // If TTF_Init fails, every file is skipped and the fallback metrics are used.
    ttfStarted_ = TTF_Init() == 0;
    for (const char* file : kFontFiles) {
        if (!ttfStarted_ || !std::filesystem::exists(file)) continue;
        fonts_[0] = TTF_OpenFont(file, kPixelSize[0]);
        fonts_[1] = TTF_OpenFont(file, kPixelSize[1]);
        // Both sizes must open from the same file. Otherwise any font that did open is closed and
        // the next file is tried.
        if (fonts_[0] && fonts_[1]) {
            file_ = file;
            return;
        }
        for (TTF_Font*& f : fonts_) {
            if (f) TTF_CloseFont(f);
            f = nullptr;
        }
    }
    std::fprintf(stderr, "kolmurska: kirjasinta ei löydy, tekstit jäävät piirtämättä\n");
}

Fonts::~Fonts() {
    for (TTF_Font* f : fonts_) {
        if (f) TTF_CloseFont(f);
    }
    // TTF_Quit is paired only with a successful TTF_Init.
    if (ttfStarted_) TTF_Quit();
}

int Fonts::width(FontSize size, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (font(size) && TTF_SizeUTF8(font(size), text.c_str(), &w, &h) == 0) return w;
    // The fallback counts code points, not bytes, so a multi-byte UTF-8 character takes one cell.
    return int(codePointCount(text)) * kFallbackAdvance[index(size)];
}

int Fonts::height(FontSize size) {
    return font(size) ? TTF_FontHeight(font(size)) : kPixelSize[index(size)];
}

const TextImage& Fonts::render(FontSize size, const std::string& text) {
    const auto key = std::make_pair(size, text);
    if (auto it = captions_.find(key); it != captions_.end()) return it->second;
    // When the cache is full, all of it is dropped at once. A reference returned by an earlier
    // render then no longer refers to a live entry.
    if (captions_.size() >= kMaxCachedCaptions) captions_.clear();

    TextImage image;
    // Rendered in white so that only the alpha carries the glyph. Empty text or a missing font
    // gives an empty image, which is cached like any other.
    SDL_Surface* drawn = font(size) && !text.empty()
                             ? TTF_RenderUTF8_Blended(font(size), text.c_str(), SDL_Color{255, 255, 255, 255})
                             : nullptr;
    // Converting to ARGB8888 puts the coverage in the top byte of each 32-bit word, whatever
    // format TTF produced.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
        drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr, &SDL_FreeSurface);
    if (drawn) SDL_FreeSurface(drawn);
    if (argb) {
        image.width = argb->w;
        image.height = argb->h;
        image.alpha.resize(std::size_t(image.width) * std::size_t(image.height));
        const auto* base = static_cast<const unsigned char*>(argb->pixels);
        for (int y = 0; y < argb->h; ++y) {
            // Rows are stepped by pitch, which can be larger than w * 4.
            const auto* row = reinterpret_cast<const std::uint32_t*>(base + std::size_t(y) * std::size_t(argb->pitch));
            for (int x = 0; x < argb->w; ++x) image.alpha[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] = std::uint8_t(row[x] >> 24);
        }
    }
    return captions_[key] = std::move(image);
}

void Fonts::drawCaption(Surface& target, int x, int y, FontSize size, const std::string& text, Color color) {
    blendText(target, x, y, render(size, text), color);
}

void blendText(Surface& target, int x, int y, const TextImage& text, Color color) {
    for (int row = 0; row < text.height; ++row) {
        const int ty = y + row;
        // Rows and columns outside the target are skipped, so a caption may lie partly off the
        // surface. Zero coverage leaves the pixel untouched.
        if (ty < 0 || ty >= target.height) continue;
        for (int col = 0; col < text.width; ++col) {
            const int tx = x + col;
            const std::uint32_t a = text.alpha[std::size_t(row) * std::size_t(text.width) + std::size_t(col)];
            if (tx < 0 || tx >= target.width || a == 0) continue;
            Pixel& p = target.at(tx, ty);
            p = rgb(mix((p >> 16) & 255, color.r, a), mix((p >> 8) & 255, color.g, a), mix(p & 255, color.b, a));
        }
    }
}

}  // namespace kol
