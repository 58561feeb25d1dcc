/*
 * Runs a game body on its own thread in strict turns with the caller. `gameTurn_`, under `mutex_`,
 * says whose turn it is: `resume` hands the turn to the game and waits, and `handBack` returns it
 * with a reason. `shutdown` sets `stopping_` and keeps resuming until the body ends, so a body
 * waiting in `handBack` throws `Unwind`.
 */
#include "platform/headless/game_thread.h"

namespace kol {

GameThread::~GameThread() { shutdown(); }

GameThread::Stop GameThread::start(std::function<void()> body) {
    thread_ = std::thread([this, body = std::move(body)] {
        {
            std::unique_lock lock(mutex_);
            // The body waits for the first resume, so it never runs at the same time as start's
            // caller.
            turnChanged_.wait(lock, [this] { return gameTurn_; });
        }
        body();
        std::lock_guard lock(mutex_);
        ended_ = true;
        lastStop_ = Stop::Ended;
        gameTurn_ = false;
        turnChanged_.notify_all();
    });
    return resume();
}

GameThread::Stop GameThread::resume() {
    std::unique_lock lock(mutex_);
    if (ended_ || !thread_.joinable()) return Stop::Ended;
    gameTurn_ = true;
    turnChanged_.notify_all();
    turnChanged_.wait(lock, [this] { return !gameTurn_; });
    return lastStop_;
}

void GameThread::handBack(Stop why) {
    std::unique_lock lock(mutex_);
    lastStop_ = why;
    gameTurn_ = false;
    turnChanged_.notify_all();
    turnChanged_.wait(lock, [this] { return gameTurn_; });
    if (stopping_) throw Unwind{};
}

void GameThread::throwIfStopping() const {
    std::lock_guard lock(mutex_);
    if (stopping_) throw Unwind{};
}

void GameThread::shutdown() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    while (resume() != Stop::Ended) {
    }
    thread_.join();
}

}  // namespace kol
