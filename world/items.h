#pragma once
// The things the hero can carry and what two of them say together.
#include <array>
#include <iterator>
#include <span>

#include "engine/combining.h"
#include "engine/items.h"
#include "world/item_keys.h"

namespace kol {

// One row per key of kItemKeys, in its order: the order icons are drawn and cells are tested.
extern const std::array<ItemRow, std::size(kItemKeys)> kItems;

// The combining table, first match wins.
extern const std::span<const ItemPair> kItemPairs;

// What the hero says when a pair refuses (kRefuse), one picked at random.
extern const std::span<const std::string_view> kRefusals;

}  // namespace kol
