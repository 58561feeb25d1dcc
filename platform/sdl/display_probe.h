#pragma once
// Whether the game can show a window at all, asked before the game starts: on a machine with
// no display SDL would fall back to drawing off screen, and the game would wait for answers
// to questions no one can see.

namespace kol {

// True when a display that shows windows can be opened. Unless the player chose SDL's video
// driver (SDL_VIDEODRIVER), SDL is kept to the drivers that show something from here on.
bool displayAvailable();

}  // namespace kol
