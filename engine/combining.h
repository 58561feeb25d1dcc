#pragma once
// One row of the world's combining table: what two carried things, picked one after the other
// from the panel, say and do together.
#include <cstddef>
#include <string_view>

#include "engine/item_key.h"

namespace kol {

struct GameState;

// What a pair does to the state besides its comment; the world defines each one.
using PairEffect = void (*)(GameState&);

// Marks a pair without a comment of its own: the hero refuses with one of the world's lines.
struct Refusal {};
inline constexpr Refusal kRefuse{};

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
    constexpr ItemPair(PairSide one, PairSide other, std::string_view said, PairEffect does = nullptr)
        : first(one), second(other), line(said), effect(does) {}
    constexpr ItemPair(PairSide one, PairSide other, Refusal) : first(one), second(other), refuses(true) {}

    PairSide first;
    PairSide second;
    std::string_view line;
    PairEffect effect = nullptr;  // nullptr: the comment only
    bool refuses = false;
};

}  // namespace kol
