#pragma once
// Who speaks in a room and where: a line that begins with a speaker's name and a colon
// ("Mummo: …") shows above that speaker's head in the speaker's own colour. No includes but
// the shapes: the rooms' layout headers hold their speakers beside their rectangles.
#include "engine/geometry.h"

namespace kol {

struct SpeechColor {
    unsigned char r, g, b;
};

struct Speaker {
    const char* name;  // as the lines begin, without the colon
    Point head;        // the top of the head in the play picture, the middle of it across
    SpeechColor color;
};

}  // namespace kol
