/*
 * Joins the help pages to the overlay loop: the pages draw over the game's picture, and each input
 * goes to the matching page handler. Press and wheel input always answer false; keys and releases
 * hand on what the pages return.
 */
#include "platform/sdl/help_viewer.h"

namespace kol {

void showHelpInWindow(OverlayHost& host, HelpPages& pages) {
    const auto draw = [&pages](Surface& screen) { pages.draw(screen); };
    const auto onInput = [&pages](const OverlayInput& input) {
        switch (input.kind) {
            case OverlayInput::Kind::Key: return pages.key(input.key);
            case OverlayInput::Kind::Press: pages.press(input.x, input.y); return false;
            case OverlayInput::Kind::Release: return pages.release(input.x, input.y);
            case OverlayInput::Kind::Wheel: pages.wheel(input.wheelSteps); return false;
        }
        return false;
    };
    runOverlay(host, draw, onInput);
}

}  // namespace kol
