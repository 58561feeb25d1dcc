#pragma once
// One row of the world's combining table: what two carried things, picked one after the other
// from the panel, say and do together.
#include <cstddef>
#include <string_view>

#include "engine/item_key.h"

namespace kol {

// What a pair does besides its comment.
enum class PairEffect {
    None,
    Chew,    // the gum becomes the mould
    Photo,   // the photo goes into the pass: the wrong pass becomes the right one
    Taste,   // the decaf has been tasted
    Refuse,  // no comment of its own: the random refusal instead
};

// One side of a pair: one thing, or either of two.
struct PairSide {
    template <std::size_t N>
    consteval PairSide(const char (&text)[N]) : key(text) {}
    constexpr PairSide(ItemKey one, ItemKey other) : key(one), otherKey(other) {}

    bool matches(ItemKey picked) const { return picked == key || (otherKey != ItemKey() && picked == otherKey); }

    ItemKey key;
    ItemKey otherKey;  // no item: the side is the one thing
};

struct ItemPair {
    PairSide first;
    PairSide second;
    std::string_view line;
    PairEffect effect = PairEffect::None;
};

}  // namespace kol
