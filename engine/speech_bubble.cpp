/*
 * Splits a line into its speaker and words, gives the time the words stay readable, and places a
 * bubble of a given size over a head inside an area.
 */
#include "engine/speech_bubble.h"

#include <algorithm>

#include "platform/utf8.h"

namespace kol {

namespace {

// Clear of the play area's edges, and of the top of the head it stands over.
constexpr int kEdge = 4, kAboveHead = 8;

}  // namespace

LineSpeaker lineSpeaker(std::string_view line, std::string_view heroName, std::span<const Speaker> speakers) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos) return {nullptr, std::string(line)};
    const std::string_view name = line.substr(0, colon);
    const std::string words(line.substr(colon + 2));
    // The hero's name strips the prefix but gives a null speaker; a name that matches no speaker
    // keeps the whole line.
    if (!heroName.empty() && name == heroName) return {nullptr, words};
    for (const Speaker& speaker : speakers) {
        if (name == speaker.name) return {&speaker, words};
    }
    return {nullptr, std::string(line)};
}

std::int64_t readingTimeMs(std::string_view words) {
    constexpr std::int64_t kLeast = 1500, kPerLetter = 50, kMost = 6000;
    // Ten letters give 1500 + 500 = 2000 ms, and 90 or more reach the 6000 ms cap.
    return std::min(kMost, kLeast + kPerLetter * std::int64_t(codePointCount(words)));
}

Point bubblePlace(Point head, int width, int height, int areaWidth, int areaHeight) {
    // The max keeps the clamp's upper bound from falling below kEdge when the bubble is wider than
    // the area, which then puts the bubble at kEdge.
    const int x = std::clamp(head.x - width / 2, kEdge, std::max(kEdge, areaWidth - width - kEdge));
    const int y = std::clamp(head.y - kAboveHead - height, kEdge, std::max(kEdge, areaHeight - height - kEdge));
    return {x, y};
}

}  // namespace kol
