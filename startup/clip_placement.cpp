/*
 * Maps each ClipShow to its rectangle: the logo centred at the clip's own size, the intro on the
 * fixed foreword screen, and chapters scaled by fitRect.
 */
#include "startup/clip_placement.h"

namespace kol {

ScreenRect clipArea(ClipShow show, Extent window) {
    switch (show) {
        case ClipShow::Logo:
            // In a 794×572 window this gives (237, 186, 320, 200).
            return {(window.width - kClipPicture.width) / 2, (window.height - kClipPicture.height) / 2,
                    kClipPicture.width, kClipPicture.height};
        case ClipShow::Intro: return kForewordScreen;
        case ClipShow::Chapter: break;
    }
    return fitRect(kClipPicture, window, ScaleMode::Fit);
}

bool keepsStoryCard(ClipShow show) { return show == ClipShow::Intro; }

}  // namespace kol
