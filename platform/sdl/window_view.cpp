/*
 * Wraps one SDL window and the FramePresenter that draws into it. The constructor creates the
 * window hidden at openingFactor times the logical size, then builds the presenter, and destroys
 * the window again if that throws. pictureRect, scaled, toLogical, present and repaint all place
 * the picture from the logical size, the presenter's output size and the scale mode. Fullscreen
 * state lives in look_ and windowed_. Where no window manager answers fullscreen requests,
 * coverScreenUnmanaged moves and sizes the window itself, but only once it is shown.
 */
#include "platform/sdl/window_view.h"

#include <algorithm>
#include <stdexcept>

#include "platform/sdl/unmanaged_fullscreen.h"
#include "platform/sdl/video_log.h"

namespace kol {
namespace {

// The window always starts hidden so nothing appears before show(); desktop fullscreen covers the
// screen without a mode switch.
Uint32 windowFlags(bool borderless, const WindowLook& look) {
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (look.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (look.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return flags;
}

}  // namespace

WindowView::WindowView(const std::string& caption, int logicalWidth, int logicalHeight, bool borderless,
                       WindowLook look)
    : look_(std::move(look)), caption_(caption), width_(logicalWidth), height_(logicalHeight) {
    // An openingFactor of 0 or below counts as 1, so the window is never asked for a zero or
    // negative size.
    const int factor = std::max(look_.openingFactor, 1);
    // x_ and y_ still hold SDL_WINDOWPOS_CENTERED here, so windowed_ keeps that marker until
    // setFullscreen(true) reads the real place.
    windowed_ = {x_, y_, width_ * factor, height_ * factor};
    window_ = SDL_CreateWindow(caption.c_str(), x_, y_, windowed_.w, windowed_.h, windowFlags(borderless, look_));
    if (!window_) throw std::runtime_error(std::string("Ikkunaa ei voitu luoda: ") + SDL_GetError());
    keepMinimumSize();
    try {
        presenter_ = makeFramePresenter(window_, logicalSize(),
                                        {look_.filter, look_.mode == ScaleMode::Stretch, look_.fontFile, look_.renderer});
    } catch (...) {
        // A throwing constructor never reaches the destructor, so the window made above must be
        // destroyed here before the exception goes on.
        SDL_DestroyWindow(window_);
        throw;
    }
    logVideo(caption_ + ": " + presenter_->name());
}

WindowView::~WindowView() {
    // The presenter, made from window_, is released before the window is destroyed.
    presenter_.reset();
    SDL_DestroyWindow(window_);
}

std::string WindowView::rendererName() const { return presenter_->name(); }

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
    keepMinimumSize();  // first: a smaller picture's window may be smaller than the last one's least
    const int factor = std::max(look_.openingFactor, 1);
    // In fullscreen only the logical size is recorded and the window keeps its size; for example,
    // 794 x 572 at factor 2 asks for 1588 x 1144.
    if (!look_.fullscreen) SDL_SetWindowSize(window_, width_ * factor, height_ * factor);
    presenter_->setLogicalSize(logicalSize());
}

void WindowView::keepMinimumSize() {
    if (!look_.resizable) return;
    const Extent least = minimumWindowSize(logicalSize());
    SDL_SetWindowMinimumSize(window_, least.width, least.height);
}

void WindowView::moveTo(int x, int y) {
    // This compares against the position last asked for, not the window's real place.
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    if (look_.fullscreen) return;
    const Extent window = windowSize();
    // The window is offset so that its centre matches the logical screen's centre; a 1588-wide
    // window for a 794-wide picture at x = 100 goes to 100 - 397 = -297.
    SDL_SetWindowPosition(window_, x_ - (window.width - width_) / 2, y_ - (window.height - height_) / 2);
}

void WindowView::setFullscreen(bool on) {
    if (on == look_.fullscreen) return;
    if (on) {
        // The windowed place and size are saved only on entering fullscreen, so that
        // coverScreenUnmanaged can put them back on leaving.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    look_.fullscreen = on;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Before show() nothing is moved; show() does this step itself.
    if (shown_) coverScreenUnmanaged();
}

void WindowView::show() {
    if (!shown_) {
        SDL_ShowWindow(window_);
        if (look_.fullscreen) coverScreenUnmanaged();
    }
    SDL_RaiseWindow(window_);
    shown_ = true;
}

void WindowView::coverScreenUnmanaged() {
    // Where the window manager acts on fullscreen, it handles both entering and leaving.
    if (fullscreenHonoured(window_)) return;
    if (look_.fullscreen) return coverScreen(window_);
    // When leaving unmanaged fullscreen, the size and place saved by setFullscreen(true) are
    // restored.
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

void WindowView::hide() {
    if (!shown_) return;
    SDL_HideWindow(window_);
    shown_ = false;
}

ScreenRect WindowView::pictureRect() const { return fitRect(logicalSize(), presenter_->outputSize(), look_.mode); }

bool WindowView::scaled() const {
    const ScreenRect picture = pictureRect();
    // A difference in either axis, larger or smaller, counts as scaled.
    return picture.width != width_ || picture.height != height_;
}

LogicalPoint WindowView::toLogical(int x, int y) const {
    return windowToLogical(x, y, logicalSize(), presenter_->outputSize(), windowSize(), look_.mode);
}

void WindowView::present(const Surface& frame, const std::vector<CaptionPlacement>& captions) {
    presenter_->present(frame, captions, pictureRect());
}

void WindowView::repaint() { presenter_->repaint(pictureRect()); }

}  // namespace kol
