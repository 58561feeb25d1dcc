#pragma once
// What the story remembers: the room, day or night, what the hero carries and the story's
// flags. Everything else a room sets up again as it is entered (the hero's place, the
// figures and floor objects shown), so two games alike in these go on alike.
#include <array>
#include <compare>
#include <string>

#include "engine/game_state.h"

namespace kol::deadend {

struct NamedFlag {
    const char* name;
    int GameState::*field;
};

// The ownership flags and the story flags, in the order the state keeps them.
extern const std::array<NamedFlag, 10> kOwnershipFlags;
extern const std::array<NamedFlag, 7> kStoryFlags;

struct StoryState {
    int room = 0;
    int dayTime = 0;
    std::array<int, 10> owns{};
    std::array<int, 7> flags{};

    auto operator<=>(const StoryState&) const = default;
};

// Alike in everything but the room.
bool sameStoryElsewhere(const StoryState& a, const StoryState& b);

StoryState readStoryState(const GameState& s);
// Writes the story's part into a new game's state; the rest stays as the new game set it.
void applyStoryState(const StoryState& story, GameState& s);

const char* roomName(int room);
// "Luola (9), day; carries HasKivi HasKahvi; TalkedToGrandma SentToLibrary NerdAwake"
std::string describe(const StoryState& story);

}  // namespace kol::deadend
