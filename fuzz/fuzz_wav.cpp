// WAV tracks from arbitrary bytes, taken as the music player takes them: our header checks
// first, then SDL's decoder (into the mixer's format when the dummy device opens).
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/av/audio_device.h"
#include "platform/av/wav_header.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    kol::audio::ensureOpen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    if (!kol::prepareWavForDecoder(bytes, 15 * 60 * 1000, error)) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (kol::audio::active()) {
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1)) Mix_FreeChunk(chunk);
    } else {
        SDL_AudioSpec pcm{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV_RW(rw, 1, &pcm, &buffer, &length)) SDL_FreeWAV(buffer);
    }
    return 0;
}
