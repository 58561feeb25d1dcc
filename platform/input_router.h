#pragma once
// Delivers mouse and key input to a form's handlers the way the window system did: a visible
// label takes presses made on it, then picture boxes (front ones first), then the form's free
// area; the control that took a press also gets the moves and the release until the button
// goes up; keys go to the form itself.
#include <map>
#include <optional>

#include "platform/toolkit.h"

namespace kol {

class InputRouter {
public:
    void mouseDown(Form& form, int button, int x, int y);
    void mouseUp(Form& form, int button, int x, int y);
    void mouseMove(Form& form, int x, int y);
    // A key's press goes to the form in front (none: to nobody). While it is held, its
    // repeats are no presses and reach nobody, whichever form is in front by then: a key held
    // since before a clip started never ends it. `repeat` is the window system's own word for
    // a repeat. Its release goes to the form that took the press, or else to the one in front.
    // `key` tells the keys apart where their codes do not (the keys without a code of their
    // own share one); by default the code does.
    void keyDown(Form* front, int keyCode, int shift, bool repeat = false, std::optional<int> key = std::nullopt);
    void keyUp(Form* front, int keyCode, int shift, std::optional<int> key = std::nullopt);
    // The window's close button.
    void closeRequest(Form& form);
    // Drops any capture held by a form that goes away.
    void forget(const Form& form);

    // What lies under a point of the form: a showing label, else a visible picture box,
    // else neither (the free area).
    struct Hit {
        Label* label = nullptr;
        PictureBox* box = nullptr;
    };
    static Hit hitTest(const Form& form, int x, int y);
    // The pointer shape to show: the form's own over its free area; labels and picture boxes
    // (the bar) keep the default arrow, whatever the form's shape.
    static Cursor shownCursor(const Form& form);

private:
    struct Capture {
        Form* form = nullptr;
        Hit hit;
    };
    // The captured control, if it still exists in this form.
    bool captureValid(const Form& form) const;

    Capture capture_;
    // The keys held down, each with the form that took its press (null: none did).
    std::map<int, Form*> heldKeys_;
};

}  // namespace kol
