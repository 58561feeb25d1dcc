#include "engine/items.h"

namespace kol {

bool ownsItem(const GameState& s, const ItemRow& row) { return row.owned == nullptr || s.*row.owned == 1; }

const ItemRow* itemUnderClick(const GameState& s, std::span<const ItemRow> items) {
    const ItemRow* hit = nullptr;
    for (const ItemRow& row : items) {
        if (s.ClickButton == 1 && row.cell.contains(s.ClickX, s.ClickY) && ownsItem(s, row)) hit = &row;
    }
    return hit;
}

}  // namespace kol
