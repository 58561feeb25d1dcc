#include "platform/sdl/form_windows.h"

#include <algorithm>
#include <cmath>

namespace kol {

FormWindows::FormWindows(const std::vector<Form*>& shownForms, Fonts& fonts, double twipsPerPixel,
                         VideoLookup video)
    : shown_(shownForms), fonts_(fonts), twipsPerPixel_(twipsPerPixel), video_(std::move(video)) {}

template <typename Fn>
void FormWindows::forEachSlot(Fn fn) {
    fn(framed_);
    for (auto& [form, slot] : borderless_) fn(slot);
}

FormWindows::Slot& FormWindows::slotOf(Form& form) {
    Slot& slot = form.borderless() ? borderless_[&form] : framed_;
    if (!slot.view)
        slot.view = std::make_unique<WindowView>(form.caption(), form.clientWidth(), form.clientHeight(),
                                                 form.borderless());
    return slot;
}

const FormWindows::Slot* FormWindows::homeOf(const Form& form) const {
    if (!form.borderless()) return &framed_;
    const auto it = borderless_.find(&form);
    return it == borderless_.end() ? nullptr : &it->second;
}

Form* FormWindows::frontIn(const Slot& slot) const {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (homeOf(**it) == &slot) return *it;
    return nullptr;
}

void FormWindows::removed(Form& form) {
    invalidated_.erase(&form);
    if (framed_.painted == &form) framed_.painted = nullptr;
    borderless_.erase(&form);
    hidden(form);
}

void FormWindows::shown(Form& form) {
    Slot& slot = slotOf(form);
    slot.stale = true;
    place(slot, form);
    // Painted once mapped: what is drawn into an unmapped window is lost, and a message box
    // that follows at once would keep the repaint from happening.
    slot.view->show();
    presentSlot(slot);
}

void FormWindows::hidden(Form& form) {
    Slot* slot = const_cast<Slot*>(homeOf(form));
    if (!slot || !slot->view) return;
    slot->stale = true;
    if (frontIn(*slot)) presentSlot(*slot);
    else slot->view->hide();
}

void FormWindows::invalidated(Form& form) { invalidated_.insert(&form); }

bool FormWindows::onScreen(const Form& form) const {
    const Slot* slot = homeOf(form);
    return slot && slot->view && frontIn(*slot) == &form;
}

Form* FormWindows::formIn(Uint32 windowId) const {
    if (framed_.view && framed_.view->id() == windowId) return frontIn(framed_);
    for (const auto& [form, slot] : borderless_)
        if (slot.view && slot.view->id() == windowId) return frontIn(slot);
    return nullptr;
}

SDL_Window* FormWindows::windowOf(const Form& form) const {
    const Slot* slot = homeOf(form);
    return slot && slot->view ? slot->view->handle() : nullptr;
}

void FormWindows::place(Slot& slot, Form& form) {
    slot.view->setCaption(form.caption());
    slot.view->setClientSize(form.clientWidth(), form.clientHeight());
    slot.view->moveTo(int(std::lround(form.leftTwips() / twipsPerPixel_)),
                      int(std::lround(form.topTwips() / twipsPerPixel_)));
}

void FormWindows::presentSlot(Slot& slot) {
    Form* form = frontIn(slot);
    if (!slot.view || !form) return;
    place(slot, *form);
    const auto video = video_ ? video_(*form) : std::nullopt;
    std::uint64_t look = formLookSignature(*form);
    if (video) look ^= (video->frameNumber + 1) * 0x9e3779b97f4a7c15ull;
    if (!slot.stale && slot.painted == form && look == slot.signature && !invalidated_.contains(form)) return;
    paintForm(*form, video ? &video->layer : nullptr, fonts_, frame_);
    slot.view->present(frame_);
    slot.painted = form;
    slot.signature = look;
    slot.stale = false;
    invalidated_.erase(form);
}

void FormWindows::presentChanges() {
    forEachSlot([this](Slot& slot) { presentSlot(slot); });
}

void FormWindows::repaint(Uint32 windowId) {
    forEachSlot([windowId](Slot& slot) {
        if (slot.view && slot.view->id() == windowId) slot.view->repaint();
    });
}

void FormWindows::closeAll() {
    invalidated_.clear();
    borderless_.clear();
    framed_ = Slot{};
}

}  // namespace kol
