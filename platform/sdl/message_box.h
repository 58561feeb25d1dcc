#pragma once
// The game's questions and notices, drawn inside its own window over its picture.
#include "platform/overlay/dialog_box.h"
#include "platform/sdl/overlay_loop.h"

namespace kol {

// Shows the box until it is answered: Return answers the first button, Esc "Ei" (or "OK"), a
// click each button; the window's close button answers like Esc (and its request goes on to
// the event yield).
MsgAnswer askInWindow(OverlayHost& host, DialogBox& box);

}  // namespace kol
