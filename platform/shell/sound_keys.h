#pragma once
// What the sound keys do to the settings, and the notice that tells the player: M mutes and
// unmutes, + and - change the volume in steps of 10 (and bring the sound back if it was off).
#include <string>

#include "platform/key_table.h"
#include "platform/shell/shell_settings.h"

namespace kol {

constexpr int kVolumeStep = 10;

struct SoundChange {
    ShellSettings settings;
    std::string notice;  // "Äänet pois", "Äänet päällä", "Äänenvoimakkuus 70 %"
};
// For ToggleMute, Louder or Quieter.
SoundChange pressSoundKey(ShellSettings settings, KeyCommand command);

// The mixer's master volume, 0 … 128, for the settings.
int mixerVolume(const ShellSettings& settings);

}  // namespace kol
