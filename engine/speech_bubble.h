#pragma once
// A line shown above the one who says it, besides the status text: who that is, what of the
// line is shown there, for how long, and where it stands.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/speaker.h"

namespace kol {

// What a status text is, which decides whether it also shows above someone.
enum class LineKind {
    Spoken,  // a line of speech: above its speaker for exactly the line's own time
    Said,    // the hero's description or refusal, or a character's line: above the one who
             // says it, for a time to read it
    Prompt,  // the engine asks or tells the player something: in the bar only
};

// Who says a line and the words shown above them. A line that begins with the name of one of
// the room's speakers ("Pappa: …") is theirs and shows without the name; one that begins with
// the hero's name shows without it too; any other line is the hero's, shown whole.
struct LineSpeaker {
    const Speaker* speaker;  // null: the hero
    std::string words;
};
LineSpeaker lineSpeaker(std::string_view line, std::string_view heroName, std::span<const Speaker> speakers);

// How long a line that is not timed by its room stays above the hero: long enough to read
// it, growing with its length.
std::int64_t readingTimeMs(std::string_view words);

// The top-left corner of a bubble of this size above a head: centred on it, its bottom a
// little above it, and always wholly inside an area of this size.
Point bubblePlace(Point head, int width, int height, int areaWidth, int areaHeight);

}  // namespace kol
