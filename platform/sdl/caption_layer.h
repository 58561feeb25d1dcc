#pragma once
// The labels' texts drawn straight onto a scaled window with the labels' own font at the
// scaled size, over the enlarged picture, so that they stay as sharp as the screen allows.
// Each text is rendered once per size, caption and colour; it is drawn either through a
// renderer or onto the window's own pixels.
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/screen/screen_fit.h"
#include "platform/sdl/form_painter.h"

typedef struct _TTF_Font TTF_Font;

namespace kol {

class CaptionLayer {
public:
    // Draws nothing when the font file cannot be opened. Without a renderer the texts can
    // only be drawn onto surfaces.
    CaptionLayer(SDL_Renderer* renderer, std::string fontFile);
    ~CaptionLayer();
    CaptionLayer(const CaptionLayer&) = delete;
    CaptionLayer& operator=(const CaptionLayer&) = delete;

    // Where each caption goes in the output, over a logical screen shown in `picture`
    // (output pixels); a stretched picture stretches its texts across as well. An empty
    // rectangle for a text that cannot be drawn.
    std::vector<ScreenRect> places(const std::vector<CaptionPlacement>& captions, Extent logical, ScreenRect picture,
                                   bool stretched);

    // Draws the captions, front ones last, at `places` (as places() gave them).
    void draw(const std::vector<CaptionPlacement>& captions, const std::vector<ScreenRect>& places, Extent logical,
              ScreenRect picture);
    // The same onto a surface, only within `clip`.
    void blit(const std::vector<CaptionPlacement>& captions, const std::vector<ScreenRect>& places, Extent logical,
              ScreenRect picture, SDL_Surface* target, ScreenRect clip);

    // Kept texts and opened sizes beyond which everything is let go (a window dragged
    // through many sizes, a long game's status lines: at 4K one line's text is some 700 KB).
    static constexpr std::size_t kMaxTexts = 64;
    static constexpr std::size_t kMaxSizes = 6;

private:
    struct Key {
        int pixelSize;
        std::string text;
        std::uint32_t color;
        auto operator<=>(const Key&) const = default;
    };
    struct Text {
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
    };
    TTF_Font* font(int pixelSize);
    Text& text(const CaptionPlacement& caption, int pixelSize);
    int pixelSize(const CaptionPlacement& caption, Extent logical, ScreenRect picture) const;
    void forgetAll();

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool ttfStarted_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Text> texts_;
};

}  // namespace kol
