/*
 * Converts the game state to and from the saved-game text. savedFields builds one pointer for each
 * saved value in file order: the thirteen engine fields, then the world's story fields, with the
 * two reserved fields at fixed places. Collecting, applying and formatting all go through those
 * pointers. Parsing reads numbers as a stream into a plain array and rejects it unless every value
 * lies within what the game writes; applying it is a separate step.
 */
#include "engine/save_game.h"

#include <charconv>
#include <stdexcept>

#include "engine/world.h"

namespace kol {

namespace {

constexpr int kMechanismValues = 13;  // the room, the day, the hero, the figures, the floor objects
constexpr int kReservedA = 20, kReservedB = 29;

// Pointers to the saved fields in file order; sprite slot 3's visibility is value 5.
std::array<int*, kSavedValues> savedFields(GameState& s, const World& world) {
    // Throws unless the world names exactly 17 story values; otherwise the story iterator below
    // would run past its end or leave fields unset.
    if (world.savedStory.size() != std::size_t(kSavedStoryValues)) {
        throw std::logic_error("the world's save order does not fill the saved game");
    }
    std::array<int*, kSavedValues> fields = {
        &s.CurrentRoom,      &s.DayTime,          &s.HeroX,            &s.HeroY,            &s.SpriteVisible[1],
        &s.SpriteVisible[2], &s.SpriteVisible[3], &s.SpriteVisible[4], &s.ObjectVisible[1], &s.ObjectVisible[2],
        &s.ObjectVisible[3], &s.ObjectVisible[4], &s.ObjectVisible[5]};
    auto story = world.savedStory.begin();
    // Positions 13..31: 20 and 29 take the reserved fields, and the other 17 take the world's
    // story fields in order.
    for (int i = kMechanismValues; i < kSavedValues; ++i) {
        if (i == kReservedA) {
            fields[i] = &s.ReservedA;
        } else if (i == kReservedB) {
            fields[i] = &s.ReservedB;
        } else {
            // Each story entry is called with s and returns a reference to one of its fields,
            // whose address is kept.
            fields[i] = &(*story++)(s);
        }
    }
    return fields;
}

constexpr int kSprite3Index = 6;  // index of sprite slot 3's value

// " 70 " or "-5 "
std::string formatNumber(int value) {
    std::string text = value < 0 ? "-" : " ";
    // A negative number gets the minus in place of the leading blank, and its magnitude is
    // computed in long.
    text += std::to_string(value < 0 ? -static_cast<long>(value) : value);
    return text + " ";
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

void skipLineEnd(std::string_view text, std::size_t& pos) {
    // CR LF, a lone LF or a lone CR each count as one line end.
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
}

// The values the game itself can write: a room number, the hero's top-left corner on the play
// area above the bar, the two reserved fields as they were read, and flags 0 or 1 elsewhere.
bool withinGameRanges(const SavedValues& values, int roomCount) {
    constexpr int kPlayWidth = 800, kPlayHeight = 500;
    constexpr int kRoom = 0, kHeroX = 2, kHeroY = 3;
    for (int i = 0; i < kSavedValues; ++i) {
        const int v = values[i];
        // Every position defaults to the 0-or-1 flag rule; the checks below replace it for the
        // room, the hero and the reserved positions.
        bool ok = v == 0 || v == 1;
        if (i == kRoom) ok = v >= 0 && v < roomCount;
        if (i == kHeroX) ok = v >= 0 && v < kPlayWidth;
        if (i == kHeroY) ok = v >= 0 && v < kPlayHeight;
        if (i == kReservedA || i == kReservedB) ok = true;
        if (!ok) return false;
    }
    return true;
}

}  // namespace

SavedValues collectSavedValues(const GameState& s, const World& world) {
    SavedValues values{};
    // The const_cast only lets savedFields build its pointers; here the fields are only read.
    auto fields = savedFields(const_cast<GameState&>(s), world);
    for (int i = 0; i < kSavedValues; ++i) values[i] = *fields[i];
    return values;
}

void applySavedValues(GameState& s, const SavedValues& values, const World& world) {
    auto fields = savedFields(s, world);
    for (int i = 0; i < kSavedValues; ++i) *fields[i] = values[i];
    s.Sprite3VisibleAssigned = true;
}

std::string formatSavedGame(const GameState& s, const World& world) {
    SavedValues values = collectSavedValues(s, world);
    std::string out;
    for (int i = 0; i < kSavedValues; ++i) {
        bool emptyLine = i == kSprite3Index && !s.Sprite3VisibleAssigned;
        if (!emptyLine) out += formatNumber(values[i]);
        if (i != 2) out += "\r\n";  // HeroX and HeroY share line 3
    }
    return out;
}

std::optional<SavedValues> parseSavedGame(std::string_view text, int roomCount) {
    SavedValues values{};
    std::size_t pos = 0;
    for (int i = 0; i < kSavedValues; ++i) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) return std::nullopt;
        if (isLineEnd(text[pos])) {  // an empty field reads as 0
            values[i] = 0;
            skipLineEnd(text, pos);
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && text[end] != ' ' && text[end] != ',' && !isLineEnd(text[end])) ++end;
        std::string_view token = text.substr(pos, end - pos);
        int value = 0;
        auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // A token such as "12a" or "+5" fails here, because from_chars takes no plus sign and must
        // use up the whole token.
        if (ec != std::errc() || ptr != token.data() + token.size()) return std::nullopt;
        if (value < -32768 || value > 32767) return std::nullopt;
        values[i] = value;
        pos = end;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        // At most one comma or one line end is taken after a value; with neither, the next value
        // starts right after the blanks.
        if (pos < text.size() && text[pos] == ',') {
            ++pos;
        } else if (pos < text.size() && isLineEnd(text[pos])) {
            skipLineEnd(text, pos);
        }
    }
    if (!withinGameRanges(values, roomCount)) return std::nullopt;
    return values;
}

}  // namespace kol
