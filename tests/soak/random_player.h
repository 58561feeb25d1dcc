#pragma once
// A player who does anything at random: clicks anywhere on the play area with either button,
// presses verbs, labels, menu lines and panel cells, moves the pointer, and presses F2, F3
// (often over a saved game made up for a random room), Esc and other keys.
#include <cstdint>
#include <filesystem>
#include <random>

#include "engine/game.h"
#include "platform/headless/headless_platform.h"

namespace kol::soak {

class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, std::filesystem::path savedGame);

    // Gives one input now.
    void act(Game& g, HeadlessPlatform& p);
    // Virtual time until the next input, in ms.
    std::int64_t pause();

    // A saved game for `room` with made-up values: flags 0 or 1, never the gum and the
    // mould together; sometimes with sprite slot 3's line left empty.
    std::string madeUpSavedGame(int room);

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    void clickLabel(HeadlessPlatform& p, const Label& label);
    void answerMenu(Game& g, HeadlessPlatform& p);
    void usePanel(Game& g, HeadlessPlatform& p);
    void pressKey(HeadlessPlatform& p);

    std::mt19937_64 rng_;
    std::filesystem::path savedGame_;
};

}  // namespace kol::soak
