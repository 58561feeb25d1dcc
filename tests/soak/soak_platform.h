#pragma once
// The headless platform as the soak drives it: it answers each question as the player asked
// just before pressing its key (never Yes to quitting), counts the boxes the soak cares
// about, measures how deep the game's stack is each time the game yields, and lets the soak
// look at the game there.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/headless/headless_platform.h"

namespace kol::soak {

struct BoxCounts {
    long questions = 0;
    long saves = 0;    // "Pelitilanne tallennettu."
    long loads = 0;    // "Pelitilanne ladattu."
};

class SoakPlatform : public HeadlessPlatform {
public:
    explicit SoakPlatform(HeadlessConfig config);

    // Call first thing on the game's thread: depths are measured from here.
    void markStackBase();
    std::size_t deepestYieldBytes() const { return deepest_; }
    const BoxCounts& boxCounts() const { return counts_; }
    // The answer to the next question (a quit question is always answered No); without
    // one, No.
    void answerNextQuestion(MsgAnswer answer) { nextAnswer_ = answer; }
    // Runs on the game's thread at the start of every yield.
    std::function<void()> onYield;
    // Runs on the game's thread when the game has written its save.
    std::function<void()> onSaved;

    void doEvents() override;
    MsgAnswer messageBox(const std::string& text, MsgButtons buttons, bool informationIcon) override;

private:
    std::optional<MsgAnswer> nextAnswer_;
    std::uintptr_t stackBase_ = 0;
    std::size_t deepest_ = 0;
    BoxCounts counts_;
};

}  // namespace kol::soak
