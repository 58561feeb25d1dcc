#pragma once
// The short name a hotspot or an exit shows under the pointer, and what of the room must be
// on screen for it to be there at all. No includes: the rooms' layout headers hold the names
// beside their rectangles, and the media generator reads those headers too.

namespace kol {

struct SpotName {
    // A thing that can leave the room is named only while its picture is shown.
    enum class While { Always, FloorObjectShown, SpriteShown };

    const char* text = nullptr;
    While shownWhile = While::Always;
    int slot = 0;  // the floor object (1..5) or sprite slot (1..4) that shows the thing
};

}  // namespace kol
