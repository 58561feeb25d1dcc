#pragma once
// One soak run: the random player over every room for a span of virtual time, the invariants
// checked at every yield and the liveness probe between actions. A game that reaches its
// ending is started anew.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/soak/soak_platform.h"

namespace kol::soak {

struct RunSettings {
    std::uint64_t seed;
    double hours;
    // The probe runs after a random number of actions, this many on average (1: after each).
    int actionsPerProbe;
};

struct Outcome {
    // Empty when all went well; otherwise what broke or locked, when and where, and the last
    // actions that led there.
    std::string broken;
    std::vector<std::size_t> heapByHour;
    std::size_t deepestStack = 0;
    int endings = 0;
    long actions = 0;
    long moments = 0;  // actions given inside a moment the player waited for
    long probes = 0;
    BoxCounts boxes;   // over every game of the run
};

Outcome play(const RunSettings& settings);

}  // namespace kol::soak
