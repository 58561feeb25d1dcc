#pragma once
// The rooms' animated figures (animation/), one writer per figure. Each frame is a 320 x 320
// block drawn from the sprite's top-left corner (world/layout/ gives where each stands); the
// figure stays inside its hotspot.
#include "tools/mediagen/media_out.h"

namespace mediagen::characters {

inline constexpr int kBlock = 320;

// Grandpa mumbling in his armchair: vaari0..3 (papan_talo::kGrandpaSprite).
void writeGrandpa(const Out& out);
// The wall clock's pendulum: kello, kello2, kello3 (papan_talo::kClockSprite).
void writeClock(const Out& out);
// The two men chatting on the stairs: talk1..4 sharing mtalk (portaat::kMenSprite).
void writeMen(const Out& out);
// The cave's surveillance camera panning: kamera1..3 (luola::kCameraSprite).
void writeCamera(const Out& out);
// The archive's nerd awake (nerd1..4) and asleep (snerd1..4) at his desk (arkisto::kNerdSprite).
void writeNerd(const Out& out);

}  // namespace mediagen::characters
