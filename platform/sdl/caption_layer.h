#pragma once
// The labels' texts drawn straight onto a scaled window with the labels' own font at the
// scaled size, over the enlarged picture, so that they stay as sharp as the screen allows.
// Each text is rendered once per size, caption and colour.
#include <SDL2/SDL_render.h>

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/screen_fit.h"
#include "platform/sdl/form_painter.h"

typedef struct _TTF_Font TTF_Font;

namespace kol {

class CaptionLayer {
public:
    // Draws nothing when the font file cannot be opened.
    CaptionLayer(SDL_Renderer* renderer, std::string fontFile);
    ~CaptionLayer();
    CaptionLayer(const CaptionLayer&) = delete;
    CaptionLayer& operator=(const CaptionLayer&) = delete;

    // Draws the captions, front ones last, over a logical screen shown in `picture` (output
    // pixels). A stretched picture stretches its texts across as well.
    void draw(const std::vector<CaptionPlacement>& captions, Extent logical, ScreenRect picture, bool stretched);

    // Kept texts and opened sizes beyond which everything is let go (a window dragged
    // through many sizes).
    static constexpr std::size_t kMaxTexts = 512;
    static constexpr std::size_t kMaxSizes = 6;

private:
    struct Key {
        int pixelSize;
        std::string text;
        std::uint32_t color;
        auto operator<=>(const Key&) const = default;
    };
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    TTF_Font* font(int pixelSize);
    const Text& text(int pixelSize, const std::string& caption, Color color);
    void forgetAll();

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool ttfStarted_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Text> texts_;
};

}  // namespace kol
