#pragma once
// The labels' Courier look-alike: measuring and drawing UTF-8 captions at 16 px (12 pt) and
// 13 px (9.75 pt). Without a usable font file the metrics fall back to a fixed cell per
// character (one line to stderr says so) and nothing is drawn.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen/surface.h"
#include "platform/toolkit.h"

typedef struct _TTF_Font TTF_Font;

namespace kol {

// A caption's coverage: 0 = background, 255 = full text colour.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;  // row-major, width * height
};

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool loaded() const { return fonts_[0] != nullptr; }
    // The font file in use (empty when none could be opened), for drawing at other sizes.
    const std::string& file() const { return file_; }
    int width(FontSize size, const std::string& text);
    int height(FontSize size);
    // Rendered once per font and caption.
    const TextImage& render(FontSize size, const std::string& text);
    // Blends a caption in `color` onto the target with its top-left corner at (x, y).
    void drawCaption(Surface& target, int x, int y, FontSize size, const std::string& text, Color color);

    static constexpr int kPixelSize[2] = {16, 13};
    static constexpr std::size_t kMaxCachedCaptions = 1024;

private:
    TTF_Font* font(FontSize size) const { return fonts_[size == FontSize::Pt12 ? 0 : 1]; }
    bool ttfStarted_ = false;
    TTF_Font* fonts_[2] = {nullptr, nullptr};
    std::string file_;
    std::map<std::pair<FontSize, std::string>, TextImage> captions_;
};

void blendText(Surface& target, int x, int y, const TextImage& text, Color color);

}  // namespace kol
