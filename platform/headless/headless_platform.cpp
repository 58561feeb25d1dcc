/*
 * Drives the game on a virtual clock. start and runUntil hand turns to the game thread through
 * step(), and the game's doEvents runs whatever is due until nothing is left at or before target_.
 * runDue merges scripted input, posted actions and form timers into one time order. Without a game
 * thread, step() runs due events inline on the caller's thread. A failure the game throws is kept
 * and rethrown once by afterRun.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_thread.h>

#include "platform/av/media_probe.h"

namespace kol {

using Stop = GameThread::Stop;

namespace {

// AfterYield and AboutToWait are only checkpoints for a predicate and do not end a run.
bool runEnds(Stop stop) { return stop == Stop::Parked || stop == Stop::Ended; }

}  // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessConfig config)
    : PlatformBase(config.programFolder), config_(std::move(config)) {
    if (!config_.wavLength) config_.wavLength = [](const std::filesystem::path& f) { return wavLengthMs(f); };
    music_ = std::make_unique<HeadlessMusic>(HeadlessMusicHooks{
        [this] { return now_; },
        [this](const std::string& path) { return resolveMedia(path); },
        config_.wavLength,
        [this](std::int64_t at, std::function<void()> action) { return events_.post(at, std::move(action)); },
        [this](std::uint64_t id) { events_.cancel(id); },
        mediaReporter(),
    });
}

// The destructor body runs before the members are destroyed, so the game thread is unwound and
// joined while everything it uses still exists.
HeadlessPlatform::~HeadlessPlatform() { game_.shutdown(); }

// ---- driving ----

void HeadlessPlatform::start(std::function<void()> gameMain) {
    if (game_.started()) throw std::logic_error("the game thread runs already");
    // The first run goes only as far as the current time, so start returns once nothing is due
    // now.
    target_ = now_;
    Stop stop = game_.start([this, gameMain = std::move(gameMain)] {
        try {
            gameMain();
            finished_ = true;
            exitCode_ = 0;
        } catch (const ProgramEnd& end) {
            finished_ = true;
            exitCode_ = end.exitCode;
        } catch (const GameThread::Unwind&) {
        } catch (...) {
            // Kept instead of escaping the thread body; afterRun rethrows it on the driver's
            // thread.
            failure_ = std::current_exception();
        }
        // SDL keeps per-thread state (its error text) for threads it did not start itself.
        SDL_TLSCleanup();
    });
    while (!runEnds(stop)) stop = game_.resume();
    afterRun();
}

void HeadlessPlatform::runUntil(std::int64_t virtualMs) {
    // A target earlier than now is raised to now, since the clock never goes back.
    target_ = std::max(virtualMs, now_);
    checkpoints_ = false;
    while (!runEnds(step())) {
    }
    // Inline runs leave the clock at the last event they ran. E.g. runUntil(5000) with the last
    // timer at 3000 still ends with the clock at 5000.
    now_ = std::max(now_, target_);
    afterRun();
}

bool HeadlessPlatform::runUntil(const std::function<bool()>& pred, std::int64_t maxVirtualMs) {
    // A negative limit counts as zero, so only what is due now runs.
    target_ = now_ + std::max<std::int64_t>(maxVirtualMs, 0);
    checkpoints_ = true;
    bool held = pred();
    while (!held) {
        const Stop stop = step();
        // The predicate is checked before the run-ending test, so a condition met in the final
        // step still counts.
        held = pred();
        if (runEnds(stop)) break;
    }
    checkpoints_ = false;
    // When the predicate held, the clock stays where the game reached rather than jumping to the
    // limit.
    if (!held) now_ = std::max(now_, target_);
    afterRun();
    return held;
}

GameThread::Stop HeadlessPlatform::step() {
    // With a game thread, the game moves the clock itself inside doEvents; otherwise one batch of
    // due events runs here.
    if (game_.started()) return game_.resume();
    return runInlineOnce() ? Stop::AfterYield : Stop::Parked;
}

bool HeadlessPlatform::runInlineOnce() {
    const auto next = nextDue();
    // E.g. with target 1000 and the next event at 1200, the inline run ends.
    if (!next || *next > target_) return false;
    now_ = std::max(now_, *next);
    runDue();
    return true;
}

void HeadlessPlatform::afterRun() {
    // The flag limits the rethrow to once, while failure() keeps returning the exception.
    if (failure_ && !failureRethrown_) {
        failureRethrown_ = true;
        std::rethrow_exception(failure_);
    }
}

// ---- the event yield ----

void HeadlessPlatform::doEvents() {
    const bool threaded = game_.onGameThread();
    if (threaded) game_.throwIfStopping();
    const auto checkpoint = [&] { return threaded && checkpoints_; };
    // Makes AboutToWait hand back once per wait rather than on every loop round; it is reset after
    // each park.
    bool askedBeforeWaiting = false;
    while (true) {
        // Anything run ends this yield, and in checkpoint mode the driver first gets a turn to
        // test its predicate.
        if (runDue()) {
            if (checkpoint()) game_.handBack(Stop::AfterYield);
            return;
        }
        if (checkpoint() && !askedBeforeWaiting) {
            askedBeforeWaiting = true;
            game_.handBack(Stop::AboutToWait);
            continue;  // the driver may have scripted input meanwhile
        }
        const auto next = nextDue();
        // Without a game thread there is nobody to hand back to: jump to whatever comes next.
        if (next && (!threaded || *next <= target_)) {
            now_ = std::max(now_, *next);
            continue;
        }
        if (!threaded) return;
        // Parking puts the clock at the target, so the driver's run ends at the time it asked for.
        // After the turn comes back, target_ may have been raised, so the loop looks again.
        now_ = std::max(now_, target_);
        game_.handBack(Stop::Parked);
        askedBeforeWaiting = false;
    }
}

bool HeadlessPlatform::runDue() {
    struct Item {
        std::int64_t time;
        int rank;  // at the same time: input, then posted events, then timers
        std::uint64_t order;
        ScriptedEvents::Key key;
        Timer* timer;
    };
    std::vector<Item> items;
    for (const auto& key : events_.dueInputs(now_)) items.push_back({key.first, 0, key.second, key, nullptr});
    for (const auto& key : events_.duePosts(now_)) items.push_back({key.first, 1, key.second, key, nullptr});
    const auto dueTimers = timers().due(now_);
    // Timers carry no sequence number, so their place in due()'s list orders them among
    // themselves.
    for (std::size_t i = 0; i < dueTimers.size(); ++i)
        items.push_back({dueTimers[i]->deadline(), 2, i, {}, dueTimers[i]});
    // E.g. a timer due at 90 runs before input at 100, but input and a timer both at 100 run input
    // first.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.time, a.rank, a.order) < std::tie(b.time, b.rank, b.order);
    });

    bool ran = false;
    for (const Item& item : items) {
        if (item.rank == 0) {
            // An entry removed by an earlier item of this batch, such as a post cancelled by an
            // action, is skipped.
            if (const auto event = events_.takeInput(item.key)) {
                ran = true;
                deliver(*event);
            }
        } else if (item.rank == 1) {
            if (const auto action = events_.takePost(item.key)) {
                ran = true;
                action();
            }
        } else {
            // The call comes before the or, so every due timer is offered even after something has
            // run.
            ran = timers().fireIfDue(item.timer, now_) || ran;
        }
    }
    return ran;
}

std::optional<std::int64_t> HeadlessPlatform::nextDue() const {
    auto next = events_.earliest();
    const auto timer = timers().nextWakeUp();
    if (timer && (!next || *timer < *next)) next = timer;
    return next;
}

void HeadlessPlatform::deliver(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    if (e.kind == Kind::Close) {
        // A close request for a form no longer registered is dropped.
        if (isRegistered(e.form)) input().closeRequest(*e.form);
        return;
    }
    Form* front = frontForm();
    // Keys go to the front form even when there is none, passed as null.
    if (e.kind == Kind::KeyDown) return input().keyDown(front, e.keyCode, e.shift);
    if (e.kind == Kind::KeyUp) return input().keyUp(front, e.keyCode, e.shift);
    // The pointer is remembered even with no form in front, for movedPointerAfterOverlay.
    if (e.kind == Kind::MouseMove) pointer_ = PointerAt{e.x, e.y};
    if (!front) return;
    switch (e.kind) {
        case Kind::MouseMove: input().mouseMove(*front, e.x, e.y); break;
        case Kind::MouseDown: input().mouseDown(*front, e.button, e.x, e.y); break;
        case Kind::MouseUp: input().mouseUp(*front, e.button, e.x, e.y); break;
        default: break;
    }
}

// ---- scripted input ----

void HeadlessPlatform::schedule(std::int64_t at, InputEvent event) { events_.addInput(at < 0 ? now_ : at, event); }

void HeadlessPlatform::mouseMove(int x, int y, std::int64_t at) {
    schedule(at, {InputEvent::Kind::MouseMove, 0, x, y});
}

void HeadlessPlatform::mouseDown(int button, int x, int y, std::int64_t at) {
    schedule(at, {InputEvent::Kind::MouseDown, button, x, y});
}

void HeadlessPlatform::mouseUp(int button, int x, int y, std::int64_t at) {
    schedule(at, {InputEvent::Kind::MouseUp, button, x, y});
}

void HeadlessPlatform::click(int button, int x, int y, std::int64_t at) {
    // The three events share one time, and their sequence numbers keep them in the order move,
    // down, up.
    mouseMove(x, y, at);
    mouseDown(button, x, y, at);
    mouseUp(button, x, y, at);
}

void HeadlessPlatform::keyDown(int code, std::int64_t at, int shift) {
    InputEvent e{InputEvent::Kind::KeyDown};
    e.keyCode = code;
    e.shift = shift;
    schedule(at, e);
}

void HeadlessPlatform::keyUp(int code, std::int64_t at, int shift) {
    InputEvent e{InputEvent::Kind::KeyUp};
    e.keyCode = code;
    e.shift = shift;
    schedule(at, e);
}

void HeadlessPlatform::key(int code, std::int64_t at, int shift) {
    keyDown(code, at, shift);
    keyUp(code, at, shift);
}

void HeadlessPlatform::requestClose(Form& form, std::int64_t at) {
    InputEvent e{InputEvent::Kind::Close};
    e.form = &form;
    schedule(at, e);
}

// ---- dialogs, help, media ----

MsgAnswer HeadlessPlatform::messageBox(const std::string& text, MsgButtons buttons, bool informationIcon) {
    // A box reached during shutdown unwinds the game instead of answering.
    if (game_.onGameThread()) game_.throwIfStopping();
    if (whileOverlayShown) whileOverlayShown();
    const bool okBox = buttons == MsgButtons::Ok;
    MsgAnswer answer = okBox ? MsgAnswer::Ok : MsgAnswer::No;
    // E.g. with Yes queued, an OK box answers Ok and leaves Yes for the next Yes/No box.
    if (!answers_.empty() && (answers_.front().answer == MsgAnswer::Ok) == okBox) {
        answer = answers_.front().answer;
        if (answers_.front().clickedAt) pointer_ = answers_.front().clickedAt;
        answers_.erase(answers_.begin());
    }
    boxes_.push_back({text, buttons, informationIcon, answer, now_});
    movedPointerAfterOverlay();
    return answer;
}

void HeadlessPlatform::movedPointerAfterOverlay() {
    const Form* front = frontForm();
    // No move is sent when the front form already has the pointer there; otherwise one is
    // scheduled now and delivered at the next yield.
    if (!front || !pointer_ || (pointer_->x == front->pointerX() && pointer_->y == front->pointerY())) return;
    mouseMove(pointer_->x, pointer_->y);
}

bool HeadlessPlatform::showHelp(const std::filesystem::path& helpFile) {
    const HelpText help = readHelp(helpFile);
    if (!help.ok()) {
        // Unreadable help is reported as an OK box with the error text.
        messageBox(help.error, MsgButtons::Ok, false);
        return false;
    }
    if (whileOverlayShown) whileOverlayShown();
    helpShown_.push_back(helpFile);
    movedPointerAfterOverlay();
    return true;
}

VideoControl& HeadlessPlatform::video(Form& form, int x, int y, int w, int h) {
    VideoSlot& slot = videos_[&form];
    // One control per form: later calls return it and ignore the new placement.
    if (slot.control) return *slot.control;
    const auto resolve = [this](const std::string& path) { return resolveMedia(path); };
    std::unique_ptr<VideoControl> inner;
    if (config_.clipLength) {
        inner = std::make_unique<HeadlessVideo>(HeadlessVideoHooks{
            [this] { return now_; }, resolve, config_.clipLength,
            mediaReporter()});
    } else {
        auto decoder = std::make_unique<FfmpegVideo>([this] { return now_; }, resolve, false, w, h, mediaReporter());
        // The slot owns the decoder through the control, and this pointer lets videoFrame reach
        // its pictures.
        slot.decoder = decoder.get();
        inner = std::move(decoder);
    }
    slot.control = std::make_unique<LoggedVideo>(
        std::move(inner), [this](const std::string& line) { videoLog_.push_back(line); },
        [this](std::int32_t remainingMs) {
            // Nothing else need be due when the clip ends: wake the game then.
            if (remainingMs > 0) events_.post(now_ + remainingMs, [] {});
        });
    slot.control->place({x, y, w, h});
    return *slot.control;
}

VideoControl* HeadlessPlatform::videoOf(const Form& form) const {
    const auto it = videos_.find(&form);
    return it == videos_.end() ? nullptr : it->second.control.get();
}

const Surface* HeadlessPlatform::videoFrame(const Form& form) const {
    const auto it = videos_.find(&form);
    return it == videos_.end() || !it->second.decoder ? nullptr : it->second.decoder->currentFrame();
}

void HeadlessPlatform::unregisterForm(Form& form) {
    PlatformBase::unregisterForm(form);
    // Erasing the slot destroys the form's video control and its decoder.
    videos_.erase(&form);
}

void HeadlessPlatform::reportMediaError(const std::string& line) {
    mediaErrors_.push_back(line);
    // Media lines are always recorded; the echo only copies them to the base's output.
    if (config_.echoMediaErrors) PlatformBase::reportMediaError(line);
}

}  // namespace kol
