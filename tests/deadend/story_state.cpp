#include "tests/deadend/story_state.h"

namespace kol::deadend {

const std::array<NamedFlag, 10> kOwnershipFlags = {{
    {"HasKolikko", &GameState::HasKolikko},
    {"HasPurkka", &GameState::HasPurkka},
    {"HasMuotti", &GameState::HasMuotti},
    {"HasHampaat", &GameState::HasHampaat},
    {"HasVaaraPassi", &GameState::HasVaaraPassi},
    {"HasOikeaPassi", &GameState::HasOikeaPassi},
    {"HasValokuva", &GameState::HasValokuva},
    {"HasCd", &GameState::HasCd},
    {"HasKivi", &GameState::HasKivi},
    {"HasKahvi", &GameState::HasKahvi},
}};

const std::array<NamedFlag, 7> kStoryFlags = {{
    {"TalkedToGrandma", &GameState::TalkedToGrandma},
    {"SentToLibrary", &GameState::SentToLibrary},
    {"TastedDecaf", &GameState::TastedDecaf},
    {"HeardPlayback", &GameState::HeardPlayback},
    {"CameraWatching", &GameState::CameraWatching},
    {"KiviOnFloor", &GameState::KiviOnFloor},
    {"NerdAwake", &GameState::NerdAwake},
}};

namespace {

constexpr const char* kRoomNames[] = {"Kartta",  "PapanTalo", "HammasLekuri", "BSEntertance", "Piha",   "BackStage",
                                      "Airport", "Portaat",   "OdotusSali",   "Luola",        "Arkisto"};

template <std::size_t N>
std::string namesSet(const std::array<NamedFlag, N>& names, const std::array<int, N>& values) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i] == 0) continue;
        if (!out.empty()) out += ' ';
        out += names[i].name;
        if (values[i] != 1) out += "=" + std::to_string(values[i]);
    }
    return out.empty() ? "-" : out;
}

}  // namespace

bool sameStoryElsewhere(const StoryState& a, const StoryState& b) {
    StoryState moved = a;
    moved.room = b.room;
    return moved == b;
}

StoryState readStoryState(const GameState& s) {
    StoryState story;
    story.room = s.CurrentRoom;
    story.dayTime = s.DayTime;
    for (std::size_t i = 0; i < kOwnershipFlags.size(); ++i) story.owns[i] = s.*kOwnershipFlags[i].field;
    for (std::size_t i = 0; i < kStoryFlags.size(); ++i) story.flags[i] = s.*kStoryFlags[i].field;
    return story;
}

void applyStoryState(const StoryState& story, GameState& s) {
    s.CurrentRoom = story.room;
    s.DayTime = story.dayTime;
    for (std::size_t i = 0; i < kOwnershipFlags.size(); ++i) s.*kOwnershipFlags[i].field = story.owns[i];
    for (std::size_t i = 0; i < kStoryFlags.size(); ++i) s.*kStoryFlags[i].field = story.flags[i];
}

const char* roomName(int room) {
    if (room < 0 || room >= int(std::size(kRoomNames))) return "?";
    return kRoomNames[room];
}

std::string describe(const StoryState& story) {
    std::string out = std::string(roomName(story.room)) + " (" + std::to_string(story.room) + "), ";
    out += story.dayTime == 1 ? "day" : "night";
    out += "; carries " + namesSet(kOwnershipFlags, story.owns);
    out += "; " + namesSet(kStoryFlags, story.flags);
    return out;
}

}  // namespace kol::deadend
