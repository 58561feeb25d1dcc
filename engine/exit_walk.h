#pragma once
// The exit the hero is walking to: the room's pass takes it once he stands still. Any new
// click on the room, the panel or a load makes him forget it.
#include <cstddef>

namespace kol {

class ExitWalk {
public:
    void start(int room, std::size_t exit) {
        room_ = room;
        exit_ = exit;
    }
    void forget() { room_ = kNone; }
    // Whether an exit of `room` waits for the hero's arrival.
    bool waitingIn(int room) const { return room_ != kNone && room_ == room; }
    // Its place in the room's list of exits.
    std::size_t exit() const { return exit_; }

private:
    static constexpr int kNone = -1;
    int room_ = kNone;
    std::size_t exit_ = 0;
};

}  // namespace kol
