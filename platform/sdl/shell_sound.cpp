#include "platform/sdl/shell_sound.h"

#include <SDL2/SDL_mixer.h>

#include "platform/av/audio_device.h"

namespace kol::shell_sound {

// The master volume scales the channels (clips, music decoded whole); the streamed music has
// its own.
void setVolume(int mixerVolume) {
    Mix_MasterVolume(mixerVolume);
    Mix_VolumeMusic(mixerVolume);
}

int volume() { return Mix_MasterVolume(-1); }

void setPaused(bool paused) {
    if (!audio::active()) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace kol::shell_sound
