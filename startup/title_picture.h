#pragma once
#include "platform/platform.h"
#include "platform/screen/surface.h"

namespace kol {

// Decodes the title picture built into the program. Returns false (and says so on stderr)
// when it is missing or broken; the launcher then shows its plain background.
bool loadTitlePicture(Surface& target);

}  // namespace kol
