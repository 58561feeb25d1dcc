#pragma once
// The things a player can do in a story state, each one action of the search: an exit or a
// destination, OTA, KÄYTÄ with each thing the panel offers (and SELVÄ), PUHU (each menu line
// where a menu opens), and TAVARAT with each pair of things. KATSO is left out: every room
// answers it with a line and nothing else.
#include <string>
#include <vector>

#include "tests/deadend/story_state.h"

namespace kol::deadend {

enum class ActionKind { Go, Ota, Kayta, Puhu, Tavarat };

struct Action {
    ActionKind kind = ActionKind::Go;
    std::string place;   // the hotspot or exit clicked ("" for TAVARAT)
    int x = 0, y = 0;    // where it is clicked
    int line = 0;        // PUHU: the menu line 1..3, 0 where no menu opens
    std::string item;    // KÄYTÄ: the thing chosen ("" presses SELVÄ); TAVARAT: the first pick
    std::string second;  // TAVARAT: the second pick
};

std::vector<Action> playerActions(const StoryState& state);

// Going through the exit of the room so named (on the map: to that destination).
Action exitOf(int room, const std::string& name);

// The things the panel lets the player pick in this state, the hero ("vempu") first: one per
// cell that a click can pick (of two things drawn on one cell, the click picks the later).
std::vector<std::string> panelPicks(const StoryState& state);

// "PUHU grandma, line 2", "KÄYTÄ kahvi on nerd's cup", "KÄYTÄ on poster, SELVÄ",
// "go: stage door", "TAVARAT vempu + purkka"
std::string describe(const Action& action);

}  // namespace kol::deadend
