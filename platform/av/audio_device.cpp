#include "platform/av/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdio>

#include "platform/av/av_events.h"

namespace kol::audio {
namespace {

enum class State { Closed, Silent, Open };
State state = State::Closed;
std::array<std::atomic<std::int32_t>, 2> finishedTags{};
std::atomic<std::int32_t> musicFinishedTag{0};

// Runs on the audio thread, or inside Mix_HaltChannel with the audio lock held.
void channelFinished(int channel) {
    if (channel < 0 || channel >= int(finishedTags.size())) return;
    if (const std::int32_t tag = finishedTags[std::size_t(channel)].load()) pushAvEvent(tag);
}

// Runs on the audio thread, or inside Mix_HaltMusic with the audio lock held.
void musicFinished() {
    if (const std::int32_t tag = musicFinishedTag.load()) pushAvEvent(tag);
}

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, 2048, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(2);
    Mix_ReserveChannels(2);
    Mix_ChannelFinished(&channelFinished);
    Mix_HookMusicFinished(&musicFinished);
    // Opening resets the music stream's own volume; it follows the master volume set before.
    Mix_VolumeMusic(Mix_MasterVolume(-1));
    return true;
}

}  // namespace

bool ensureOpen() {
    if (state != State::Closed) return state == State::Open;
    SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
    avEventType();
    // ADPCM pads its last block; the fact chunk tells how much is sound (as our probe counts).
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    if (openMixer()) {
        state = State::Open;
    } else {
        std::fprintf(stderr, "kolmurska: no sound device (%s); playing silently\n", SDL_GetError());
        state = State::Silent;
    }
    return state == State::Open;
}

bool active() { return state == State::Open; }

void setFinishedTag(int channel, std::int32_t tag) {
    if (channel >= 0 && channel < int(finishedTags.size())) finishedTags[std::size_t(channel)].store(tag);
}

void setMusicFinishedTag(std::int32_t tag) { musicFinishedTag.store(tag); }

void dropMusicFinishedTag(std::int32_t tag) {
    std::int32_t expected = tag;
    musicFinishedTag.compare_exchange_strong(expected, 0);
}

void shutdown() {
    if (state == State::Closed) return;
    if (state == State::Open) {
        for (auto& tag : finishedTags) tag.store(0);
        musicFinishedTag.store(0);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
    state = State::Closed;
}

}  // namespace kol::audio
