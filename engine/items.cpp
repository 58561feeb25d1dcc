/*
 * Decides which carried things the hero owns, and which owned thing lies under a point or under
 * the pending left click.
 */
#include "engine/items.h"

namespace kol {

bool ownsItem(const GameState& s, const ItemRow& row) {
    return row.owned == nullptr || row.owned(const_cast<GameState&>(s)) == 1;
}

const ItemRow* itemAt(const GameState& s, std::span<const ItemRow> items, int x, int y) {
    const ItemRow* hit = nullptr;
    for (const ItemRow& row : items) {
        if (row.cell.contains(x, y) && ownsItem(s, row)) hit = &row;
    }
    return hit;
}

const ItemRow* itemUnderClick(const GameState& s, std::span<const ItemRow> items) {
    // Only button 1 counts, so a cleared click (ClickButton 0) or any other button gives nullptr
    // without testing any cell.
    return s.ClickButton == 1 ? itemAt(s, items, s.ClickX, s.ClickY) : nullptr;
}

}  // namespace kol
