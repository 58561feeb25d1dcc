#include "platform/sdl/caption_layer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/fonts.h"

namespace kol {
namespace {

int basePixelSize(FontSize size) { return Fonts::kPixelSize[size == FontSize::Pt12 ? 0 : 1]; }

std::uint32_t colorKey(Color c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }

}  // namespace

CaptionLayer::CaptionLayer(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    ttfStarted_ = !fontFile_.empty() && TTF_Init() == 0;
}

CaptionLayer::~CaptionLayer() {
    forgetAll();
    if (ttfStarted_) TTF_Quit();
}

void CaptionLayer::forgetAll() {
    for (auto& [key, text] : texts_)
        if (text.texture) SDL_DestroyTexture(text.texture);
    texts_.clear();
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
}

TTF_Font* CaptionLayer::font(int pixelSize) {
    if (const auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxSizes) forgetAll();
    return fonts_[pixelSize] = TTF_OpenFont(fontFile_.c_str(), pixelSize);
}

const CaptionLayer::Text& CaptionLayer::text(int pixelSize, const std::string& caption, Color color) {
    Key key{pixelSize, caption, colorKey(color)};
    if (const auto it = texts_.find(key); it != texts_.end()) return it->second;
    if (texts_.size() >= kMaxTexts) forgetAll();
    Text made;
    TTF_Font* f = font(pixelSize);
    if (SDL_Surface* drawn = f ? TTF_RenderUTF8_Blended(f, caption.c_str(), {color.r, color.g, color.b, 255}) : nullptr) {
        made = {SDL_CreateTextureFromSurface(renderer_, drawn), drawn->w, drawn->h};
        if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(drawn);
    }
    return texts_[std::move(key)] = made;
}

void CaptionLayer::draw(const std::vector<CaptionPlacement>& captions, Extent logical, ScreenRect picture,
                        bool stretched) {
    if (!ttfStarted_ || logical.height <= 0 || picture.height <= 0) return;
    const double down = double(picture.height) / logical.height;
    const double across = double(picture.width) / logical.width;
    for (const CaptionPlacement& caption : captions) {
        const int pixelSize = std::max(1, int(std::lround(basePixelSize(caption.size) * down)));
        const Text& t = text(pixelSize, caption.text, caption.color);
        if (!t.texture) continue;
        const int width = stretched ? int(std::lround(t.width * across / down)) : t.width;
        const SDL_Rect at{logicalToOutput(caption.x, logical.width, picture.x, picture.width),
                          logicalToOutput(caption.y, logical.height, picture.y, picture.height), width, t.height};
        SDL_RenderCopy(renderer_, t.texture, nullptr, &at);
    }
}

}  // namespace kol
