#pragma once
// What the player is shown of the room's hotspots and exits beside the picture: the line that
// names the spot under the pointer with the chosen verb, and, while Space is held, an outline
// and a name on every spot at once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/room_spots.h"
#include "platform/toolkit.h"

namespace kol {

// "KATSO mummo" for a hotspot with a verb chosen, the bare name without one; an exit names
// only where it leads, as every verb goes through it alike.
std::string pointerNameText(const PlacedSpot& spot, std::string_view verbCaption);

// Where the name line's top-left corner goes for a pointer at (x, y): centred above the
// pointer, below it near the top edge, and always inside the client area. The line never
// covers the pointer; and it takes no presses, so one made where it stands (the pointer came
// there unseen, over a question) goes to what lies beneath.
struct LinePlace {
    int x, y;
};
LinePlace pointerNamePlace(int pointerX, int pointerY, int lineWidth, int lineHeight, int clientWidth,
                           int clientHeight);

// One mark per spot; a name shared by several spots (one staircase in flights) is written
// once, in the largest of them.
std::vector<FormMark> spotMarks(const std::vector<PlacedSpot>& spots);

}  // namespace kol
