// Pictures from arbitrary bytes, decoded as the game loads every BMP: a refused file leaves
// the surface as it was and says why; an accepted one gives a whole XRGB surface.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/screen/bmp_decoder.h"

namespace kol::fuzz_bmp {

void check(bool holds, const std::string& what) {
    if (!holds) throw std::logic_error("picture: " + what);
}

int decodeOnce(const std::uint8_t* data, std::size_t size) {
    const Surface before(3, 2, rgb(1, 2, 3));
    Surface out = before;
    std::string reason;
    if (!decodeBmp(data, size, out, reason)) {
        check(!reason.empty(), "refused without a reason");
        check(out.width == before.width && out.height == before.height && out.pixels == before.pixels,
              "a refused file changed the surface");
        return 0;
    }
    check(out.width >= 1 && out.height >= 1 && out.width <= kMaxBmpSide && out.height <= kMaxBmpSide,
          "an accepted picture of " + std::to_string(out.width) + " x " + std::to_string(out.height));
    check(out.pixels.size() == std::size_t(out.width) * std::size_t(out.height), "pixels do not fill the picture");
    check(std::all_of(out.pixels.begin(), out.pixels.end(), [](Pixel p) { return (p >> 24) == 0; }),
          "a pixel with its top byte set");
    return 0;
}

}  // namespace kol::fuzz_bmp

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kol::fuzz_bmp::decodeOnce(data, size);
}
