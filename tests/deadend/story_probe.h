#pragma once
// Plays one action of the search on the real game: a new game on the headless backend, its
// state set to the story state, the room entered, the action played as a player plays it
// (verbs, clicks, panel cells, menu lines), then the virtual clock run until the game waits
// for the player again in a room, or the closing clip starts.
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/deadend/play_history.h"
#include "tests/deadend/player_actions.h"
#include "tests/deadend/story_state.h"

namespace kol::deadend {

class ProbeSession;

struct Outcome {
    StoryState state;           // where the game stands afterwards
    bool endingPlayed = false;  // the closing clip was asked for
    std::string trouble;        // a wait that never ended, a message box, a failure; "" when none
};

// Whether an action may be played on the game the action before it left behind.
enum class GameReuse {
    Never,  // every action on a new game
    // When the action before left the story as it was, the next action is played on the same
    // game (a new game costs far more than most actions), once the game waits in the state's
    // room again: where the action only led to another room, the hero goes back by the exits
    // seen to lead there. The game then differs from a new one only in what the story does
    // not keep, such as where the hero stands and the verb chosen last. Actions seen to move
    // the story on are played last.
    WhileStateUnchanged,
};

class StoryProbe {
public:
    // `programFolder` holds the game's media; every game plays there.
    StoryProbe(std::filesystem::path programFolder, GameReuse reuse);

    // The state the game's own start leaves the hero in: in grandpa's house.
    Outcome newGame() const;
    // Each action from the story state, in order. Safe to call from several threads.
    std::vector<Outcome> playEach(const StoryState& from, const std::vector<Action>& actions) const;

    // How many games the actions were played on.
    std::size_t gamesStarted() const { return gamesStarted_.load(); }

private:
    std::vector<std::size_t> playOrder(int room, const std::vector<Action>& actions) const;
    void learn(const StoryState& from, const Action& action, const Outcome& out) const;
    bool backIn(const StoryState& from, const Outcome& out, ProbeSession& session) const;

    std::filesystem::path programFolder_;
    GameReuse reuse_;
    mutable PlayHistory history_;
    mutable std::atomic<std::size_t> gamesStarted_ = 0;
};

}  // namespace kol::deadend
