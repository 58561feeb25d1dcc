#pragma once
// One SDL window that shows composed frames: the picture goes to the screen in one piece,
// through one texture update.
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <string>

#include "platform/surface.h"

namespace kol {

class WindowView {
public:
    // Created hidden. Throws std::runtime_error when SDL cannot make the window.
    WindowView(const std::string& caption, int clientWidth, int clientHeight, bool borderless);
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    SDL_Window* handle() const { return window_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }
    bool shown() const { return shown_; }

    void setCaption(const std::string& caption);
    void setClientSize(int width, int height);
    void moveTo(int x, int y);
    void show();
    void hide();

    // Sends the frame to the window (its size must be the client size).
    void present(const Surface& frame);
    // Shows the last frame again (after the window system lost the window's contents).
    void repaint();

private:
    void recreateTexture();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::string caption_;
    int width_ = 0, height_ = 0;
    int x_ = SDL_WINDOWPOS_CENTERED, y_ = SDL_WINDOWPOS_CENTERED;
    bool shown_ = false;
    bool hasFrame_ = false;
};

}  // namespace kol
