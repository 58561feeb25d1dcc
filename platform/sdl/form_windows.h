#pragma once
// The SDL windows of the forms. The framed forms (the game window and the cut-scene window,
// both 794 x 572) share one window that shows the front one of them and takes its caption;
// each borderless form (the launcher) has a window of its own. Every window can be resized
// and the form's screen scales with it as the shell settings ask; the shared window also
// goes fullscreen. A window is painted again only when what it shows has changed or its
// size did.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/screen/fonts.h"
#include "platform/sdl/form_painter.h"
#include "platform/sdl/window_view.h"
#include "platform/shell/shell_settings.h"
#include "platform/toolkit.h"

namespace kol {

// The current frame of a form's video control, with a number that changes with each frame.
struct VideoSnapshot {
    VideoLayer layer;
    std::uint64_t frameNumber = 0;
};
using VideoLookup = std::function<std::optional<VideoSnapshot>(Form&)>;

class FormWindows {
public:
    // `shownForms` lists the visible forms back to front; the caller keeps it up to date
    // and tells of each change.
    // `shell` is read as each window is made, except `fullscreen`, which setFullscreen follows.
    FormWindows(const std::vector<Form*>& shownForms, Fonts& fonts, double twipsPerPixel, VideoLookup video,
                const ShellSettings& shell);

    void removed(Form& form);
    void shown(Form& form);
    void hidden(Form& form);
    void invalidated(Form& form);

    // Whether the form is the one its window shows.
    bool onScreen(const Form& form) const;
    // The form a window shows, or null.
    Form* formIn(Uint32 windowId) const;
    SDL_Window* windowOf(const Form& form) const;
    // The logical pixel under a point of a window; not inside for a window that is not ours.
    LogicalPoint toLogical(Uint32 windowId, int x, int y) const;

    // The shared window to the whole screen or back.
    void setFullscreen(bool on);

    // A short line of the shell's over the shared window's picture until it is set empty.
    void setNotice(const std::string& text);

    // Paints and presents every window whose contents changed.
    void presentChanges();
    // Shows the form with `drawOnTop` drawn over its picture (a question, the help); the form
    // alone is painted again at the next presentChanges.
    void presentWithOverlay(Form& form, const std::function<void(Surface&)>& drawOnTop);
    // The window system lost a window's contents: show the last frame again.
    void repaint(Uint32 windowId);
    // A window changed size: paint its form again for the new scale.
    void resized(Uint32 windowId);
    // Closes every window.
    void closeAll();

private:
    struct Slot {
        std::unique_ptr<WindowView> view;
        Form* painted = nullptr;
        std::uint64_t signature = 0;
        bool stale = true;
    };
    Slot& slotOf(Form& form);
    const Slot* slotWithId(Uint32 windowId) const;
    WindowLook lookFor(const Form& form) const;
    // The slot of a form that has been shown, or null.
    const Slot* homeOf(const Form& form) const;
    Form* frontIn(const Slot& slot) const;
    void place(Slot& slot, Form& form);
    void presentSlot(Slot& slot);
    template <typename Fn>
    void forEachSlot(Fn fn);

    const std::vector<Form*>& shown_;
    Fonts& fonts_;
    double twipsPerPixel_;
    VideoLookup video_;
    const ShellSettings& shell_;
    Slot framed_;
    std::map<const Form*, Slot> borderless_;
    std::set<const Form*> invalidated_;
    Surface frame_;
    std::vector<CaptionPlacement> captions_;
    std::string notice_;
};

}  // namespace kol
