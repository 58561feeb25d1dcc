// The sound keys: what each does to the settings, what the notice says, and the mixer's volume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shell/sound_keys.h"

namespace kol {
namespace {

// One row of the table: the mute state and volume before the key, the key pressed, the state
// expected afterwards, and the exact notice text the change must carry.
struct KeyCase {
    bool muted;
    int volume;
    KeyCommand key;
    bool mutedAfter;
    int volumeAfter;
    std::string notice;
};

TEST(SoundKeys, ChangeTheSettingsAndSaySo) {
    // The rows show the rules: mute toggles and leaves the volume alone; Louder and Quieter move
    // by 10 and clamp to 0..100 (100 stays 100, 5 drops to 0); steps are not snapped to tens (35
    // becomes 45); and either volume key clears a mute.
    const std::vector<KeyCase> cases = {
        {false, 100, KeyCommand::ToggleMute, true, 100, "Äänet pois"},
        {true, 100, KeyCommand::ToggleMute, false, 100, "Äänet päällä"},
        {false, 70, KeyCommand::Quieter, false, 60, "Äänenvoimakkuus 60 %"},
        {false, 70, KeyCommand::Louder, false, 80, "Äänenvoimakkuus 80 %"},
        {false, 100, KeyCommand::Louder, false, 100, "Äänenvoimakkuus 100 %"},
        {false, 0, KeyCommand::Quieter, false, 0, "Äänenvoimakkuus 0 %"},
        {false, 35, KeyCommand::Louder, false, 45, "Äänenvoimakkuus 45 %"},
        {false, 5, KeyCommand::Quieter, false, 0, "Äänenvoimakkuus 0 %"},
        {true, 50, KeyCommand::Louder, false, 60, "Äänenvoimakkuus 60 %"},
        {true, 50, KeyCommand::Quieter, false, 40, "Äänenvoimakkuus 40 %"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.notice);
        ShellSettings before;
        before.muted = c.muted;
        before.volume = c.volume;
        // Fullscreen is set to a value the keys never touch, so the last check catches a change
        // that leaks into an unrelated setting.
        before.fullscreen = true;
        const SoundChange change = pressSoundKey(before, c.key);
        EXPECT_EQ(change.settings.muted, c.mutedAfter);
        EXPECT_EQ(change.settings.volume, c.volumeAfter);
        EXPECT_EQ(change.notice, c.notice);
        EXPECT_TRUE(change.settings.fullscreen) << "nothing else changes";
    }
}

TEST(SoundKeys, MixerVolumeFollowsTheSettings) {
    // Percent volume maps onto a mixer range of 0..128, rounded to the nearest step: 70 × 128 /
    // 100 = 89.6 gives 90, and 10 gives 12.8, so 13.
    const std::vector<std::pair<int, int>> volumes = {{100, 128}, {0, 0}, {50, 64}, {70, 90}, {10, 13}};
    for (const auto& [volume, mixer] : volumes) {
        ShellSettings s;
        s.volume = volume;
        EXPECT_EQ(mixerVolume(s), mixer) << volume;
        // Muting must give 0 whatever the stored volume is.
        s.muted = true;
        EXPECT_EQ(mixerVolume(s), 0) << volume;
    }
}

}  // namespace
}  // namespace kol
