/*
 * Keeps scripted input and posted actions in maps keyed by (time, sequence), so each map runs in
 * time order and, at equal times, in the order of adding. Both kinds draw sequence numbers from
 * one counter, which also gives the post id that cancel() matches.
 */
#include "platform/headless/scripted_events.h"

#include <algorithm>
#include <vector>

namespace kol {

namespace {

template <typename Map>
std::vector<ScriptedEvents::Key> keysUpTo(const Map& map, std::int64_t now) {
    std::vector<ScriptedEvents::Key> keys;
    // The map's ordering makes it safe to stop at the first later key. E.g. keys at 10, 20 and 30
    // with now 20 give the first two.
    for (auto it = map.begin(); it != map.end() && it->first.first <= now; ++it) keys.push_back(it->first);
    return keys;
}

}  // namespace

void ScriptedEvents::addInput(std::int64_t at, InputEvent event) { inputs_.emplace(Key{at, nextSeq_++}, event); }

std::uint64_t ScriptedEvents::post(std::int64_t at, std::function<void()> action) {
    const std::uint64_t id = nextSeq_++;
    posts_.emplace(Key{at, id}, std::move(action));
    return id;
}

void ScriptedEvents::cancel(std::uint64_t id) {
    // An id that is unknown, already run or already cancelled matches nothing.
    std::erase_if(posts_, [id](const auto& entry) { return entry.first.second == id; });
}

std::optional<std::int64_t> ScriptedEvents::earliest() const {
    std::optional<std::int64_t> result;
    if (!inputs_.empty()) result = inputs_.begin()->first.first;
    if (!posts_.empty() && (!result || posts_.begin()->first.first < *result)) result = posts_.begin()->first.first;
    return result;
}

std::vector<ScriptedEvents::Key> ScriptedEvents::dueInputs(std::int64_t now) const { return keysUpTo(inputs_, now); }
std::vector<ScriptedEvents::Key> ScriptedEvents::duePosts(std::int64_t now) const { return keysUpTo(posts_, now); }

std::optional<InputEvent> ScriptedEvents::takeInput(const Key& key) {
    const auto it = inputs_.find(key);
    if (it == inputs_.end()) return std::nullopt;
    InputEvent event = it->second;
    inputs_.erase(it);
    return event;
}

std::function<void()> ScriptedEvents::takePost(const Key& key) {
    const auto it = posts_.find(key);
    if (it == posts_.end()) return {};
    auto action = std::move(it->second);
    posts_.erase(it);
    return action;
}

}  // namespace kol
