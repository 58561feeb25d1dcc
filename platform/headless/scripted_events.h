#pragma once
// What the headless clock has waiting besides timers: scripted input and posted events (the
// music's done report), each at a virtual time, kept in the order they were added.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kol {

class Form;

struct InputEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Close } kind;
    int button = 0;
    int x = 0, y = 0;
    int keyCode = 0;
    int shift = 0;
    Form* form = nullptr;  // Close only: the form whose close button was pressed
};

class ScriptedEvents {
public:
    using Key = std::pair<std::int64_t, std::uint64_t>;  // (time, sequence)

    void addInput(std::int64_t at, InputEvent event);
    // Returns an id for cancel().
    std::uint64_t post(std::int64_t at, std::function<void()> action);
    void cancel(std::uint64_t id);

    std::optional<std::int64_t> earliest() const;
    // Keys of inputs / posted events due at or before `now`, oldest first.
    std::vector<Key> dueInputs(std::int64_t now) const;
    std::vector<Key> duePosts(std::int64_t now) const;
    // Removes and returns an entry if it is still there.
    std::optional<InputEvent> takeInput(const Key& key);
    std::function<void()> takePost(const Key& key);
    void clearInput() { inputs_.clear(); }

private:
    std::uint64_t nextSeq_ = 1;
    std::map<Key, InputEvent> inputs_;
    std::map<Key, std::function<void()>> posts_;
};

}  // namespace kol
