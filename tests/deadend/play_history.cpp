/*
 * Keeps, behind one mutex, a map from (room, exit) to the room reached and a set of (room, action)
 * pairs that moved the story, so several search threads can note and ask at once.
 */
#include "tests/deadend/play_history.h"

#include <algorithm>
#include <deque>

namespace kol::deadend {

void PlayHistory::noteExit(int room, const std::string& exit, int reached) {
    std::lock_guard lock(mutex_);
    // A later note for the same exit replaces the room noted before.
    exits_[{room, exit}] = reached;
}

std::vector<PlayHistory::Step> PlayHistory::wayBetween(int from, int to) const {
    std::lock_guard lock(mutex_);
    // Breadth first over the rooms; each room remembers the exit and room it was reached by.
    std::map<int, std::pair<int, std::string>> cameBy;
    std::deque<int> rooms{from};
    cameBy[from] = {from, ""};
    while (!rooms.empty() && cameBy.count(to) == 0) {
        const int room = rooms.front();
        rooms.pop_front();
        // exits_ is ordered by room, then exit name, so lower_bound with an empty name finds the
        // room's first exit.
        for (auto it = exits_.lower_bound({room, ""}); it != exits_.end() && it->first.first == room; ++it) {
            if (cameBy.count(it->second) > 0) continue;
            cameBy[it->second] = {room, it->first.second};
            rooms.push_back(it->second);
        }
    }
    std::vector<Step> way;
    if (cameBy.count(to) == 0) return way;
    // Walks back from to through cameBy, then reverses; from equal to to, or an unreachable room,
    // gives an empty way.
    for (int room = to; room != from; room = cameBy[room].first) way.push_back({cameBy[room].second, room});
    std::reverse(way.begin(), way.end());
    return way;
}

void PlayHistory::noteStoryMoved(int room, const std::string& action) {
    std::lock_guard lock(mutex_);
    storyMovers_.insert({room, action});
}

bool PlayHistory::movedStoryBefore(int room, const std::string& action) const {
    std::lock_guard lock(mutex_);
    return storyMovers_.count({room, action}) > 0;
}

}  // namespace kol::deadend
