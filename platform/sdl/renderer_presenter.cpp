/*
 * Keeps a streaming texture of the logical size together with a copy of the frame it holds.
 * present uploads only the rectangles that differ and repaints only when the picture, captions or
 * placement changed. repaint clears the window to black, scales the texture into the picture
 * rectangle and draws the captions over it.
 */
#include "platform/sdl/renderer_presenter.h"

#include "platform/screen/changed_areas.h"

namespace kol {

RendererPresenter::RendererPresenter(SDL_Window* window, SDL_Renderer* renderer, Extent logical, PresenterLook look)
    : window_(window), renderer_(renderer), captionLayer_(renderer, look.fontFile), look_(std::move(look)) {
    setLogicalSize(logical);
}

RendererPresenter::~RendererPresenter() {
    if (texture_) SDL_DestroyTexture(texture_);
    // The texture belongs to the renderer, so it goes first.
    SDL_DestroyRenderer(renderer_);
}

std::string RendererPresenter::name() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

Extent RendererPresenter::outputSize() const {
    int w = 0, h = 0;
    // When the renderer cannot report its output size, the window's size is used instead.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void RendererPresenter::setLogicalSize(Extent logical) {
    logical_ = logical;
    if (texture_) SDL_DestroyTexture(texture_);
    // A failed creation leaves texture_ null, and present then shows nothing.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, logical.width,
                                 logical.height);
    if (texture_)
        SDL_SetTextureScaleMode(texture_, look_.filter == ScaleFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Emptying the copy makes the next frame upload whole.
    shown_.clear();
}

bool RendererPresenter::takeChanges(const Surface& frame) {
    // Rows are taken as packed, width pixels each, for both the whole frame and its parts.
    const int pitch = frame.width * int(sizeof(Pixel));
    if (shown_.empty()) {
        SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), pitch);
        shown_ = frame;
        return true;
    }
    const std::vector<ScreenRect> areas = changedAreas(shown_, frame);
    for (const ScreenRect& area : areas) {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        // The area's top-left pixel: x=10, y=2 in a 640-wide frame is pixel 2*640+10=1290; the
        // full-row pitch steps to the area's next row.
        const std::size_t first = std::size_t(area.y) * std::size_t(frame.width) + std::size_t(area.x);
        SDL_UpdateTexture(texture_, &rect, frame.pixels.data() + first, pitch);
        copyArea(frame, area, shown_);
    }
    return !areas.empty();
}

void RendererPresenter::present(const Surface& frame, const std::vector<CaptionPlacement>& captions,
                                ScreenRect picture) {
    // Frames of another size than the texture are dropped.
    if (!texture_ || frame.width != logical_.width || frame.height != logical_.height) return;
    const bool pictureChanged = takeChanges(frame);
    if (!pictureChanged && captions == captions_ && picture == shownPicture_) return;
    captions_ = captions;
    repaint(picture);
}

void RendererPresenter::repaint(ScreenRect picture) {
    // Before the first frame the texture holds nothing to show.
    if (shown_.empty()) return;
    shownPicture_ = picture;
    // The black clear fills the bars around a scaled picture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to{picture.x, picture.y, picture.width, picture.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    if (!captions_.empty())
        captionLayer_.draw(captions_, captionLayer_.places(captions_, logical_, picture, look_.stretched), logical_,
                           picture);
    SDL_RenderPresent(renderer_);
}

}  // namespace kol
