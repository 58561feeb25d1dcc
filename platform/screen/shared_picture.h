#pragma once
// A decoded picture read where the picture store keeps it, not copied: the room's background,
// the hero's and the figures' frames, the panel and the balloon are only ever drawn from, and
// a copy of each would sit beside the store's own.
#include <memory>
#include <utility>

#include "platform/screen/surface.h"

namespace kol {

class SharedPicture {
public:
    SharedPicture() = default;
    explicit SharedPicture(std::shared_ptr<const Surface> picture) : picture_(std::move(picture)) {}

    // An empty surface (0 × 0, which draws nothing) when no picture is set.
    const Surface& surface() const { return picture_ ? *picture_ : kNone; }
    operator const Surface&() const { return surface(); }  // NOLINT: drawn from like a surface
    bool empty() const { return surface().empty(); }

private:
    static inline const Surface kNone{};
    std::shared_ptr<const Surface> picture_;
};

}  // namespace kol
