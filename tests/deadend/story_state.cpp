/*
 * Copies the story's part of a game state (room, day or night, and each value listed in
 * kStorySaveOrder) into a StoryState, and writes it back. Both directions walk the same table by
 * index, so values[i] always belongs to kStorySaveOrder[i]. A state that is read and then applied
 * restores exactly those fields.
 */
#include "tests/deadend/story_state.h"

#include "world/room_names.h"

namespace kol::deadend {

namespace {

std::string namesSet(const std::array<int, kStoryValueCount>& values) {
    std::string out;
    for (std::size_t i = 0; i < kStoryValueCount; ++i) {
        if (values[i] == 0) continue;
        if (!out.empty()) out += ' ';
        out += kStorySaveOrder[i].name;
        // A value of 1 shows as the bare name, and any other value is added after it. For example,
        // 3 gives "Name=3".
        if (values[i] != 1) out += "=" + std::to_string(values[i]);
    }
    // When no value is set, the result is "-", so describe never ends on an empty part.
    return out.empty() ? "-" : out;
}

}  // namespace

bool sameStoryElsewhere(const StoryState& a, const StoryState& b) {
    StoryState moved = a;
    // This takes b's room, so the defaulted comparison checks everything except the room.
    moved.room = b.room;
    return moved == b;
}

StoryState readStoryState(const GameState& s) {
    StoryState story;
    story.room = s.CurrentRoom;
    story.dayTime = s.DayTime;
    for (std::size_t i = 0; i < kStoryValueCount; ++i) story.values[i] = storyOf(s).*kStorySaveOrder[i].field;
    return story;
}

void applyStoryState(const StoryState& story, GameState& s) {
    s.CurrentRoom = story.room;
    s.DayTime = story.dayTime;
    for (std::size_t i = 0; i < kStoryValueCount; ++i) storyOf(s).*kStorySaveOrder[i].field = story.values[i];
}

const char* roomName(int room) {
    if (room < 0 || room >= int(std::size(kRoomNames))) return "?";
    return kRoomNames[room];
}

std::string describe(const StoryState& story) {
    std::string out = std::string(roomName(story.room)) + " (" + std::to_string(story.room) + "), ";
    out += story.dayTime == 1 ? "day" : "night";
    out += "; " + namesSet(story.values);
    return out;
}

}  // namespace kol::deadend
