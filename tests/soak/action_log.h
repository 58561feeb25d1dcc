#pragma once
// The player's last actions, each with the virtual time and the room it was given in, so
// that a failure can be told as steps to replay.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace kol::soak {

// "h:mm:ss.mmm"
std::string clockText(std::int64_t ms);

class ActionLog {
public:
    explicit ActionLog(std::size_t kept) : kept_(kept) {}

    // Where the soak reads the time and the room at each note.
    std::function<std::int64_t()> clock;
    std::function<int()> room;

    void note(const std::string& what);
    // The kept notes, oldest first, one a line.
    std::string recent() const;

private:
    std::size_t kept_;
    std::deque<std::string> lines_;
};

}  // namespace kol::soak
