#pragma once
// The shell's hold on the sound: one master volume over every mixer channel (the music and the
// clips' sound), and pausing all of them while the game is in the background.

namespace kol::shell_sound {

// 0 … 128; kept when the sound device opens later.
void setVolume(int mixerVolume);
int volume();
void setPaused(bool paused);

}  // namespace kol::shell_sound
