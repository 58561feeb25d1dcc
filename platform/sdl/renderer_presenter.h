#pragma once
// Frames sent to a streaming texture that the renderer scales into the window: only the parts
// that changed reach the texture, and a frame like the one shown is not presented again, so an
// idle game leaves the graphics card idle too.
#include <SDL2/SDL_render.h>

#include "platform/sdl/caption_layer.h"
#include "platform/sdl/frame_presenter.h"

namespace kol {

class RendererPresenter final : public FramePresenter {
public:
    // Takes the renderer over.
    RendererPresenter(SDL_Window* window, SDL_Renderer* renderer, Extent logical, PresenterLook look);
    ~RendererPresenter() override;
    RendererPresenter(const RendererPresenter&) = delete;
    RendererPresenter& operator=(const RendererPresenter&) = delete;

    std::string name() const override;
    Extent outputSize() const override;
    void setLogicalSize(Extent logical) override;
    void present(const Surface& frame, const std::vector<CaptionPlacement>& captions, ScreenRect picture) override;
    void repaint(ScreenRect picture) override;

private:
    // Takes into the texture and the shown frame where `frame` differs from the shown one;
    // false when nothing differs.
    bool takeChanges(const Surface& frame);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    CaptionLayer captionLayer_;
    PresenterLook look_;
    Extent logical_;
    // What the texture holds, where the captions were and where the picture was drawn.
    Surface shown_;
    std::vector<CaptionPlacement> captions_;
    ScreenRect shownPicture_;
};

}  // namespace kol
