#include "platform/sdl/window_view.h"

#include <algorithm>
#include <stdexcept>

namespace kol {
namespace {

Uint32 windowFlags(bool borderless, const WindowLook& look) {
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (look.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (look.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return flags;
}

// The graphics card's renderer where there is one, else SDL's own software one.
SDL_Renderer* createRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return accelerated;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

WindowView::WindowView(const std::string& caption, int logicalWidth, int logicalHeight, bool borderless,
                       WindowLook look)
    : look_(std::move(look)), caption_(caption), width_(logicalWidth), height_(logicalHeight) {
    const int factor = std::max(look_.openingFactor, 1);
    window_ = SDL_CreateWindow(caption.c_str(), x_, y_, width_ * factor, height_ * factor, windowFlags(borderless, look_));
    if (!window_) throw std::runtime_error(std::string("Ikkunaa ei voitu luoda: ") + SDL_GetError());
    renderer_ = createRenderer(window_);
    if (!renderer_) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("Ikkunaan ei voitu piirtää: " + why);
    }
    captionLayer_ = std::make_unique<CaptionLayer>(renderer_, look_.fontFile);
    recreateTexture();
}

WindowView::~WindowView() {
    captionLayer_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::string WindowView::rendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

void WindowView::recreateTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (texture_)
        SDL_SetTextureScaleMode(texture_, look_.filter == ScaleFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    hasFrame_ = false;
}

Extent WindowView::outputSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

Extent WindowView::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void WindowView::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    SDL_SetWindowTitle(window_, caption_.c_str());
}

void WindowView::setLogicalSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    const int factor = std::max(look_.openingFactor, 1);
    if (!look_.fullscreen) SDL_SetWindowSize(window_, width_ * factor, height_ * factor);
    recreateTexture();
}

void WindowView::moveTo(int x, int y) {
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    if (look_.fullscreen) return;
    const Extent window = windowSize();
    SDL_SetWindowPosition(window_, x_ - (window.width - width_) / 2, y_ - (window.height - height_) / 2);
}

void WindowView::setFullscreen(bool on) {
    if (on == look_.fullscreen) return;
    look_.fullscreen = on;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowView::show() {
    if (!shown_) SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    shown_ = true;
}

void WindowView::hide() {
    if (!shown_) return;
    SDL_HideWindow(window_);
    shown_ = false;
}

bool WindowView::scaled() const {
    const ScreenRect picture = fitRect(logicalSize(), outputSize(), look_.mode);
    return picture.width != width_ || picture.height != height_;
}

LogicalPoint WindowView::toLogical(int x, int y) const {
    return windowToLogical(x, y, logicalSize(), outputSize(), windowSize(), look_.mode);
}

void WindowView::present(const Surface& frame, std::vector<CaptionPlacement> captions) {
    if (!texture_ || frame.width != width_ || frame.height != height_) return;
    SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), width_ * int(sizeof(Pixel)));
    captions_ = std::move(captions);
    hasFrame_ = true;
    repaint();
}

void WindowView::repaint() {
    if (!hasFrame_) return;
    const ScreenRect picture = fitRect(logicalSize(), outputSize(), look_.mode);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to{picture.x, picture.y, picture.width, picture.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    if (!captions_.empty()) captionLayer_->draw(captions_, logicalSize(), picture, look_.mode == ScaleMode::Stretch);
    SDL_RenderPresent(renderer_);
}

}  // namespace kol
