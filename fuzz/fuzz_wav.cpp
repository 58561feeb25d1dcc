// WAV tracks from arbitrary bytes, taken as the music player takes them: our header checks
// first, then SDL_mixer's streaming reader and SDL's decoder (into the mixer's format when the dummy device opens).
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/av/audio_device.h"
#include "platform/av/byte_source_io.h"
#include "platform/av/wav_header.h"

// SDL_mixer's streaming reader asks calloc for a negative count at absurd sample rates and
// takes the refusal as "out of memory" (the player then decodes the track whole, or reports
// it); let calloc refuse as it does outside the sanitizer.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    kol::audio::ensureOpen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto track = kol::playableTrack(kol::spanSource({data, size}), 15 * 60 * 1000, error);
    if (!track) return 0;
    if (kol::audio::active()) {
        if (Mix_Music* music = Mix_LoadMUSType_RW(kol::rwFromSource(track->source), MUS_WAV, 1)) Mix_FreeMusic(music);
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(kol::rwFromSource(track->source), 1)) Mix_FreeChunk(chunk);
    } else {
        SDL_AudioSpec pcm{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV_RW(kol::rwFromSource(track->source), 1, &pcm, &buffer, &length)) SDL_FreeWAV(buffer);
    }
    return 0;
}
