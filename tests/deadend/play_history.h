#pragma once
// What the search learns as it plays, so that it needs fewer new games: which room each exit
// led to, and which actions moved the story on. Only the order of play and the way back to
// a state's room are chosen by it; every outcome is still the game's own.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kol::deadend {

class PlayHistory {
public:
    struct Step {
        std::string exit;  // taken in the room before
        int reaches;
    };

    void noteExit(int room, const std::string& exit, int reached);
    // The shortest way known from one room to another (none: empty).
    std::vector<Step> wayBetween(int from, int to) const;

    void noteStoryMoved(int room, const std::string& action);
    bool movedStoryBefore(int room, const std::string& action) const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<int, std::string>, int> exits_;
    std::set<std::pair<int, std::string>> storyMovers_;
};

}  // namespace kol::deadend
