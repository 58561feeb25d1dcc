#include "tests/soak/soak_platform.h"

#include <algorithm>

namespace kol::soak {

namespace {
constexpr const char* kQuitQuestion = "Haluatko varmasti lopettaa pelaamisen?";
}

SoakPlatform::SoakPlatform(HeadlessConfig config, std::uint64_t seed)
    : HeadlessPlatform(std::move(config)), answers_(seed) {}

void SoakPlatform::markStackBase() { stackBase_ = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

void SoakPlatform::doEvents() {
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (stackBase_ > here) deepest_ = std::max<std::size_t>(deepest_, stackBase_ - here);
    if (onYield) onYield();
    HeadlessPlatform::doEvents();
}

MsgAnswer SoakPlatform::messageBox(const std::string& text, MsgButtons buttons, bool informationIcon) {
    if (buttons == MsgButtons::YesNo) {
        ++questions_;
        const bool yes = text != kQuitQuestion && answers_() % 2 == 0;
        queueAnswer(yes ? MsgAnswer::Yes : MsgAnswer::No);
    }
    return HeadlessPlatform::messageBox(text, buttons, informationIcon);
}

}  // namespace kol::soak
