/*
 * Writes each character's sprites in turn: grandpa, clock, the men, the camera and the nerd.
 */
#include "tools/mediagen/characters_parts.h"
#include "tools/mediagen/modules.h"

namespace mediagen {

void generateCharacters(const Out& out) {
    characters::writeGrandpa(out);
    characters::writeClock(out);
    characters::writeMen(out);
    characters::writeCamera(out);
    characters::writeNerd(out);
}

}  // namespace mediagen
