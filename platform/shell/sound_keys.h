#pragma once
// What the sound keys do to the settings, and the notice that tells the player: M mutes and
// unmutes, + and - change the volume in steps of 10 (and bring the sound back if it was off).
#include <string>

#include "platform/shell/shell_settings.h"

namespace kol {

enum class SoundKey { ToggleMute, Louder, Quieter };

constexpr int kVolumeStep = 10;

struct SoundChange {
    ShellSettings settings;
    std::string notice;  // "Äänet pois", "Äänet päällä", "Äänenvoimakkuus 70 %"
};
SoundChange pressSoundKey(ShellSettings settings, SoundKey key);

// The mixer's master volume, 0 … 128, for the settings.
int mixerVolume(const ShellSettings& settings);

}  // namespace kol
