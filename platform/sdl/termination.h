#pragma once
// SIGTERM and SIGINT end the program. Once the game runs, SDL turns them into a quit event,
// which the event yield and the modal loops of the questions and the help (drawn inside the
// game's own window, so no loop of another's can keep the event from being read) answer by
// ending the program. Before that, while the display is being opened, they end it at once: a
// display that accepts the connection and never answers would otherwise keep the program
// waiting with the quit event unread. Where SDL has no handler of its own, the program leaves
// at once too. A signal the program was started with ignored stays ignored.

namespace kol {

// Call once after SDL's events have started (so that SDL's own handler is in place to chain
// to) and before the display is opened.
void installTerminationHandler();
// From here on the signals reach the game as SDL's quit event.
void terminationReachesGame();
// Puts back the handlers found by installTerminationHandler.
void removeTerminationHandler();

}  // namespace kol
