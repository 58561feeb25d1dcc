/*
 * Keeps a bounded log of notes, each stamped with the clock's time and the room when those
 * callbacks are set; note drops the oldest line past the limit, and recent joins what is left.
 */
#include "tests/soak/action_log.h"

#include <cstdio>

namespace kol::soak {

// Hours are not wrapped: 3723004 ms gives "1:02:03.004".
std::string clockText(std::int64_t ms) {
    constexpr std::int64_t kHourMs = 3600 * 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%03lld", (long long)(ms / kHourMs),
                  (long long)(ms / 60000 % 60), (long long)(ms / 1000 % 60), (long long)(ms % 1000));
    return text;
}

void ActionLog::note(const std::string& what) {
    // Without a clock the stamp is "?", and without a room callback the room is left out.
    std::string line = clock ? clockText(clock()) : std::string("?");
    if (room) line += " room " + std::to_string(room());
    lines_.push_back(line + ": " + what);
    // With kept_ at 0 every note is dropped at once.
    if (lines_.size() > kept_) lines_.pop_front();
}

std::string ActionLog::recent() const {
    std::string text;
    for (const std::string& line : lines_) text += "  " + line + "\n";
    return text;
}

}  // namespace kol::soak
