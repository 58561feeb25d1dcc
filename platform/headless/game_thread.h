#pragma once
// The game's own thread, run in strict turns with the thread that drives it: exactly one of
// the two runs at any time, and every hand-over goes through one mutex, so whatever one side
// wrote is seen by the other.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kol {

class GameThread {
public:
    // Why the game handed the turn back.
    enum class Stop { AfterYield, AboutToWait, Parked, Ended };

    GameThread() = default;
    ~GameThread();
    GameThread(const GameThread&) = delete;
    GameThread& operator=(const GameThread&) = delete;

    // Starts `body` on the game thread and returns when it first hands back or ends.
    // `body` must not throw.
    Stop start(std::function<void()> body);
    // Driver side: lets the game run until it hands back; returns why.
    Stop resume();
    // Game side: gives the turn back and waits for it. Throws Unwind once shutdown began.
    void handBack(Stop why);
    // Game side: throws Unwind when the game is being shut down.
    void throwIfStopping() const;
    // Driver side: unwinds a parked game (each wait it reaches throws Unwind) and joins it.
    void shutdown();

    bool started() const { return thread_.joinable(); }
    bool ended() const { return ended_; }
    bool onGameThread() const { return started() && std::this_thread::get_id() == thread_.get_id(); }

    // Thrown on the game thread to unwind it at shutdown. Not a std::exception, so game code
    // that catches those lets it pass.
    struct Unwind {};

private:
    mutable std::mutex mutex_;
    std::condition_variable turnChanged_;
    bool gameTurn_ = false;
    bool ended_ = false;
    bool stopping_ = false;
    Stop lastStop_ = Stop::Parked;
    std::thread thread_;
};

}  // namespace kol
