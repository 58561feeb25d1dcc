#pragma once
// One run of the real game on the soak's platform: a new game in Grandpa's house, the
// world's rooms counted, the cut-scenes played by the real player, chance seeded.
#include <cstdint>
#include <filesystem>
#include <random>

#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/world.h"
#include "startup/cut_scene_player.h"
#include "tests/soak/soak_platform.h"

namespace kol::soak {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : rng_(seed) {}
    double draw() override { return double(rng_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 rng_;
};

class SoakSession {
public:
    SoakSession(const std::filesystem::path& programFolder, std::uint64_t seed);
    ~SoakSession();
    SoakSession(const SoakSession&) = delete;
    SoakSession& operator=(const SoakSession&) = delete;

    // Loads the game window (a new game) and runs it until it first waits.
    void start();

    SoakPlatform platform;
    SeededRandom random;
    CutScenePlayer movie;
    World world;
    Game game;
};

}  // namespace kol::soak
