#include "tests/soak/random_player.h"

#include <array>
#include <fstream>

#include "engine/items.h"
#include "engine/save_game.h"

namespace kol::soak {

namespace {

enum class Action { Walk, Click, Move, Verb, Tavarat, Apua, Key, Nothing };

struct Weighted {
    Action action;
    int weight;
};

constexpr Weighted kActions[] = {
    {Action::Walk, 15}, {Action::Click, 30}, {Action::Move, 10}, {Action::Verb, 15},
    {Action::Tavarat, 3}, {Action::Apua, 1}, {Action::Key, 6},  {Action::Nothing, 10},
};

constexpr int totalWeight() {
    int total = 0;
    for (const Weighted& w : kActions) total += w.weight;
    return total;
}

constexpr int kPlayWidth = 800;
constexpr int kPlayHeight = 500;  // the bar lies below

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, std::filesystem::path savedGame)
    : rng_(seed), savedGame_(std::move(savedGame)) {}

std::int64_t RandomPlayer::pause() {
    // Mostly quick, now and then a long think; about 1.5 s on average.
    if (chance(0.1)) return 3000 + below(12000);
    return 50 + below(1500);
}

void RandomPlayer::clickLabel(HeadlessPlatform& p, const Label& label) {
    p.click(chance(0.9) ? kLeftButton : kRightButton, label.formX() + label.width() / 2,
            label.formY() + label.height() / 2);
}

void RandomPlayer::answerMenu(Game& g, HeadlessPlatform& p) {
    clickLabel(p, *g.menuLines()[std::size_t(1 + below(4))]);
}

void RandomPlayer::usePanel(Game& g, HeadlessPlatform& p) {
    if (chance(0.2)) return clickLabel(p, g.Label7);  // "SELVÄ", when it shows
    const ItemRow& row = kItems[std::size_t(below(int(kItems.size())))];
    p.click(kLeftButton, (row.cell.left + row.cell.right) / 2, (row.cell.top + row.cell.bottom) / 2);
}

void RandomPlayer::pressKey(HeadlessPlatform& p) {
    constexpr std::array<int, 6> kKeys = {kKeyF2, kKeyF3, kKeyEscape, kKeyReturn, kKeySpace, 'A'};
    const int key = kKeys[std::size_t(below(int(kKeys.size())))];
    if (key == kKeyF3 && chance(0.7)) std::ofstream(savedGame_, std::ios::binary) << madeUpSavedGame(below(11));
    p.key(key);
}

void RandomPlayer::act(Game& g, HeadlessPlatform& p) {
    if (g.Puhe1.visible() && chance(0.7)) return answerMenu(g, p);
    if (g.s.InventoryOpen == 1 && chance(0.6)) return usePanel(g, p);
    int pick = below(totalWeight());
    Action action = Action::Nothing;
    for (const Weighted& w : kActions) {
        if (pick < w.weight) {
            action = w.action;
            break;
        }
        pick -= w.weight;
    }
    const std::array<const Label*, 4> verbs = {&g.Ota, &g.Katso, &g.Kayta, &g.Puhu};
    switch (action) {
        case Action::Walk: p.click(kRightButton, below(kPlayWidth), below(kPlayHeight)); break;
        case Action::Click: p.click(kLeftButton, below(kPlayWidth), below(kPlayHeight)); break;
        case Action::Move: p.mouseMove(below(kPlayWidth), below(kPlayHeight)); break;
        case Action::Verb: clickLabel(p, *verbs[std::size_t(below(4))]); break;
        case Action::Tavarat: clickLabel(p, g.TAVARAT); break;
        case Action::Apua: clickLabel(p, g.Apua); break;
        case Action::Key: pressKey(p); break;
        case Action::Nothing: break;
    }
}

std::string RandomPlayer::madeUpSavedGame(int room) {
    SavedValues values{};
    for (int& v : values) v = below(2);
    values[0] = room;
    values[2] = below(600);        // HeroX
    values[3] = 100 + below(200);  // HeroY
    GameState s;
    applySavedValues(s, values);
    const int carried = below(3);  // the gum, the mould or neither
    s.HasPurkka = carried == 0;
    s.HasMuotti = carried == 1;
    s.ReservedA = s.ReservedB = 0;
    s.Sprite3VisibleAssigned = !chance(0.1);
    return formatSavedGame(s);
}

}  // namespace kol::soak
