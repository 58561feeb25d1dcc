#pragma once
// The things the hero can carry, as the world lists them: keys, ownership flags, icons, panel
// cells and prompts; which of them the hero owns and which one a click picks.
#include <span>
#include <string_view>

#include "engine/game.h"
#include "engine/item_key.h"

namespace kol {

struct ItemRow {
    ItemKey key;
    std::string_view name;  // under the pointer in the open panel
    std::string_view look;  // what KATSO on it in the panel says
    StoryValue owned;  // its ownership flag; nullptr: the hero himself, always present
    std::string_view icon;
    std::string_view mask;
    int iconX, iconY;
    Rect cell;
    std::string_view prompt;
    // The prompt when the thing is picked first of two to combine; empty: the same prompt.
    std::string_view combiningPrompt = {};
};

bool ownsItem(const GameState& s, const ItemRow& row);

// The last owned row whose cell holds the point (later rows win), or nullptr.
const ItemRow* itemAt(const GameState& s, std::span<const ItemRow> items, int x, int y);

// The same for the pending left click, or nullptr without one.
const ItemRow* itemUnderClick(const GameState& s, std::span<const ItemRow> items);

}  // namespace kol
