#pragma once
// The program's one sound output: SDL audio with SDL_mixer at 44100 Hz, stereo, 16-bit,
// the mixer's music stream for music read from disk as it plays, and two reserved mixer
// channels: one for a music track decoded whole, one for a clip's sound. Without a
// usable device (no sound card, a headless box) it stays closed and everything is silent.
#include <cstdint>

namespace kol::audio {

constexpr int kRate = 44100;
constexpr int kChannels = 2;  // interleaved signed 16-bit samples
constexpr int kMusicChannel = 0;
constexpr int kClipChannel = 1;

// Opens the device on the first call (later calls answer at once); true when sound plays.
// The SDL event and timer subsystems are started either way.
bool ensureOpen();
bool active();

// When the mixer channel stops (played out or halted), an av event carrying `tag` is
// pushed; 0 pushes nothing.
void setFinishedTag(int channel, std::int32_t tag);

// When the mixer's music stream stops (played out or halted), an av event carrying `tag`
// is pushed; 0 pushes nothing.
void setMusicFinishedTag(std::int32_t tag);
// Forgets `tag` if it is the music stream's (another's stream keeps its report).
void dropMusicFinishedTag(std::int32_t tag);

// Closes the device and the subsystems ensureOpen started; the next ensureOpen starts over.
void shutdown();

}  // namespace kol::audio
