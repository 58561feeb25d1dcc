/*
 * Overrides two hooks of the headless platform: doEvents records the deepest stack distance from
 * the marked base and runs onYield before the normal yield; messageBox replaces the answer to each
 * yes/no question with the queued one, counts boxes by their exact text, and calls onSaved after
 * the save box has shown.
 */
#include "tests/soak/soak_platform.h"

#include <algorithm>

namespace kol::soak {

namespace {
constexpr const char* kQuitQuestion = "Haluatko varmasti lopettaa pelaamisen?";
constexpr const char* kSaved = "Pelitilanne tallennettu.";
constexpr const char* kLoaded = "Pelitilanne ladattu.";
}  // namespace

SoakPlatform::SoakPlatform(HeadlessConfig config) : HeadlessPlatform(std::move(config)) {}

void SoakPlatform::markStackBase() { stackBase_ = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

void SoakPlatform::doEvents() {
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    // Depth is the base minus the current frame address; a frame above the base, or an unset base
    // of 0, is not measured.
    if (stackBase_ > here) deepest_ = std::max<std::size_t>(deepest_, stackBase_ - here);
    if (onYield) onYield();
    HeadlessPlatform::doEvents();
}

MsgAnswer SoakPlatform::messageBox(const std::string& text, MsgButtons buttons, bool informationIcon) {
    if (buttons == MsgButtons::YesNo) {
        ++counts_.questions;
        // The queued answer is used once and cleared, so a question with nothing queued gets No.
        const MsgAnswer answer = text == kQuitQuestion ? MsgAnswer::No : nextAnswer_.value_or(MsgAnswer::No);
        nextAnswer_.reset();
        // Queued before the base box runs, so that box returns it.
        queueAnswer(answer);
    }
    if (text == kSaved) ++counts_.saves;
    if (text == kLoaded) ++counts_.loads;
    const MsgAnswer answer = HeadlessPlatform::messageBox(text, buttons, informationIcon);
    if (text == kSaved && onSaved) onSaved();
    return answer;
}

}  // namespace kol::soak
