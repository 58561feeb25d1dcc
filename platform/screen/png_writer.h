#pragma once
// A picture as the bytes of a PNG file: 8-bit RGB, each row filtered by its left neighbour
// and the whole compressed with zlib.
#include <string>

#include "platform/screen/surface.h"

namespace kol {

// Empty for an empty surface.
std::string encodePng(const Surface& picture);

}  // namespace kol
