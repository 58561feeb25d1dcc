/*
 * Applies a sound key to a copy of the settings and returns that copy with its notice, and maps
 * the 0 … 100 volume onto the mixer's 0 … 128 scale.
 */
#include "platform/shell/sound_keys.h"

#include <algorithm>

namespace kol {
namespace {

constexpr int kMixerMaximum = 128;

}  // namespace

SoundChange pressSoundKey(ShellSettings settings, KeyCommand command) {
    if (command == KeyCommand::ToggleMute) {
        settings.muted = !settings.muted;
        return {settings, settings.muted ? "Äänet pois" : "Äänet päällä"};
    }
    const int step = command == KeyCommand::Louder ? kVolumeStep : -kVolumeStep;
    // The result is clamped, so 95 + 10 gives 100 and 5 - 10 gives 0; any volume step also
    // unmutes.
    settings.volume = std::clamp(settings.volume + step, 0, 100);
    settings.muted = false;
    return {settings, "Äänenvoimakkuus " + std::to_string(settings.volume) + " %"};
}

int mixerVolume(const ShellSettings& settings) {
    if (settings.muted) return 0;
    // The result is rounded to the nearest value: volume 70 gives (8960 + 50) / 100 = 90.
    return (std::clamp(settings.volume, 0, 100) * kMixerMaximum + 50) / 100;
}

}  // namespace kol
