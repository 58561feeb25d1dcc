#pragma once
// What the story remembers: what the hero carries and the story's flags, their new-game values
// and their order in the saved game. The engine keeps this part of the game state for the
// world (GameState::story) without knowing its fields; rooms and tests reach it by storyOf().
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/game_state.h"
#include "engine/save_game.h"

namespace kol {

struct Story {
    // Ownership flags: the item table names each one beside its item.
    int HasKolikko = 0;
    int HasPurkka = 0;
    int HasMuotti = 0;
    int HasHampaat = 0;
    int HasVaaraPassi = 0;
    int HasOikeaPassi = 0;
    int HasValokuva = 0;
    int HasCd = 0;
    int HasKivi = 0;
    int HasKahvi = 0;

    // Story flags
    int TalkedToGrandma = 0;
    int SentToLibrary = 0;
    int TastedDecaf = 0;
    int HeardPlayback = 0;
    int CameraWatching = 0;
    int KiviOnFloor = 0;
    int NerdAwake = 0;
};

// The state's story; a state no world has touched yet holds a story of zeros.
Story& storyOf(GameState& s);
const Story& storyOf(const GameState& s);

inline constexpr Story kNewGameStory{
    .HasPurkka = 1,
    .CameraWatching = 1,
    .KiviOnFloor = 1,
    .NerdAwake = 1,
};

struct NamedStoryValue {
    std::string_view name;
    int Story::*field;
};

// Every field of Story in the saved game's order: the story's values fill the lines from the
// fourteenth on, around the file's two reserved values (engine/save_game.h).
inline constexpr NamedStoryValue kStorySaveOrder[] = {
    {"SentToLibrary", &Story::SentToLibrary},
    {"HasVaaraPassi", &Story::HasVaaraPassi},
    {"HasOikeaPassi", &Story::HasOikeaPassi},
    {"HasKolikko", &Story::HasKolikko},
    {"HasPurkka", &Story::HasPurkka},
    {"HasMuotti", &Story::HasMuotti},
    {"HasHampaat", &Story::HasHampaat},
    {"HasValokuva", &Story::HasValokuva},
    {"HeardPlayback", &Story::HeardPlayback},
    {"HasCd", &Story::HasCd},
    {"KiviOnFloor", &Story::KiviOnFloor},
    {"CameraWatching", &Story::CameraWatching},
    {"HasKivi", &Story::HasKivi},
    {"HasKahvi", &Story::HasKahvi},
    {"NerdAwake", &Story::NerdAwake},
    {"TastedDecaf", &Story::TastedDecaf},
    {"TalkedToGrandma", &Story::TalkedToGrandma},
};

inline constexpr std::size_t kStoryValueCount = std::size(kStorySaveOrder);

namespace story_check {

constexpr bool eachFieldOnce() {
    for (std::size_t i = 0; i < kStoryValueCount; ++i) {
        for (std::size_t j = i + 1; j < kStoryValueCount; ++j) {
            if (kStorySaveOrder[i].field == kStorySaveOrder[j].field) return false;
        }
    }
    return true;
}

}  // namespace story_check

// A field added to Story and left out of the save order stops the build here.
static_assert(sizeof(Story) == kStoryValueCount * sizeof(int), "every field of Story is an int in kStorySaveOrder");
static_assert(story_check::eachFieldOnce(), "a field of Story stands twice in kStorySaveOrder");
static_assert(kStoryValueCount == kSavedStoryValues, "the saved game holds exactly the story's values");

// The save order as the engine reaches it (World::savedStory).
extern const std::array<StoryValue, kStoryValueCount> kSavedStory;

}  // namespace kol
