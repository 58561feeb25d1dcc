#include "platform/sdl/frame_presenter.h"

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_stdinc.h>

#include <stdexcept>

#include "platform/sdl/renderer_presenter.h"
#include "platform/sdl/surface_presenter.h"

namespace kol {
namespace {

bool softwareAskedFor() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return hint && SDL_strcasecmp(hint, "software") == 0;
}

SDL_Renderer* acceleratedRenderer(SDL_Window* window) {
    if (softwareAskedFor()) return nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)) return renderer;
    if (renderer) SDL_DestroyRenderer(renderer);
    return nullptr;
}

}  // namespace

std::unique_ptr<FramePresenter> makeFramePresenter(SDL_Window* window, Extent logical, const PresenterLook& look) {
    if (SDL_Renderer* renderer = acceleratedRenderer(window))
        return std::make_unique<RendererPresenter>(window, renderer, logical, look);
    // The window system's own pixels, not a texture of some renderer standing in for them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) throw std::runtime_error(std::string("Ikkunaan ei voitu piirtää: ") + SDL_GetError());
    return std::make_unique<SurfacePresenter>(window, logical, look);
}

}  // namespace kol
