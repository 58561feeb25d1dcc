#pragma once
// One SDL window that shows composed frames of a fixed logical size, scaled to the window
// (black bars where the aspect is kept), with the labels' texts drawn over it at the
// screen's own resolution when the picture is scaled.
#include <SDL2/SDL_video.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/screen/screen_fit.h"
#include "platform/sdl/form_painter.h"
#include "platform/sdl/frame_presenter.h"
#include "platform/shell/shell_settings.h"
#include "platform/screen/surface.h"

namespace kol {

struct WindowLook {
    ScaleMode mode = ScaleMode::Fit;
    ScaleFilter filter = ScaleFilter::Nearest;
    RendererChoice renderer = RendererChoice::Auto;
    bool resizable = false;
    bool fullscreen = false;
    // The window opens this many times the logical size.
    int openingFactor = 1;
    // The labels' font file, for their texts on a scaled window; empty = none.
    std::string fontFile;
};

class WindowView {
public:
    // Created hidden. Throws std::runtime_error when SDL cannot make the window or draw in it.
    WindowView(const std::string& caption, int logicalWidth, int logicalHeight, bool borderless, WindowLook look = {});
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    SDL_Window* handle() const { return window_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }
    bool shown() const { return shown_; }
    // How frames reach the window ("opengl", ... or "window surface").
    std::string rendererName() const;

    void setCaption(const std::string& caption);
    void setLogicalSize(int width, int height);
    // Where the logical screen's top-left corner is asked to be: a larger window keeps the
    // same centre.
    void moveTo(int x, int y);
    // The desktop's whole screen without a mode switch, or back to the window.
    void setFullscreen(bool on);
    void show();
    void hide();

    // Whether a logical pixel takes other than one output pixel now: the labels' texts are
    // then to be given to present() apart from the frame.
    bool scaled() const;
    // The logical pixel under a point of the window (its own coordinates).
    LogicalPoint toLogical(int x, int y) const;

    // Sends the frame (its size must be the logical size) with the texts to draw over it.
    void present(const Surface& frame, const std::vector<CaptionPlacement>& captions = {});
    // Shows the last frame again, fitted to the window's current size (after the window
    // system lost the window's contents or the window changed size).
    void repaint();

private:
    Extent logicalSize() const { return {width_, height_}; }
    Extent windowSize() const;
    ScreenRect pictureRect() const;
    // A resizable window is never made smaller than its picture can be read in.
    void keepMinimumSize();
    // Where no window manager acts on fullscreen, the window is given its place by us.
    void coverScreenUnmanaged();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<FramePresenter> presenter_;
    WindowLook look_;
    std::string caption_;
    int width_ = 0, height_ = 0;
    int x_ = SDL_WINDOWPOS_CENTERED, y_ = SDL_WINDOWPOS_CENTERED;
    // The window's place and size out of fullscreen.
    SDL_Rect windowed_{};
    bool shown_ = false;
};

}  // namespace kol
