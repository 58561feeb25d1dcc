#pragma once
// The things the hero can carry: keys, ownership flags, icons, panel cells and prompts.
#include <array>
#include <string_view>

#include "engine/game.h"

namespace kol {

struct ItemRow {
    std::string_view key;
    int GameState::*owned;  // nullptr: the hero himself, always present
    std::string_view icon;
    std::string_view mask;
    int iconX, iconY;
    Rect cell;
    std::string_view prompt;
};

// In table order: the order icons are drawn and cells are tested.
extern const std::array<ItemRow, 11> kItems;

bool ownsItem(const GameState& s, const ItemRow& row);

// The last owned row whose cell holds the pending left click (later rows win), or nullptr.
const ItemRow* itemUnderClick(const GameState& s);

}  // namespace kol
