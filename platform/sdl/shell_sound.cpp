#include "platform/sdl/shell_sound.h"

#include <SDL2/SDL_mixer.h>

#include "platform/av/audio_device.h"

namespace kol::shell_sound {

void setVolume(int mixerVolume) { Mix_MasterVolume(mixerVolume); }

int volume() { return Mix_MasterVolume(-1); }

void setPaused(bool paused) {
    if (!audio::active()) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace kol::shell_sound
