/*
 * Keeps a copy of the frame the window shows and, on each present, compares the new frame with it,
 * copying in only the changed areas and scaling just their output rectangles into the window's
 * surface. drawnAsIs decides whether that copy still matches the pixels: a new surface, a new
 * size, a moved picture or a cleared copy forces a whole-window draw instead. Captions are placed
 * by the caption layer and blitted over the scaled pixels; a change in their text or place redraws
 * both old and new places. repaint reuses the stored frame.
 */
#include "platform/sdl/surface_presenter.h"

#include <algorithm>

#include "platform/screen/changed_areas.h"

namespace kol {
namespace {

SDL_Rect sdlRect(ScreenRect r) { return {r.x, r.y, r.width, r.height}; }

bool contains(ScreenRect outer, ScreenRect inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

bool SurfacePresenter::canDrawInto(const SDL_Surface* target) {
    return target->format->BytesPerPixel == 4 && target->format->Rmask == 0xff0000 &&
           target->format->Gmask == 0x00ff00 && target->format->Bmask == 0x0000ff;
}

SurfacePresenter::SurfacePresenter(SDL_Window* window, Extent logical, PresenterLook look)
    : window_(window), captionLayer_(nullptr, look.fontFile), look_(std::move(look)), logical_(logical) {}

Extent SurfacePresenter::outputSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {w, h};
}

void SurfacePresenter::setLogicalSize(Extent logical) {
    logical_ = logical;
    // Clearing the copy makes drawnAsIs false, so the next present draws the whole window at the
    // new size.
    shown_.clear();
}

bool SurfacePresenter::drawnAsIs(SDL_Surface* target, ScreenRect picture) const {
    return target == drawnInto_ && Extent{target->w, target->h} == drawnSize_ && picture == drawnPicture_ &&
           !shown_.empty();
}

std::vector<ScreenRect> SurfacePresenter::takeChanges(const Surface& frame, ScreenRect picture) {
    std::vector<ScreenRect> regions;
    for (const ScreenRect& area : changedAreas(shown_, frame)) {
        copyArea(frame, area, shown_);
        regions.push_back(outputArea(area, logical_, picture, look_.filter));
    }
    return regions;
}

void SurfacePresenter::present(const Surface& frame, const std::vector<CaptionPlacement>& captions,
                               ScreenRect picture) {
    // A frame of any other size than the logical one is dropped, not scaled.
    if (frame.width != logical_.width || frame.height != logical_.height) return;
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || !canDrawInto(target)) return;
    std::vector<ScreenRect> places = captionLayer_.places(captions, logical_, picture, look_.stretched);
    std::vector<ScreenRect> regions;
    if (!drawnAsIs(target, picture)) {
        // The whole window, so the black bars around the picture are drawn too.
        regions = {{0, 0, target->w, target->h}};
        shown_ = frame;
    } else {
        regions = takeChanges(frame, picture);
        if (captions != shownCaptions_ || places != shownPlaces_) {
            // A text that changed or moved: its old place and its new one are drawn again.
            regions.insert(regions.end(), shownPlaces_.begin(), shownPlaces_.end());
            regions.insert(regions.end(), places.begin(), places.end());
        }
    }
    // Nothing changed and the captions stayed put: no pixels are touched and the display is not
    // updated.
    if (regions.empty()) return;
    shownCaptions_ = captions;
    shownPlaces_ = std::move(places);
    draw(target, regions, picture);
}

void SurfacePresenter::repaint(ScreenRect picture) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    // Before the first present there is nothing to show again.
    if (!target || !canDrawInto(target) || shown_.empty()) return;
    if (drawnAsIs(target, picture)) {
        // The pixels are still right, so the surface is only sent to the display again.
        SDL_UpdateWindowSurface(window_);
        return;
    }
    // The picture may have moved, so the caption places are worked out again for it.
    shownPlaces_ = captionLayer_.places(shownCaptions_, logical_, picture, look_.stretched);
    draw(target, {{0, 0, target->w, target->h}}, picture);
}

void SurfacePresenter::draw(SDL_Surface* target, const std::vector<ScreenRect>& regions, ScreenRect picture) {
    std::vector<SDL_Rect> rects;
    const SDL_Rect whole{0, 0, target->w, target->h};
    for (const ScreenRect& region : regions) {
        SDL_Rect inside{};
        const SDL_Rect asked = sdlRect(region);
        // Parts of a region outside the surface are cut off and a region wholly outside is
        // skipped; on a surface 100 wide, {-10, 0, 20, 20} becomes {0, 0, 10, 20}.
        if (!SDL_IntersectRect(&asked, &whole, &inside)) continue;
        drawRegion(target, {inside.x, inside.y, inside.w, inside.h}, picture);
        rects.push_back(inside);
    }
    // Recorded even when no region was drawn, so the next drawnAsIs compares against this surface,
    // size and picture.
    drawnInto_ = target;
    drawnSize_ = {target->w, target->h};
    drawnPicture_ = picture;
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
}

void SurfacePresenter::drawRegion(SDL_Surface* target, ScreenRect region, ScreenRect picture) {
    // A region not wholly inside the picture touches the bars, so it is blacked first and the
    // scaler then draws over it.
    if (!contains(picture, region)) {
        const SDL_Rect black = sdlRect(region);
        SDL_FillRect(target, &black, 0);
    }
    // A surface that must be locked and cannot be is left as it is for this region, captions
    // included.
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    const OutputPixels out{static_cast<std::uint32_t*>(target->pixels), target->pitch / 4, target->w, target->h};
    scaler_.draw(shown_, picture, look_.filter, out, region);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    // Captions go over the freshly scaled pixels, within this region only.
    if (!shownCaptions_.empty())
        captionLayer_.blit(shownCaptions_, shownPlaces_, logical_, picture, target, region);
}

}  // namespace kol
