/*
 * Gives the world its Story inside the engine's GameState and builds kSavedStory, one accessor per
 * kStorySaveOrder entry in that order, so the engine can reach each saved value by its index.
 */
#include "world/story.h"

#include <utility>

namespace kol {

// The first call on an untouched state stores a zeroed Story, not kNewGameStory; the const
// overload below returns a shared blank instead of changing the state.
Story& storyOf(GameState& s) {
    if (!s.story.has_value()) s.story = Story{};
    return std::any_cast<Story&>(s.story);
}

const Story& storyOf(const GameState& s) {
    static const Story kBlank{};
    return s.story.has_value() ? std::any_cast<const Story&>(s.story) : kBlank;
}

namespace {

template <std::size_t I>
int& savedValue(GameState& s) {
    return storyOf(s).*kStorySaveOrder[I].field;
}

template <std::size_t... I>
constexpr std::array<StoryValue, sizeof...(I)> savedValues(std::index_sequence<I...>) {
    return {&savedValue<I>...};
}

}  // namespace

constinit const std::array<StoryValue, kStoryValueCount> kSavedStory =
    savedValues(std::make_index_sequence<kStoryValueCount>());

}  // namespace kol
