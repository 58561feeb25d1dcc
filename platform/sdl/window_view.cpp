#include "platform/sdl/window_view.h"

#include <stdexcept>

namespace kol {

WindowView::WindowView(const std::string& caption, int clientWidth, int clientHeight, bool borderless)
    : caption_(caption), width_(clientWidth), height_(clientHeight) {
    const Uint32 flags = SDL_WINDOW_HIDDEN | (borderless ? Uint32(SDL_WINDOW_BORDERLESS) : 0u);
    window_ = SDL_CreateWindow(caption.c_str(), x_, y_, width_, height_, flags);
    if (!window_) throw std::runtime_error(std::string("Ikkunaa ei voitu luoda: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("Ikkunaan ei voitu piirtää: " + why);
    }
    recreateTexture();
}

WindowView::~WindowView() {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void WindowView::recreateTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    hasFrame_ = false;
}

void WindowView::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    SDL_SetWindowTitle(window_, caption_.c_str());
}

void WindowView::setClientSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    SDL_SetWindowSize(window_, width_, height_);
    recreateTexture();
}

void WindowView::moveTo(int x, int y) {
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    SDL_SetWindowPosition(window_, x_, y_);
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

void WindowView::present(const Surface& frame) {
    if (!texture_ || frame.width != width_ || frame.height != height_) return;
    SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), width_ * int(sizeof(Pixel)));
    hasFrame_ = true;
    repaint();
}

void WindowView::repaint() {
    if (!hasFrame_) return;
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace kol
