#pragma once
// The modal loop of a question or of the help drawn over the game's window. The game waits
// behind: its picture stays as it was, keys, clicks and the wheel go to what is drawn on top,
// and the events of the rest of the program (the music's done event, a release whose press
// the game had, focus changes) are kept for the event yield, in their order.
#include <SDL2/SDL_events.h>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/screen/surface.h"

namespace kol {

// Input for what is drawn on top; points are on the logical screen.
struct OverlayInput {
    enum class Kind { Key, Press, Release, Wheel };
    Kind kind = Kind::Key;
    int key = 0;  // the game's key code
    int x = 0, y = 0;
    int wheelSteps = 0;  // positive = away from the player = up
};

struct OverlayPoint {
    int x = 0, y = 0;
};

// What the loop needs of the window it runs in.
struct OverlayHost {
    // Shows the window's picture with `drawOnTop` drawn over it.
    std::function<void(const std::function<void(Surface&)>& drawOnTop)> present;
    // Where a point of a window lies on the logical screen; none for another window and for
    // the bars around a scaled picture.
    std::function<std::optional<OverlayPoint>(Uint32 windowId, int x, int y)> toLogical;
    // The window system lost a window's contents.
    std::function<void(Uint32 windowId)> repaint;
    // The keys that the shell's own keys (sound, fullscreen) leave, in order: the shell
    // answers them over a question as well. Unset: every key is the overlay's.
    std::function<std::vector<SDL_KeyboardEvent>(const SDL_KeyboardEvent& key)> keysPastShell;
    // Events taken from SDL that the yield has not run yet: read first, and where the kept
    // events go back to, in front.
    std::deque<SDL_Event>& pending;
    // The window the overlay is drawn in.
    Uint32 windowId = 0;
};

enum class OverlayEnd {
    Done,    // `onInput` said so
    Closed,  // the window's close button; the request is kept for the yield
};

// Draws with `draw` and runs until it ends, drawing again after each input. A quit event
// (SIGTERM) throws ProgramEnd.
OverlayEnd runOverlay(OverlayHost& host, const std::function<void(Surface&)>& draw,
                      const std::function<bool(const OverlayInput&)>& onInput);

}  // namespace kol
