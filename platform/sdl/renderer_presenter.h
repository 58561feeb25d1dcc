#pragma once
// Frames sent to a streaming texture that the renderer scales into the window.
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
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    CaptionLayer captionLayer_;
    PresenterLook look_;
    Extent logical_;
    bool hasFrame_ = false;
    std::vector<CaptionPlacement> captions_;
};

}  // namespace kol
