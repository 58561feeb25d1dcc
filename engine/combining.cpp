// Combining two carried things from the panel (or looking at them with KATSO), and the random
// refusal.
#include <string_view>

#include "engine/game.h"
#include "engine/verb.h"
#include "engine/world.h"

namespace kol {

namespace {

const ItemPair* findPair(std::span<const ItemPair> pairs, ItemKey first, ItemKey second) {
    for (const ItemPair& pair : pairs) {
        if (pair.first.matches(first) && pair.second.matches(second)) return &pair;
    }
    return nullptr;
}

std::string firstPickPrompt(const ItemRow& row) {
    return std::string(row.combiningPrompt.empty() ? row.prompt : row.combiningPrompt);
}

// The thing a pending click picks. With KATSO chosen the click looks at it instead: the hero
// says what it is, the click is spent and the panel stays open for the next one.
const ItemRow* pickOrLook(Game& g, std::span<const ItemRow> items) {
    const ItemRow* row = itemUnderClick(g.s, items);
    if (row == nullptr || g.s.Verb != kKatso) return row;
    g.SetStatus(std::string(row->look));
    g.ClearClick();
    return nullptr;
}

}  // namespace

void Game::CombineItems() {
    s.FirstPickDone = 0;
    s.SecondPickDone = 0;
    ItemKey first, second;
    ClearClick();
    do {
        DoEvents();
        if (const ItemRow* row = pickOrLook(*this, world_.items)) {
            first = row->key;
            s.FirstPickDone = 1;
            SetStatus(firstPickPrompt(*row), LineKind::Prompt);
        }
    } while (s.FirstPickDone != 1);
    ClearClick();
    do {
        DoEvents();
        if (const ItemRow* row = pickOrLook(*this, world_.items)) {
            s.SecondPickDone = 1;
            second = row->key;
        }
    } while (s.SecondPickDone != 1);

    if (const ItemPair* pair = findPair(world_.pairs, first, second)) {
        if (pair->refuses) {
            RefuseAtRandom();
        } else {
            SetStatus(std::string(pair->line));
        }
        if (pair->effect != nullptr) pair->effect(s);
    }
    ClearClick();
    s.InventoryOpen = 0;
    HideSelva();
}

void Game::RefuseAtRandom() {
    const auto& lines = world_.refusals;
    SetStatus(std::string(lines[std::size_t(random.pick(int(lines.size())) - 1)]));
}

}  // namespace kol
