#pragma once
// The keys of the things the hero can carry, in the item table's order. A key written as text
// anywhere (the item table, the combining table, a room's answers) must be one of these, or
// that file does not compile.
#include <string_view>

#include "engine/item_key.h"

namespace kol {

inline constexpr std::string_view kItemKeys[] = {
    "vempu", "kolikko", "purkka", "muotti", "hampaat", "vääräpassi", "oikeapassi", "valokuva", "cd", "kivi", "kahvi",
};

constexpr bool isItemKey(std::string_view text) {
    for (std::string_view key : kItemKeys) {
        if (key == text) return true;
    }
    return false;
}

}  // namespace kol
