#pragma once
// The headless platform as the soak drives it: it answers every question itself (never Yes
// to quitting, Yes or No by chance to saving and loading), measures how deep the game's
// stack is each time the game yields, and lets the soak look at the game there.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "platform/headless/headless_platform.h"

namespace kol::soak {

class SoakPlatform : public HeadlessPlatform {
public:
    SoakPlatform(HeadlessConfig config, std::uint64_t seed);

    // Call first thing on the game's thread: depths are measured from here.
    void markStackBase();
    std::size_t deepestYieldBytes() const { return deepest_; }
    int questionsAnswered() const { return questions_; }
    // Runs on the game's thread at the start of every yield.
    std::function<void()> onYield;

    void doEvents() override;
    MsgAnswer messageBox(const std::string& text, MsgButtons buttons, bool informationIcon) override;

private:
    std::mt19937_64 answers_;
    std::uintptr_t stackBase_ = 0;
    std::size_t deepest_ = 0;
    int questions_ = 0;
};

}  // namespace kol::soak
