/*
 * Labels, picture boxes and timers add themselves to their Form's or Platform's lists in their
 * constructors and remove themselves in their destructors, so those lists follow creation order.
 * Label keeps lines_ in step with its caption and wrap width, and measures itself through the
 * platform's font metrics. Timer keeps a deadline on the platform's clock; restart() sets it one
 * period ahead, and fire() moves it on.
 */
#include "platform/toolkit.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"

namespace kol {

namespace {

template <typename T>
void eraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

Pixel toPixel(Color c) { return rgb(c.r, c.g, c.b); }

}  // namespace

// ---- Label ----

Label::Label(Form& form, PictureBox* parent, std::string name, int x, int y, FontSize font, Color color,
             bool transparent, Color backColor)
    : form_(form), parent_(parent), name_(std::move(name)), x_(x), y_(y), font_(font), color_(color),
      transparent_(transparent), backColor_(backColor) {
    form_.labels_.push_back(this);
}

Label::~Label() { eraseValue(form_.labels_, this); }

void Label::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    breakLines();
    if (onChange) onChange();
}

void Label::setWrapWidth(int px) {
    wrapWidth_ = px;
    breakLines();
}

void Label::breakLines() {
    // With no wrap width the whole caption is one line, so an empty caption still has one line's
    // height.
    lines_ = wrapWidth_ > 0 ? form_.platform().wrapText(font_, caption_, wrapWidth_) : std::vector{caption_};
}

int Label::formX() const { return x_ + (parent_ ? parent_->x() : 0); }
int Label::formY() const { return y_ + (parent_ ? parent_->y() : 0); }

int Label::width() const {
    int widest = 0;
    for (const std::string& line : lines_) widest = std::max(widest, form_.platform().textWidth(font_, line));
    return widest + 2 * padding_;
}

int Label::height() const { return int(lines_.size()) * form_.platform().textHeight(font_) + 2 * padding_; }

bool Label::contains(int formXPos, int formYPos) const {
    const int left = formX(), top = formY();
    // Right and bottom edges are exclusive.
    return formXPos >= left && formXPos < left + width() && formYPos >= top && formYPos < top + height();
}

// Only the direct parent box's visibility is consulted.
bool Label::showing() const { return visible_ && (!parent_ || parent_->visible()); }

// ---- PictureBox ----

PictureBox::PictureBox(Form& form, std::string name, int x, int y, int w, int h, Color backColor)
    : form_(form), name_(std::move(name)), x_(x), y_(y), w_(w), h_(h), back_(backColor) {
    form_.boxes_.push_back(this);
}

PictureBox::~PictureBox() { eraseValue(form_.boxes_, this); }

bool PictureBox::contains(int formXPos, int formYPos) const {
    return formXPos >= x_ && formXPos < x_ + w_ && formYPos >= y_ && formYPos < y_ + h_;
}

// ---- Form ----

Form::Form(Platform& platform, Options options)
    : platform_(platform), opts_(std::move(options)),
      image_(opts_.clientWidth, opts_.clientHeight, toPixel(opts_.backColor)) {
    platform_.registerForm(*this);
}

Form::~Form() { platform_.unregisterForm(*this); }

void Form::invalidate() { platform_.formInvalidated(*this); }

void Form::move(double leftTwips, double topTwips) {
    left_ = leftTwips;
    top_ = topTwips;
}

void Form::show() {
    visible_ = true;
    platform_.formShown(*this);
}

void Form::hide() {
    // Unlike show(), which always notifies the platform so the form comes to the front, hide() on
    // a hidden form does nothing.
    if (!visible_) return;
    visible_ = false;
    platform_.formHidden(*this);
}

void Form::setMarks(std::vector<FormMark> marks) {
    // Equal marks skip the repaint request.
    if (marks == marks_) return;
    marks_ = std::move(marks);
    invalidate();
}

Label* Form::findLabel(const std::string& name) const {
    for (Label* label : labels_) {
        if (label->name() == name) return label;
    }
    return nullptr;
}

// ---- Timer ----

Timer::Timer(Platform& platform, std::string name, int intervalMs, bool enabled)
    : platform_(platform), name_(std::move(name)), interval_(intervalMs), enabled_(enabled) {
    platform_.registerTimer(*this);
    // A timer created disabled keeps deadline 0 until setEnabled(true) restarts it.
    if (enabled_) restart();
}

Timer::~Timer() { platform_.unregisterTimer(*this); }

// An interval of 5 ms ticks every 15 ms; an interval of 0 also gives 15, though ticking() keeps
// such a timer from firing.
int Timer::period() const { return std::max(interval_, kMinPeriodMs); }

void Timer::setInterval(int ms) {
    interval_ = ms;
    // The count restarts even while the timer is disabled.
    restart();
}

void Timer::setEnabled(bool on) {
    if (on && !enabled_) {
        enabled_ = true;
        restart();
    } else if (!on) {
        // The deadline is left alone; the next enable sets a fresh one.
        enabled_ = false;
    }
}

void Timer::fire() {
    // Ticks missed while nobody looked are not piled up: one tick, then a fresh period.
    const std::int64_t now = platform_.nowMs();
    deadline_ += period();
    // With period 100 and deadline 1000, firing at 1050 moves the deadline to 1100; firing late at
    // 1350 moves it to 1450 instead of leaving 1100, which would already be due.
    if (deadline_ <= now) deadline_ = now + period();
    // The handler runs after the deadline has moved, so a restart or interval change inside it
    // replaces the deadline set here.
    if (onTick) onTick();
}

void Timer::restart() { deadline_ = platform_.nowMs() + period(); }

}  // namespace kol
