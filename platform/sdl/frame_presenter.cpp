#include "platform/sdl/frame_presenter.h"

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_stdinc.h>

#include <stdexcept>

#include "platform/sdl/graphics_card.h"
#include "platform/sdl/renderer_presenter.h"
#include "platform/sdl/surface_presenter.h"

namespace kol {
namespace {

// SDL's own hint names one renderer ("software", "opengl", ...): a test or a tinkerer asks
// for exactly that one.
bool renderDriverHinted() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return hint && *hint;
}

SDL_Renderer* namedRenderer(SDL_Window* window) { return renderDriverHinted() ? SDL_CreateRenderer(window, -1, 0) : nullptr; }

SDL_Renderer* acceleratedRenderer(SDL_Window* window, RendererChoice choice) {
    if (choice == RendererChoice::Software) return nullptr;
    if (choice == RendererChoice::Auto && !graphicsCardPresent()) return nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return nullptr;
    // `Gpu` takes OpenGL whatever runs it; SDL's own software renderer is nobody's graphics card.
    SDL_RendererInfo info{};
    const bool sdlSoftware = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
    if (!sdlSoftware && (choice == RendererChoice::Gpu || !runsInSoftware(renderer))) return renderer;
    SDL_DestroyRenderer(renderer);
    return nullptr;
}

// Window systems whose windows have pixels of their own that a program may draw into (on X11
// an image shared with the server). Elsewhere SDL stands a renderer's texture in for them.
bool ownPixelsAtHand() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (SDL_strcmp(driver, "x11") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

}  // namespace

void prepareFramePresenters(RendererChoice choice) {
    if (choice == RendererChoice::Auto && !renderDriverHinted()) startGraphicsCardProbe();
}

std::unique_ptr<FramePresenter> makeFramePresenter(SDL_Window* window, Extent logical, const PresenterLook& look) {
    if (SDL_Renderer* renderer = namedRenderer(window))
        return std::make_unique<RendererPresenter>(window, renderer, logical, look);
    if (SDL_Renderer* renderer = acceleratedRenderer(window, look.renderer))
        return std::make_unique<RendererPresenter>(window, renderer, logical, look);
    if (ownPixelsAtHand()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Surface* pixels = SDL_GetWindowSurface(window); pixels && SurfacePresenter::canDrawInto(pixels))
            return std::make_unique<SurfacePresenter>(window, logical, look);
    }
    // Pixels of another layout, or none of the window's own: SDL's software renderer copes.
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
        return std::make_unique<RendererPresenter>(window, renderer, logical, look);
    throw std::runtime_error(std::string("Ikkunaan ei voitu piirtää: ") + SDL_GetError());
}

}  // namespace kol
