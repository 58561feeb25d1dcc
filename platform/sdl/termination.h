#pragma once
// SIGTERM ends the program cleanly: SDL turns it into a quit event, which the event yield and
// the modal loops of the questions and the help (drawn inside the game's own window, so no
// loop of another's can keep the event from being read) answer by ending the program. Where
// SDL has no handler of its own, the program leaves at once.

namespace kol {

// Call once after SDL_Init, so that SDL's own handler is already in place to chain to.
void installTerminationHandler();
// Puts back the handler found by installTerminationHandler.
void removeTerminationHandler();

}  // namespace kol
