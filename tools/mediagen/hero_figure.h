#pragma once
// Drawing Vempu from a pose: spiky orange hair, green T-shirt, blue jeans, white sneakers.
#include <cairo.h>

#include "tools/mediagen/draw.h"
#include "tools/mediagen/hero_pose.h"

namespace mediagen::hero {

// His colours, for anyone who draws him elsewhere too (the clips draw a small Vempu).
inline constexpr Rgb kSkin = hex(0xF4C29C);
inline constexpr Rgb kHair = hex(0xF2781C);
inline constexpr Rgb kHairLight = hex(0xFFAA4C);
inline constexpr Rgb kShirt = hex(0x3DAA4A);
inline constexpr Rgb kJeans = hex(0x3B62B4);
inline constexpr Rgb kSneaker = hex(0xF7F7F2);

// Draws him facing right in block coordinates.
void drawHero(cairo_t* cr, const Pose& pose);
// Only his sunglasses, exactly where his eyes are in that pose.
void drawSunglasses(cairo_t* cr, const Pose& pose);
// His head, hair and face, centred on (0, 0) of the current user space, facing right.
void drawHead(cairo_t* cr);
// The head where the pose puts it.
void drawHeadAt(cairo_t* cr, const Pose& pose);

}  // namespace mediagen::hero
