#pragma once
// The help viewer, drawn inside the game's own window over its picture: the help file's lines
// (headings in colour) scroll with the wheel, the arrow keys, PageUp/PageDown and Home/End, and
// close with Esc or the close box. The game waits behind it.
#include "platform/overlay/help_pages.h"
#include "platform/sdl/overlay_loop.h"

namespace kol {

// Runs until the player closes the help (or the window's close button is pressed).
void showHelpInWindow(OverlayHost& host, HelpPages& pages);

}  // namespace kol
