#pragma once
// The help viewer: a modal window of its own that shows the help file's lines (headings in
// colour), scrolls with the wheel, the arrow keys, PageUp/PageDown and Home/End, and closes
// with Esc or its close button. The game waits behind it.
#include <SDL2/SDL_events.h>

#include <functional>
#include <vector>

#include "platform/fonts.h"
#include "platform/help_file.h"

namespace kol {

// Where the first shown line must be for a scroll key, given the current first line, the
// number of lines and how many fit in the window; the same line when the key does not scroll.
int scrolledTop(SDL_Keycode key, int top, int lineCount, int linesPerPage);
// The same for a wheel turn of `steps` notches (positive = away from the player = up).
int wheeledTop(int steps, int top, int lineCount, int linesPerPage);

class HelpViewer {
public:
    // `laterEvents` receives the events of the rest of the program that came in meanwhile and
    // must not be lost (the quit event, the music's done event); `repaintOthers` is asked to
    // repaint another window that was uncovered.
    HelpViewer(Fonts& fonts, std::function<void(const SDL_Event&)> laterEvents,
               std::function<void(Uint32 windowId)> repaintOthers);

    // Runs until the player closes the viewer.
    void run(const std::vector<HelpLine>& lines);

private:
    Fonts& fonts_;
    std::function<void(const SDL_Event&)> laterEvents_;
    std::function<void(Uint32)> repaintOthers_;
};

}  // namespace kol
