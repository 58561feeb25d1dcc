#pragma once
// Frames drawn straight into the window's own pixels, scaled by our own code, and only the
// parts that changed since the last frame sent to the display: an idle room whose figures
// move a little costs little even on a 4K screen without a graphics card.
#include <SDL2/SDL_surface.h>

#include "platform/screen/frame_scaler.h"
#include "platform/sdl/caption_layer.h"
#include "platform/sdl/frame_presenter.h"

namespace kol {

class SurfacePresenter final : public FramePresenter {
public:
    SurfacePresenter(SDL_Window* window, Extent logical, PresenterLook look);
    // Our pixels are 0x00RRGGBB words: the window's must be laid out the same.
    static bool canDrawInto(const SDL_Surface* target);

    std::string name() const override { return "window surface"; }
    Extent outputSize() const override;
    void setLogicalSize(Extent logical) override;
    void present(const Surface& frame, const std::vector<CaptionPlacement>& captions, ScreenRect picture) override;
    void repaint(ScreenRect picture) override;

private:
    // Whether the window's pixels still show the last frame where it was drawn (not so when
    // they are new, after a change of size, or the picture moved).
    bool drawnAsIs(SDL_Surface* target, ScreenRect picture) const;
    // Takes into the shown frame where `frame` differs from it; the output rectangles that
    // show those parts.
    std::vector<ScreenRect> takeChanges(const Surface& frame, ScreenRect picture);
    void draw(SDL_Surface* target, const std::vector<ScreenRect>& regions, ScreenRect picture);
    void drawRegion(SDL_Surface* target, ScreenRect region, ScreenRect picture);

    SDL_Window* window_;
    CaptionLayer captionLayer_;
    PresenterLook look_;
    FrameScaler scaler_;
    Extent logical_;
    // What the window's pixels show now.
    Surface shown_;
    std::vector<CaptionPlacement> shownCaptions_;
    std::vector<ScreenRect> shownPlaces_;
    SDL_Surface* drawnInto_ = nullptr;
    Extent drawnSize_;
    ScreenRect drawnPicture_;
};

}  // namespace kol
