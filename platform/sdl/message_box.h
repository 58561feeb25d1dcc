#pragma once
// The window system's modal message box.
#include <SDL2/SDL_video.h>

#include <string>

#include "platform/platform.h"

namespace kol {

// Shows the box over `parent` (may be null). Return answers the first button, Esc answers
// "Ei" (or "OK"). A box that cannot be shown answers "Ei" (or "OK") after one line on
// stderr, so that nothing the question guards goes ahead unasked.
MsgAnswer showMessageBox(SDL_Window* parent, const std::string& title, const std::string& text,
                         MsgButtons buttons, bool informationIcon);

}  // namespace kol
