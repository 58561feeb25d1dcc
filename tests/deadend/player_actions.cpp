/*
 * Turns a story state into the clicks the search tries: for each place of the room's layout a Go
 * action for an exit, or the OTA, KÄYTÄ and PUHU actions for a hotspot, then item pairs where the
 * bar is shown. panelPicks fills a GameState from the story state and clicks each owned item's
 * cell, so the picks are what the panel itself answers.
 */
#include "tests/deadend/player_actions.h"

#include <algorithm>
#include <stdexcept>

#include "tests/deadend/room_layouts.h"
#include "world/items.h"

namespace kol::deadend {

namespace {

constexpr int kDialogueLines = 3;

// Every click lands in the middle of the place's area.
Action at(ActionKind kind, const Place& place) {
    Action action;
    action.kind = kind;
    action.place = place.name;
    action.x = middleX(place.area);
    action.y = middleY(place.area);
    return action;
}

void addHotspotActions(const Place& place, const std::vector<std::string>& picks, std::vector<Action>& out) {
    out.push_back(at(ActionKind::Ota, place));
    for (const std::string& item : picks) {
        Action use = at(ActionKind::Kayta, place);
        use.item = item;
        out.push_back(use);
    }
    out.push_back(at(ActionKind::Kayta, place));  // SELVÄ
    if (place.kind == PlaceKind::DialogueHotspot) {
        for (int line = 1; line <= kDialogueLines; ++line) {
            Action talk = at(ActionKind::Puhu, place);
            talk.line = line;
            out.push_back(talk);
        }
    } else {
        out.push_back(at(ActionKind::Puhu, place));
    }
}

// Ordered pairs: picks a, b, c give six actions, with a + b and b + a both tried.
void addCombinations(const std::vector<std::string>& picks, std::vector<Action>& out) {
    for (const std::string& first : picks) {
        for (const std::string& second : picks) {
            if (first == second) continue;  // a thing picked twice: no row of the game's pairs answers it
            Action combination;
            combination.kind = ActionKind::Tavarat;
            combination.item = first;
            combination.second = second;
            out.push_back(combination);
        }
    }
}

}  // namespace

std::vector<std::string> panelPicks(const StoryState& state) {
    GameState s;
    applyStoryState(state, s);
    // The click is set up once; each owned item's cell middle is then clicked and the item
    // itemUnderClick returns is kept, which can be another row when two things share a cell.
    s.ClickButton = 1;
    std::vector<std::string> picks;
    for (const ItemRow& row : kItems) {
        if (!ownsItem(s, row)) continue;
        s.ClickX = middleX(row.cell);
        s.ClickY = middleY(row.cell);
        const ItemRow* picked = itemUnderClick(s, kItems);
        if (picked == nullptr) continue;
        std::string key(picked->key.text());
        // Keeps first-seen order and drops a thing picked from more than one cell.
        if (std::find(picks.begin(), picks.end(), key) == picks.end()) picks.push_back(key);
    }
    return picks;
}

Action exitOf(int room, const std::string& name) {
    for (const Place& place : roomLayout(room).places) {
        if (place.kind == PlaceKind::Exit && place.name == name) return at(ActionKind::Go, place);
    }
    // A name with no exit in the room throws out_of_range naming both, instead of giving a default
    // action.
    throw std::out_of_range("no exit " + name + " in room " + std::to_string(room));
}

std::vector<Action> playerActions(const StoryState& state) {
    const RoomLayout& layout = roomLayout(state.room);
    const std::vector<std::string> picks = panelPicks(state);
    std::vector<Action> actions;
    for (const Place& place : layout.places) {
        if (place.kind == PlaceKind::Exit) {
            actions.push_back(at(ActionKind::Go, place));
        } else {
            addHotspotActions(place, picks, actions);
        }
    }
    // TAVARAT pairs are offered only in rooms whose layout shows the bar.
    if (layout.barShown) addCombinations(picks, actions);
    return actions;
}

std::string describe(const Action& a) {
    switch (a.kind) {
        case ActionKind::Go: return "go: " + a.place;
        case ActionKind::Ota: return "OTA " + a.place;
        case ActionKind::Kayta:
            if (a.item.empty()) return "KÄYTÄ on " + a.place + ", SELVÄ";
            return "KÄYTÄ " + a.item + " on " + a.place;
        case ActionKind::Puhu:
            return "PUHU " + a.place + (a.line > 0 ? ", line " + std::to_string(a.line) : std::string());
        case ActionKind::Tavarat: return "TAVARAT " + a.item + " + " + a.second;
    }
    // Reached only for a kind value outside the enum.
    return "?";
}

}  // namespace kol::deadend
