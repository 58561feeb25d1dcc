/*
 * Routes mouse and key events from a form to the handlers of its labels, its picture boxes or the
 * form itself. Each mouse call picks its target in one of two ways. While the capture from the
 * last press still names this form and a control the form still lists, the call uses that capture;
 * otherwise it runs a fresh hit test. A press takes the capture and a release drops it. Keys are
 * kept in heldKeys_ from press to release, so a release reaches the form that took the press. Both
 * capture_ and heldKeys_ hold raw form pointers, and forget is what clears them.
 */
#include "platform/input_router.h"

#include <algorithm>

namespace kol {

namespace {

template <typename T>
bool listed(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

InputRouter::Hit InputRouter::hitTest(const Form& form, int x, int y) {
    const auto& labels = form.labels();
    // The last label in the form's list is tested first. Labels win over picture boxes wherever
    // they overlap, whatever their order. A hidden label, or one that takes no presses, lets the
    // point fall through.
    for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
        if ((*it)->showing() && (*it)->takesPresses() && (*it)->contains(x, y)) return {*it, nullptr};
    }
    const auto& boxes = form.boxes();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        if ((*it)->visible() && (*it)->contains(x, y)) return {nullptr, *it};
    }
    return {};
}

Cursor InputRouter::shownCursor(const Form& form) {
    const Hit hit = hitTest(form, form.pointerX(), form.pointerY());
    return hit.label || hit.box ? Cursor::Default : form.cursor();
}

bool InputRouter::captureValid(const Form& form) const {
    if (capture_.form != &form) return false;
    if (capture_.hit.label) return listed(form.labels(), static_cast<const Label*>(capture_.hit.label));
    if (capture_.hit.box) return listed(form.boxes(), static_cast<const PictureBox*>(capture_.hit.box));
    // A capture of the free area, with neither control, stays valid as long as it belongs to this
    // form.
    return true;
}

void InputRouter::mouseDown(Form& form, int button, int x, int y) {
    // While a press is already captured on this form, a further button's press goes to the same
    // control rather than to what lies under the point.
    const Hit hit = captureValid(form) ? capture_.hit : hitTest(form, x, y);
    capture_ = {&form, hit};
    if (hit.label) {
        if (hit.label->onMouseDown) hit.label->onMouseDown(button);
    } else if (!hit.box && form.onMouseDown) {
        form.onMouseDown(button, x, y);
    }
}

void InputRouter::mouseUp(Form& form, int button, int x, int y) {
    const Hit hit = captureValid(form) ? capture_.hit : hitTest(form, x, y);
    // Any button's release ends the capture, even while another button is still down.
    capture_ = {};
    if (hit.label) {
        if (hit.label->onMouseUp) hit.label->onMouseUp(button);
    } else if (!hit.box && form.onMouseUp) {
        form.onMouseUp(button, x, y);
    }
}

void InputRouter::mouseMove(Form& form, int x, int y) {
    // Recorded before the hit test, so shownCursor works from this latest position.
    form.notePointer(x, y);
    const Hit hit = captureValid(form) ? capture_.hit : hitTest(form, x, y);
    if (hit.box) {
        // A picture box gets the point relative to its own corner: a move at (110, 45) over a box
        // at (100, 40) arrives as (10, 5). Over a label, a move reaches nobody.
        if (hit.box->onMouseMove) hit.box->onMouseMove(x - hit.box->x(), y - hit.box->y());
    } else if (!hit.label && form.onMouseMove) {
        form.onMouseMove(x, y);
    }
}

void InputRouter::keyDown(Form* front, int keyCode, int shift, bool repeat, std::optional<int> key) {
    const auto [held, pressed] = heldKeys_.try_emplace(key.value_or(keyCode), front);
    // The key is already held, so this is a repeat of a press seen here, and it goes nowhere.
    if (!pressed) return;
    // A repeat of a press nobody here saw (made over a question, or before the window had
    // the keys): held now, and its release goes to the form in front.
    if (repeat) {
        held->second = nullptr;
        return;
    }
    if (front && front->onKeyDown) front->onKeyDown(keyCode, shift);
}

void InputRouter::keyUp(Form* front, int keyCode, int shift, std::optional<int> key) {
    Form* form = front;
    if (const auto held = heldKeys_.find(key.value_or(keyCode)); held != heldKeys_.end()) {
        if (held->second) form = held->second;
        heldKeys_.erase(held);
    }
    if (form && form->onKeyUp) form->onKeyUp(keyCode, shift);
}

void InputRouter::closeRequest(Form& form) {
    if (form.onCloseRequest) form.onCloseRequest();
}

void InputRouter::forget(const Form& form) {
    if (capture_.form == &form) capture_ = {};
    for (auto& [key, pressedOn] : heldKeys_)
        if (pressedOn == &form) pressedOn = nullptr;
}

}  // namespace kol
