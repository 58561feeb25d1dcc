/*
 * Checks a GameState against fixed rules and returns the first one broken as "name = value", or
 * empty when all hold. Flags and story values must be 0 or 1, visibility slots too, named fields
 * must lie in inclusive ranges, and ClickButton must be one of four values. brokenInvariant adds
 * the gum and mould rule, exactly one room loop and a stack limit; brokenRoomStart checks that no
 * menu or panel is left over.
 */
#include "tests/soak/invariants.h"

#include <utility>

#include "engine/verb.h"
#include "world/story.h"

namespace kol::soak {

namespace {

// A pointer to member lets one table name many GameState fields.
struct Flag {
    const char* name;
    int GameState::*field;
};

// PickUpTick is held to 0 or 1 like the true flags.
const Flag kFlags[] = {
    {"GameRunning", &GameState::GameRunning},     {"DayTime", &GameState::DayTime},
    {"MusicOff", &GameState::MusicOff},           {"HeroVisible", &GameState::HeroVisible},
    {"Walking", &GameState::Walking},             {"PickUpPending", &GameState::PickUpPending},
    {"CoolPose", &GameState::CoolPose},           {"SpeechDone", &GameState::SpeechDone},
    {"InventoryOpen", &GameState::InventoryOpen}, {"ItemChosen", &GameState::ItemChosen},
    {"PanelDismissed", &GameState::PanelDismissed}, {"FirstPickDone", &GameState::FirstPickDone},
    {"SecondPickDone", &GameState::SecondPickDone}, {"PickUpTick", &GameState::PickUpTick},
};

struct Range {
    const char* name;
    int GameState::*field;
    int low, high;
};

// Bounds are inclusive: CurrentRoom may be 0 through 10.
const Range kRanges[] = {
    {"CurrentRoom", &GameState::CurrentRoom, 0, 10}, {"HeroFacing", &GameState::HeroFacing, 1, 2},
    {"Verb", &GameState::Verb, 0, kPuhu},                {"TalkChoice", &GameState::TalkChoice, 0, 4},
    {"AnimFrame", &GameState::AnimFrame, 0, 4},
};

std::string outOfRange(const char* name, int value) { return std::string(name) + " = " + std::to_string(value); }

bool isFlag(int v) { return v == 0 || v == 1; }

std::string brokenFlag(const GameState& s) {
    for (const Flag& f : kFlags) {
        if (!isFlag(s.*f.field)) return outOfRange(f.name, s.*f.field);
    }
    for (const NamedStoryValue& f : kStorySaveOrder) {
        if (!isFlag(storyOf(s).*f.field)) return outOfRange(f.name.data(), storyOf(s).*f.field);
    }
    // Only slots 1 to 5 are checked; slot 0 is not.
    for (int n = 1; n <= 5; ++n) {
        if (!isFlag(s.ObjectVisible[n])) return outOfRange("an ObjectVisible", s.ObjectVisible[n]);
    }
    for (int n = 1; n <= 4; ++n) {
        if (!isFlag(s.SpriteVisible[n])) return outOfRange("a SpriteVisible", s.SpriteVisible[n]);
    }
    for (const Range& r : kRanges) {
        if (s.*r.field < r.low || s.*r.field > r.high) return outOfRange(r.name, s.*r.field);
    }
    const int button = s.ClickButton;
    // Any other value, such as 3, is reported.
    if (button != 0 && button != 1 && button != 2 && button != 4) return outOfRange("ClickButton", button);
    return {};
}

}  // namespace

std::string brokenInvariant(const GameState& s, int roomLoops, std::size_t stackBytes, const Limits& limits) {
    // Flag and range failures are reported before the rules below.
    if (std::string flag = brokenFlag(s); !flag.empty()) return flag;
    if (storyOf(s).HasPurkka == 1 && storyOf(s).HasMuotti == 1) return "the gum and the mould owned together";
    // Both 0 and 2 loops fail.
    if (roomLoops != 1) return std::to_string(roomLoops) + " room loops running";
    // A stack exactly at the limit still passes.
    if (stackBytes > limits.maxStackBytes)
        return "the stack reached " + std::to_string(stackBytes) + " bytes at a yield";
    return {};
}

std::string brokenRoomStart(const Game& g) {
    // The menu is reported before the panel when both show.
    if (g.TalkMenuShown()) return "a dialogue menu shown in the room just entered";
    if (g.s.InventoryOpen == 1) return "the inventory panel open in the room just entered";
    return {};
}

}  // namespace kol::soak
