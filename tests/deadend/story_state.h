#pragma once
// What the story remembers: the room, day or night, what the hero carries and the story's
// flags. Everything else a room sets up again as it is entered (the hero's place, the
// figures and floor objects shown), so two games alike in these go on alike.
#include <array>
#include <compare>
#include <string>

#include "engine/game_state.h"
#include "world/story.h"

namespace kol::deadend {

struct StoryState {
    int room = 0;
    int dayTime = 0;
    // The story's values in the world's save order (kStorySaveOrder).
    std::array<int, kStoryValueCount> values{};

    auto operator<=>(const StoryState&) const = default;
};

// Alike in everything but the room.
bool sameStoryElsewhere(const StoryState& a, const StoryState& b);

StoryState readStoryState(const GameState& s);
// Writes the story's part into a new game's state; the rest stays as the new game set it.
void applyStoryState(const StoryState& story, GameState& s);

const char* roomName(int room);
// "Luola (9), day; SentToLibrary HasKivi HasKahvi NerdAwake TalkedToGrandma"
std::string describe(const StoryState& story);

}  // namespace kol::deadend
