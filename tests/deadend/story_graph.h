#pragma once
// The search: every story state a player reaches from a new game, breadth first, each
// action played on the real game; then, backwards over what was found, the states from
// which the closing clip can still be reached.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/deadend/story_probe.h"

namespace kol::deadend {

class StoryGraph {
public:
    struct Node {
        StoryState state;
        int parent = -1;           // the state the search first came from (-1: the new game)
        std::string via;           // the action that brought it here from there
        bool playsEnding = false;  // an action here starts the closing clip
        std::vector<int> predecessors;
    };
    struct Trouble {
        int from;
        std::string action;
        std::string what;
    };

    // Explores from the new game's state with `workers` games playing at once; `progress`
    // is told each state as its outcomes are recorded (index, states known so far).
    void explore(const StoryProbe& probe, const StoryState& newGame, unsigned workers,
                 const std::function<void(std::size_t, std::size_t)>& progress = {});

    const std::vector<Node>& nodes() const { return nodes_; }
    std::size_t transitions() const { return transitions_; }
    const std::vector<Trouble>& troubles() const { return troubles_; }

    // The states from which the ending cannot be reached, in the order they were found.
    std::vector<int> deadEnds() const;
    // One shortest way from the new game: the states on it, the new game first; each
    // state's `via` is the action that leads to it.
    std::vector<int> pathTo(int node) const;

private:
    int add(const StoryState& state, int parent, const std::string& via);
    void record(int from, const std::string& action, const Outcome& out);

    std::vector<Node> nodes_;
    std::map<StoryState, int> index_;
    std::size_t transitions_ = 0;
    std::vector<Trouble> troubles_;
};

// The dead ends, readably: the steps that lose the ending, each with the way to it from a new
// game, then every dead-end state with the rest of one shortest way there.
std::string deadEndReport(const StoryGraph& graph);

}  // namespace kol::deadend
