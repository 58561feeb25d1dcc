#pragma once
// How composed frames reach a window: through a renderer and a texture where the graphics
// card scales them, or straight into the window's own pixels where there is none.
#include <SDL2/SDL_video.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/screen/screen_fit.h"
#include "platform/sdl/form_painter.h"
#include "platform/shell/shell_settings.h"
#include "platform/screen/surface.h"

namespace kol {

class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // "opengl", "software", ... for a renderer; "window surface" for the window's own pixels.
    virtual std::string name() const = 0;
    // The output's size in pixels (more than the window's points on a HiDPI screen).
    virtual Extent outputSize() const = 0;
    // Frames of this size follow.
    virtual void setLogicalSize(Extent logical) = 0;
    // Shows the frame at `picture` (output pixels), black around it, the captions over it.
    virtual void present(const Surface& frame, const std::vector<CaptionPlacement>& captions, ScreenRect picture) = 0;
    // Shows the last frame again at `picture` (the window was uncovered or changed size).
    virtual void repaint(ScreenRect picture) = 0;
};

struct PresenterLook {
    ScaleFilter filter = ScaleFilter::Nearest;
    bool stretched = false;  // texts are stretched across with the picture
    std::string fontFile;    // the captions' font; empty = no captions
    RendererChoice renderer = RendererChoice::Auto;
};

// As the look's renderer choice says: the graphics card's renderer (for `Auto` only a real
// card's, not OpenGL running in software), else the window's own pixels, else SDL's software
// renderer. A renderer named in SDL_RENDER_DRIVER is taken first. Throws std::runtime_error
// when nothing can draw in the window.
std::unique_ptr<FramePresenter> makeFramePresenter(SDL_Window* window, Extent logical, const PresenterLook& look);
// Starts what the first presenter of that choice will ask (whether there is a graphics card)
// while the rest of the program starts.
void prepareFramePresenters(RendererChoice choice);

}  // namespace kol
