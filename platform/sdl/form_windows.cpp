/*
 * Keeps one SDL window for each place a form can appear: a shared slot for all framed forms, and a
 * slot for each borderless form, keyed by that form. Each slot makes its WindowView the first time
 * a form needs it. The form a slot shows is always worked out from the caller's back-to-front
 * list. The shown, hidden, removed and invalidated calls only mark slots stale or record forms.
 * presentSlot then paints when the form, its look signature or video frame differs from what the
 * slot last presented, reusing one frame surface and one caption list for every slot.
 */
#include "platform/sdl/form_windows.h"

#include <SDL2/SDL_video.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/shell_notice.h"

namespace kol {
namespace {

// The framed forms' size. Every window opens at the factor the game's own window gets, so
// that the launcher before it is to the same scale.
constexpr Extent kFramedSize{794, 572};

}  // namespace

FormWindows::FormWindows(const std::vector<Form*>& shownForms, Fonts& fonts, double twipsPerPixel,
                         VideoLookup video, const ShellSettings& shell)
    : shown_(shownForms), fonts_(fonts), twipsPerPixel_(twipsPerPixel), video_(std::move(video)), shell_(shell) {}

template <typename Fn>
void FormWindows::forEachSlot(Fn fn) {
    fn(framed_);
    for (auto& [form, slot] : borderless_) fn(slot);
}

FormWindows::Slot& FormWindows::slotOf(Form& form) {
    // operator[] makes an empty slot the first time a borderless form is seen. The window takes
    // the size of the first form that needs the slot; later place calls resize it and change its
    // caption.
    Slot& slot = form.borderless() ? borderless_[&form] : framed_;
    if (!slot.view)
        slot.view = std::make_unique<WindowView>(form.caption(), form.clientWidth(), form.clientHeight(),
                                                 form.borderless(), lookFor(form));
    return slot;
}

WindowLook FormWindows::lookFor(const Form& form) const {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
    WindowLook look;
    look.mode = shell_.scale;
    look.filter = shell_.filter;
    // A borderless form (the launcher) shows still pictures in a small window: its own pixels
    // serve it best, and it need not wait for the answer whether there is a graphics card.
    look.renderer = form.borderless() && shell_.renderer == RendererChoice::Auto ? RendererChoice::Software
                                                                                 : shell_.renderer;
    look.resizable = true;
    look.fullscreen = shell_.fullscreen && !form.borderless();
    look.openingFactor = openingFactor(kFramedSize, {usable.w, usable.h});
    look.fontFile = fonts_.file();
    return look;
}

const FormWindows::Slot* FormWindows::slotWithId(Uint32 windowId) const {
    if (framed_.view && framed_.view->id() == windowId) return &framed_;
    for (auto& [form, slot] : borderless_)
        if (slot.view && slot.view->id() == windowId) return &slot;
    return nullptr;
}

const FormWindows::Slot* FormWindows::homeOf(const Form& form) const {
    if (!form.borderless()) return &framed_;
    const auto it = borderless_.find(&form);
    return it == borderless_.end() ? nullptr : &it->second;
}

Form* FormWindows::frontIn(const Slot& slot) const {
    // Walks the list from its back, so the front-most form of this slot wins; with shown_ = {game,
    // cutscene}, both framed, the shared slot shows cutscene.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (homeOf(**it) == &slot) return *it;
    return nullptr;
}

// Every pointer to the form is dropped before hiding. For a borderless form, erase also destroys
// its window, so hidden finds no home and does nothing. For a framed form, hidden repaints the
// shared window with the framed form now in front.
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
    // If another form still lives in the slot, that form is painted in place of the hidden one;
    // only an emptied slot hides its window.
    if (frontIn(*slot)) presentSlot(*slot);
    else slot->view->hide();
}

void FormWindows::invalidated(Form& form) { invalidated_.insert(&form); }

bool FormWindows::onScreen(const Form& form) const {
    const Slot* slot = homeOf(form);
    return slot && slot->view && frontIn(*slot) == &form;
}

Form* FormWindows::formIn(Uint32 windowId) const {
    const Slot* slot = slotWithId(windowId);
    return slot ? frontIn(*slot) : nullptr;
}

SDL_Window* FormWindows::windowOf(const Form& form) const {
    const Slot* slot = homeOf(form);
    return slot && slot->view ? slot->view->handle() : nullptr;
}

LogicalPoint FormWindows::toLogical(Uint32 windowId, int x, int y) const {
    const Slot* slot = slotWithId(windowId);
    return slot ? slot->view->toLogical(x, y) : LogicalPoint{x, y, false};
}

void FormWindows::setFullscreen(bool on) {
    if (framed_.view) framed_.view->setFullscreen(on);
}

void FormWindows::place(Slot& slot, Form& form) {
    slot.view->setCaption(form.caption());
    slot.view->setLogicalSize(form.clientWidth(), form.clientHeight());
    // Form positions are in twips; dividing and rounding gives pixels, so 1500 twips at 15 twips
    // per pixel puts the window at x = 100.
    slot.view->moveTo(int(std::lround(form.leftTwips() / twipsPerPixel_)),
                      int(std::lround(form.topTwips() / twipsPerPixel_)));
}

void FormWindows::presentSlot(Slot& slot) {
    Form* form = frontIn(slot);
    if (!slot.view || !form) return;
    place(slot, *form);
    const auto video = video_ ? video_(*form) : std::nullopt;
    std::uint64_t look = formLookSignature(*form);
    // Each new video frame changes the signature, so the slot repaints. The +1 keeps frame 0 from
    // leaving the look equal to a form with no video.
    if (video) look ^= (video->frameNumber + 1) * 0x9e3779b97f4a7c15ull;
    // Painting is skipped only when the slot isn't stale, shows the same form as last time with
    // the same signature, and nobody invalidated that form.
    if (!slot.stale && slot.painted == form && look == slot.signature && !invalidated_.contains(form)) return;
    // On a scaled window the texts are drawn at the screen's resolution, not enlarged.
    const bool textsApart = slot.view->scaled();
    paintForm(*form, video ? &video->layer : nullptr, fonts_, frame_, textsApart ? &captions_ : nullptr);
    if (&slot == &framed_) drawNotice(frame_, fonts_, notice_, textsApart ? &captions_ : nullptr);
    // Unscaled windows get an empty caption list because paintForm already drew the texts into the
    // frame.
    slot.view->present(frame_, textsApart ? captions_ : std::vector<CaptionPlacement>{});
    slot.painted = form;
    slot.signature = look;
    slot.stale = false;
    // Erased only when painted, so a form invalidated while behind another stays recorded until it
    // reaches the front.
    invalidated_.erase(form);
}

void FormWindows::presentWithOverlay(Form& form, const std::function<void(Surface&)>& drawOnTop) {
    Slot* slot = const_cast<Slot*>(homeOf(form));
    if (!slot || !slot->view) return;
    const auto video = video_ ? video_(form) : std::nullopt;
    // The labels' texts go into the picture here, under what is drawn on top.
    paintForm(form, video ? &video->layer : nullptr, fonts_, frame_);
    drawOnTop(frame_);
    slot->view->present(frame_);
    slot->painted = &form;
    // Left stale so the next presentChanges repaints the form without the overlay even if its
    // signature is unchanged.
    slot->stale = true;
}

void FormWindows::setNotice(const std::string& text) {
    if (text == notice_) return;
    notice_ = text;
    framed_.stale = true;
}

void FormWindows::presentChanges() {
    forEachSlot([this](Slot& slot) { presentSlot(slot); });
}

void FormWindows::repaint(Uint32 windowId) {
    if (const Slot* slot = slotWithId(windowId)) slot->view->repaint();
}

void FormWindows::resized(Uint32 windowId) {
    if (Slot* slot = const_cast<Slot*>(slotWithId(windowId))) {
        slot->stale = true;
        presentSlot(*slot);
    }
}

void FormWindows::closeAll() {
    invalidated_.clear();
    borderless_.clear();
    framed_ = Slot{};
}

}  // namespace kol
