#pragma once
// SIGTERM ends the program cleanly: normally SDL turns it into a quit event that the event
// yield answers; while a message box of the window system runs its own loop, that event
// could never be read, so the program leaves at once instead.

namespace kol {

// Call once after SDL_Init, so that SDL's own handler is already in place to chain to.
void installTerminationHandler();
// Puts back the handler found by installTerminationHandler.
void removeTerminationHandler();

// Marks the time a modal loop we do not own is running.
class ForeignModalScope {
public:
    ForeignModalScope();
    ~ForeignModalScope();
    ForeignModalScope(const ForeignModalScope&) = delete;
    ForeignModalScope& operator=(const ForeignModalScope&) = delete;
};

}  // namespace kol
