#pragma once
// The key of a thing the hero can carry ("kolikko"), checked when the program is compiled:
// a key written as text anywhere in the tables or the rooms must be one of the world's items,
// or the file does not compile. The engine only compares keys; the world lists them.
#include <cstddef>
#include <ostream>
#include <string_view>

namespace kol {

// True for the key of one of the world's items. The world defines it beside its list of
// keys (world/item_keys.h); every file that writes a key as text includes that list.
constexpr bool isItemKey(std::string_view text);

// Called only while a key is checked at compile time, so that a key not in the world's list
// stops the compiler with this name in its message. It has no definition.
void notOneOfTheWorldsItemKeys();

class ItemKey {
public:
    // No item: nothing has been chosen yet.
    constexpr ItemKey() = default;

    template <std::size_t N>
    consteval ItemKey(const char (&text)[N]) : text_(text, N - 1) {
        if (!isItemKey(text_)) notOneOfTheWorldsItemKeys();
    }

    constexpr std::string_view text() const { return text_; }
    constexpr bool operator==(const ItemKey&) const = default;

    friend std::ostream& operator<<(std::ostream& out, ItemKey key) { return out << key.text_; }

private:
    std::string_view text_;
};

}  // namespace kol
