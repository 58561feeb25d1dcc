#pragma once
// Where the cut-scene window shows a clip: the studio's logo alone in the middle on black, the
// intro on the foreword's television beside the story card, and the clips of the chapters and
// the ending as large as the window takes them, in the middle, on black.
#include "platform/screen/screen_fit.h"

namespace kol {

enum class ClipShow { Logo, Intro, Chapter };

// The size the clips are made at; at any other size a clip keeps this shape.
inline constexpr Extent kClipPicture{320, 200};
// The television's screen in the foreword picture.
inline constexpr ScreenRect kForewordScreen{104, 74, 320, 200};

// The clip's rectangle in a window of the given size.
ScreenRect clipArea(ClipShow show, Extent window);

// Whether the foreword picture (the television and the story card) stays around the clip;
// otherwise the window is black around it.
bool keepsStoryCard(ClipShow show);

}  // namespace kol
