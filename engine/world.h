#pragma once
// What the game window is told of the game's content: its rooms by number, where a new game
// starts and with what story, the things the hero can carry and what two of them say together.
// The world (world/) fills it in; tests may hand the engine rooms of their own.
#include <any>
#include <span>
#include <string_view>

#include "engine/combining.h"
#include "engine/game.h"
#include "engine/items.h"

namespace kol {

struct World {
    // Room number → procedure, as CurrentRoom and the saved game count them.
    std::span<const RoomProc> rooms;
    // The room a new game enters first.
    int firstRoom = 0;
    // The room without the bar: loading a game there leaves the bar as it is.
    int roomWithoutBar = 0;
    // In table order: the order icons are drawn and cells are tested.
    std::span<const ItemRow> items;
    // In table order: the first pair that matches the two picks answers.
    std::span<const ItemPair> pairs;
    // What the hero says, one picked at random, for a pair that refuses.
    std::span<const std::string_view> refusals;
    // The world's part of a new game's state (GameState::story).
    std::any newGameStory;
    // That part's values in the saved game's order (engine/save_game.h).
    std::span<const StoryValue> savedStory;
    // Who says the lines: the hero, whose lines may begin with this name, in his colour, and
    // by room number the room's other speakers (a room past the end has none).
    const char* heroName = "";
    SpeechColor heroColor{255, 255, 255};
    std::span<const std::span<const Speaker>> speakers{};

    int roomCount() const { return int(rooms.size()); }
};

}  // namespace kol
