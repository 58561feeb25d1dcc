#pragma once
// The rooms' animated figures (animation/), one writer per figure. Each frame is a 320 x 320
// block drawn from the sprite's top-left corner; the figure stays inside its hotspot.
#include "tools/mediagen/media_out.h"

namespace mediagen::characters {

inline constexpr int kBlock = 320;

// Grandpa mumbling in his armchair: vaari0..3 (Grandpa's house, at 520, 260).
void writeGrandpa(const Out& out);
// The wall clock's pendulum: kello, kello2, kello3 (Grandpa's house, at 697, 144).
void writeClock(const Out& out);
// The two men chatting on the stairs: talk1..4 sharing mtalk (at 371, 101).
void writeMen(const Out& out);
// The cave's surveillance camera panning: kamera1..3 (at 30, 80).
void writeCamera(const Out& out);
// The archive's nerd awake (nerd1..4) and asleep (snerd1..4) at his desk (at 229, 235).
void writeNerd(const Out& out);

}  // namespace mediagen::characters
