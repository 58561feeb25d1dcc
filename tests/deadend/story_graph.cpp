/*
 * Builds the graph of story states breadth first. explore hands states out to worker threads that
 * play every player action, while the calling thread records the outcomes strictly in node order.
 * add merges equal states through index_, so each node keeps the parent and action by which it was
 * first found, and record also keeps every distinct predecessor. deadEnds walks predecessors
 * backwards from the states where the ending plays. pathTo follows parents from a node back to the
 * new game, and deadEndReport combines the two into readable text.
 */
#include "tests/deadend/story_graph.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

namespace kol::deadend {

// Lookup and insert happen in one step with the next free index. A state seen before keeps its
// first parent and via; because outcomes are recorded in node order, that is a shortest way to it.
int StoryGraph::add(const StoryState& state, int parent, const std::string& via) {
    auto [it, added] = index_.emplace(state, int(nodes_.size()));
    if (!added) return it->second;
    nodes_.push_back({.state = state, .parent = parent, .via = via, .playsEnding = false, .predecessors = {}});
    return it->second;
}

void StoryGraph::record(int from, const std::string& action, const Outcome& out) {
    // Every troubled action is listed. An action that plays the ending marks the state it was
    // played from and adds no edge, so those states seed the backward search. A troubled action
    // adds no edge either.
    if (!out.trouble.empty()) troubles_.push_back({from, action, out.trouble});
    if (out.endingPlayed) {
        nodes_[std::size_t(from)].playsEnding = true;
        return;
    }
    if (!out.trouble.empty()) return;
    const int to = add(out.state, from, action);
    std::vector<int>& before = nodes_[std::size_t(to)].predecessors;
    // An edge between the same pair is stored once; for example, two actions from state 3 that
    // both reach state 7 give 7 one predecessor, 3.
    if (std::find(before.begin(), before.end(), from) == before.end()) before.push_back(from);
}

void StoryGraph::explore(const StoryProbe& probe, const StoryState& newGame, unsigned workers,
                         const std::function<void(std::size_t, std::size_t)>& progress) {
    // On an empty graph the new game becomes node 0 with parent -1, which is where pathTo stops.
    add(newGame, -1, "");
    struct Played {
        std::vector<Action> actions;
        std::vector<Outcome> outcomes;
    };
    std::mutex mutex;
    std::condition_variable changed;
    // handedOut is the index of the next state to give a worker. It may run ahead of the recorder,
    // but never past nodes_.size().
    std::size_t handedOut = 0;
    bool over = false;
    // Results wait here by node index until the recorder reaches them, since workers can finish
    // out of order.
    std::map<std::size_t, Played> played;
    std::exception_ptr failure;

    // Each worker plays the actions of the next state not yet handed out, on games of its own.
    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            // A worker sleeps while every known state is handed out. nodes_ grows only while the
            // recorder holds the mutex, and its notify wakes the worker for the new states.
            changed.wait(lock, [&] { return over || handedOut < nodes_.size(); });
            if (over) return;
            const std::size_t n = handedOut++;
            // The state is copied while the lock is held, because the recorder may grow nodes_,
            // and move its elements, once the lock is released.
            const StoryState from = nodes_[n].state;
            lock.unlock();
            Played result;
            try {
                result.actions = playerActions(from);
                result.outcomes = probe.playEach(from, result.actions);
            } catch (...) {
                lock.lock();
                failure = std::current_exception();
                over = true;
                changed.notify_all();
                return;
            }
            lock.lock();
            played.emplace(n, std::move(result));
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    // At least one worker runs, even when `workers` is 0.
    for (unsigned w = 0; w < std::max(workers, 1u); ++w) threads.emplace_back(work);

    // Breadth first: the outcomes are recorded in the order the states were found, so the
    // numbering and the first way to each state do not depend on which worker was quicker.
    {
        std::unique_lock lock(mutex);
        // nodes_.size() is read again on each pass, so states found while recording extend the
        // loop. It ends only once every state known has been recorded.
        for (std::size_t n = 0; n < nodes_.size(); ++n) {
            if (progress) progress(n, nodes_.size());
            changed.wait(lock, [&] { return over || played.count(n) > 0; });
            // After a failure the loop leaves without recording anything further; the rethrow
            // below reports the failure.
            if (failure) break;
            const Played result = std::move(played.at(n));
            played.erase(n);
            // This counts every action played, including those that met trouble or played the
            // ending.
            transitions_ += result.actions.size();
            for (std::size_t a = 0; a < result.actions.size(); ++a)
                record(int(n), describe(result.actions[a]), result.outcomes[a]);
            changed.notify_all();
        }
        // Setting over releases the workers still waiting for states that will never come, so they
        // can be joined.
        over = true;
        changed.notify_all();
    }
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}

std::vector<int> StoryGraph::deadEnds() const {
    // A state is live when the ending can be reached from it. The search starts from the states
    // where an action plays the ending and spreads breadth first along predecessors. For example,
    // if node 5 plays the ending and node 2 leads to 5, both are live; any state never marked is a
    // dead end.
    std::vector<bool> live(nodes_.size(), false);
    std::deque<int> queue;
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        if (!nodes_[n].playsEnding) continue;
        live[n] = true;
        queue.push_back(int(n));
    }
    while (!queue.empty()) {
        const int n = queue.front();
        queue.pop_front();
        for (int before : nodes_[std::size_t(n)].predecessors) {
            if (live[std::size_t(before)]) continue;
            live[std::size_t(before)] = true;
            queue.push_back(before);
        }
    }
    std::vector<int> dead;
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        if (!live[n]) dead.push_back(int(n));
    }
    return dead;
}

std::vector<int> StoryGraph::pathTo(int node) const {
    std::vector<int> path;
    // Parents are followed back to the new game's -1, then the list is reversed so the new game
    // comes first.
    for (int n = node; n >= 0; n = nodes_[std::size_t(n)].parent) path.push_back(n);
    std::reverse(path.begin(), path.end());
    return path;
}

namespace {

// The actions leading along path[from..to), each to its state.
std::string actionsAlong(const StoryGraph& graph, const std::vector<int>& path, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        // The via of each state from path[from] up to, but not including, path[to] is joined with
        // "; "; an empty range gives "-".
        if (!out.empty()) out += "; ";
        out += graph.nodes()[std::size_t(path[i])].via;
    }
    return out.empty() ? "-" : out;
}

std::string stateOf(const StoryGraph& graph, int node) { return describe(graph.nodes()[std::size_t(node)].state); }

// The step that loses the ending, from a state where it could still be reached.
std::string losingStep(const StoryGraph& graph, const std::vector<int>& path, std::size_t lost) {
    // When lost is 0 the new game itself is dead, so there is no step before it.
    if (lost == 0) return "the new game itself";
    // The way starts at index 1 because the new game's via is empty. It stops before path[lost],
    // whose via is the losing action shown just above.
    return stateOf(graph, path[lost - 1]) + "\n    then " + graph.nodes()[std::size_t(path[lost])].via +
           "\n    reached from a new game by: " + actionsAlong(graph, path, 1, lost);
}

}  // namespace

std::string deadEndReport(const StoryGraph& graph) {
    const std::vector<int> dead = graph.deadEnds();
    const std::set<int> deadSet(dead.begin(), dead.end());
    // Each dead end's shortest way enters the dead ends somewhere: the steps that lose the
    // ending, numbered in the order found.
    std::map<std::pair<int, int>, int> losingSteps;
    std::string steps, states;
    for (int node : dead) {
        const std::vector<int> path = graph.pathTo(node);
        // lost ends at the first dead state on the shortest way. The path always ends at the dead
        // node itself, so the scan stops inside the path.
        std::size_t lost = 0;
        while (deadSet.count(path[lost]) == 0) ++lost;
        // Dead ends entered by the same edge share one number. The key is the last live state (-1
        // for the new game) together with the first dead one, and keys are numbered 1, 2, and so
        // on as they are first met.
        const auto [it, added] =
            losingSteps.emplace(std::pair(lost == 0 ? -1 : path[lost - 1], path[lost]), int(losingSteps.size()) + 1);
        const std::string number = "[" + std::to_string(it->second) + "]";
        if (added) steps += "\n" + number + " " + losingStep(graph, path, lost);
        // Each dead state lists the actions after the losing one, from path[lost + 1] to the state
        // itself.
        states += "\n* " + stateOf(graph, node) + "\n    lost at " + number +
                  ", then: " + actionsAlong(graph, path, lost + 1, path.size());
    }
    return "\nThe steps that lose the ending (a state from which it can be reached, then one action):" + steps +
           "\nThe states from which it cannot be reached, each with the rest of one shortest way there:" + states;
}

}  // namespace kol::deadend
