#pragma once
// Whether the game can show a window at all, asked before the game starts: on a machine with
// no display SDL would fall back to drawing off screen, and the game would wait for answers
// to questions no one can see.
#include <chrono>
#include <functional>
#include <string>

namespace kol {

// Opens the display for the game; true when it shows windows. The connection stays open for
// the game's session (platform/sdl/sdl_session.h): a display whose only client closes its
// connection resets, and a connection made during the reset fails. Unless the player chose
// SDL's video driver (SDL_VIDEODRIVER), SDL is kept to the drivers that show something.
//
// A display that takes the connection and does not answer within `answerWithin` (a frozen
// server, a dead forwarded connection) cannot be waited out: `noAnswer` is told the display's
// name, from another thread, and the program ends with status 1. SIGTERM and SIGINT end it
// meanwhile.
bool openDisplay(std::chrono::milliseconds answerWithin, const std::function<void(const std::string& display)>& noAnswer);

}  // namespace kol
