/*
 * Renders each caption's text with SDL_ttf at a pixel size scaled to the picture's height. It
 * caches the rendered texts by size, text and colour, and the opened fonts by size. places()
 * measures and positions every caption in output pixels. draw() and blit() then look the same
 * texts up again and show them through a renderer texture or as a surface blit, so they expect the
 * vector places() returned for the same captions, logical size and picture. Both caches are
 * dropped together whenever either one fills.
 */
#include "platform/sdl/caption_layer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/screen/fonts.h"

namespace kol {
namespace {

// FontSize::Pt12 takes the first entry of Fonts::kPixelSize; every other size takes the second.
int basePixelSize(FontSize size) { return Fonts::kPixelSize[size == FontSize::Pt12 ? 0 : 1]; }

// Packs the colour into 24 bits so that it can take part in the ordered cache key.
std::uint32_t colorKey(Color c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }

SDL_Rect sdlRect(ScreenRect r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

CaptionLayer::CaptionLayer(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    // Without a font file SDL_ttf is never started, so places() gives every caption an empty
    // rectangle and nothing is drawn.
    ttfStarted_ = !fontFile_.empty() && TTF_Init() == 0;
}

CaptionLayer::~CaptionLayer() {
    // Every font and rendered text is freed here before TTF_Quit runs.
    forgetAll();
    if (ttfStarted_) TTF_Quit();
}

void CaptionLayer::forgetAll() {
    for (auto& [key, text] : texts_) {
        if (text.texture) SDL_DestroyTexture(text.texture);
        if (text.surface) SDL_FreeSurface(text.surface);
    }
    texts_.clear();
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
}

TTF_Font* CaptionLayer::font(int pixelSize) {
    if (const auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    // Reaching kMaxSizes open sizes drops every font and every text, not only the oldest. A font
    // that fails to open is kept as null, so that size is not tried again until the next drop.
    if (fonts_.size() >= kMaxSizes) forgetAll();
    return fonts_[pixelSize] = TTF_OpenFont(fontFile_.c_str(), pixelSize);
}

CaptionLayer::Text& CaptionLayer::text(const CaptionPlacement& caption, int pixelSize) {
    Key key{pixelSize, caption.text, colorKey(caption.color)};
    if (const auto it = texts_.find(key); it != texts_.end()) return it->second;
    // A text whose rendering failed is cached too, with a null surface and texture, so it is not
    // rendered again every frame.
    if (texts_.size() >= kMaxTexts) forgetAll();
    Text made;
    const Color c = caption.color;
    if (TTF_Font* f = font(pixelSize)) made.surface = TTF_RenderUTF8_Blended(f, caption.text.c_str(), {c.r, c.g, c.b, 255});
    if (made.surface && renderer_) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, made.surface);
        if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    }
    return texts_[std::move(key)] = made;
}

int CaptionLayer::pixelSize(const CaptionPlacement& caption, Extent logical, ScreenRect picture) const {
    // The font follows the picture's vertical scale. Were the base 16 and a logical height of 480
    // shown 1440 pixels tall, down is 3 and the size 48. The result is rounded and never below 1.
    const double down = double(picture.height) / logical.height;
    return std::max(1, int(std::lround(basePixelSize(caption.size) * down)));
}

std::vector<ScreenRect> CaptionLayer::places(const std::vector<CaptionPlacement>& captions, Extent logical,
                                             ScreenRect picture, bool stretched) {
    std::vector<ScreenRect> at(captions.size());
    if (!ttfStarted_ || logical.height <= 0 || logical.width <= 0 || picture.height <= 0) return at;
    // This is the horizontal scale over the vertical one. The text is rendered at the vertical
    // scale, so a stretched picture widens it by this ratio: 640 x 480 shown as 1920 x 1080 gives
    // 3 / 2.25 ≈ 1.33, and a 100-pixel text becomes 133 wide.
    const double widthRatio = (double(picture.width) / logical.width) / (double(picture.height) / logical.height);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const CaptionPlacement& caption = captions[i];
        const Text& t = text(caption, pixelSize(caption, logical, picture));
        // The entry stays an empty rectangle, which draw() and blit() skip.
        if (!t.surface) continue;
        const int width = stretched ? int(std::lround(t.surface->w * widthRatio)) : t.surface->w;
        at[i] = {logicalToOutput(caption.x, logical.width, picture.x, picture.width),
                 logicalToOutput(caption.y, logical.height, picture.y, picture.height), width, t.surface->h};
    }
    return at;
}

void CaptionLayer::draw(const std::vector<CaptionPlacement>& captions, const std::vector<ScreenRect>& places,
                        Extent logical, ScreenRect picture) {
    if (!renderer_) return;
    for (std::size_t i = 0; i < captions.size() && i < places.size(); ++i) {
        if (places[i].width <= 0) continue;
        // The text is found again by the same key; if the caches were dropped since places(), it
        // is rendered again.
        const Text& t = text(captions[i], pixelSize(captions[i], logical, picture));
        const SDL_Rect to = sdlRect(places[i]);
        if (t.texture) SDL_RenderCopy(renderer_, t.texture, nullptr, &to);
    }
}

void CaptionLayer::blit(const std::vector<CaptionPlacement>& captions, const std::vector<ScreenRect>& places,
                        Extent logical, ScreenRect picture, SDL_Surface* target, ScreenRect clip) {
    const SDL_Rect clipRect = sdlRect(clip);
    // The clip is cleared at the end so that later blits onto the same surface are not cut.
    SDL_SetClipRect(target, &clipRect);
    for (std::size_t i = 0; i < captions.size() && i < places.size(); ++i) {
        if (places[i].width <= 0) continue;
        const Text& t = text(captions[i], pixelSize(captions[i], logical, picture));
        // This is a copy, because SDL's blits write the clipped rectangle back into it.
        SDL_Rect to = sdlRect(places[i]);
        if (!t.surface) continue;
        // Unstretched texts keep their rendered width and take a plain blit; only stretched ones
        // need scaling.
        if (to.w == t.surface->w)
            SDL_BlitSurface(t.surface, nullptr, target, &to);
        else
            SDL_BlitScaled(t.surface, nullptr, target, &to);
    }
    SDL_SetClipRect(target, nullptr);
}

}  // namespace kol
