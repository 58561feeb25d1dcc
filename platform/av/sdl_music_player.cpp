#include "platform/av/sdl_music_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "platform/av/audio_device.h"
#include "platform/av/av_events.h"
#include "platform/av/av_log.h"
#include "platform/av/byte_source_io.h"
#include "platform/av/wav_header.h"

namespace kol {
namespace {

// Larger or longer files are not music tracks; refuse them before decoding.
constexpr std::uintmax_t kMaxTrackBytes = std::uintmax_t(128) << 20;
constexpr std::int32_t kMaxTrackMs = 15 * 60 * 1000;

std::vector<SdlMusicPlayer*>& livePlayers() {
    static std::vector<SdlMusicPlayer*> players;
    return players;
}

std::int32_t nextTag() {
    static std::int32_t last = 0;
    last = last == INT32_MAX ? 1 : last + 1;
    return last;
}

// One music at a time, streamed or whole: a track that starts cuts the one before it, which
// then reports nothing.
void cutPlayingMusic() {
    audio::setMusicFinishedTag(0);
    Mix_HaltMusic();
    audio::setFinishedTag(audio::kMusicChannel, 0);
    Mix_HaltChannel(audio::kMusicChannel);
}

Uint32 silentTrackEnded(Uint32 /*interval*/, void* tag) {
    pushAvEvent(std::int32_t(reinterpret_cast<std::intptr_t>(tag)));
    return 0;
}

}  // namespace

SdlMusicPlayer::SdlMusicPlayer(MediaResolver resolve, MediaReporter report)
    : resolve_(std::move(resolve)), report_(std::move(report)) {
    livePlayers().push_back(this);
}

SdlMusicPlayer::~SdlMusicPlayer() {
    close();
    std::erase(livePlayers(), this);
}

void SdlMusicPlayer::setFileName(const std::string& relativePath) { name_ = relativePath; }

void SdlMusicPlayer::open() {
    close();
    audio::ensureOpen();
    const auto file = resolve_ ? resolve_(name_) : std::filesystem::path();
    std::string error = kMediaFileMissing;
    if (file.empty() || !loadTrack(file, error)) {
        report_(name_, mediaProblemLine("musiikkia ei voi soittaa", name_, error));
        return;
    }
    open_ = true;
}

bool SdlMusicPlayer::loadTrack(const std::filesystem::path& file, std::string& error) {
    auto bytes = openFileSource(file, kMaxTrackBytes, error);
    auto track = bytes ? playableTrack(std::move(*bytes), kMaxTrackMs, error) : std::nullopt;
    if (!track) return false;
    if (!(audio::active() ? loadForMixer(track->source) : decodesSilently(track->source))) {
        error = SDL_GetError();
        return false;
    }
    lengthMs_ = track->lengthMs;
    return true;
}

// Streamed from disk while it plays. SDL's streaming reader knows no ADPCM; those tracks, a
// quarter the size of plain samples, are decoded whole onto the music channel.
bool SdlMusicPlayer::loadForMixer(const ByteSource& track) {
    music_ = Mix_LoadMUSType_RW(rwFromSource(track), MUS_WAV, 1);
    if (!music_) chunk_ = Mix_LoadWAV_RW(rwFromSource(track), 1);
    return music_ || chunk_;
}

// No device: decode once with the same decoder, only to know that the file is good.
bool SdlMusicPlayer::decodesSilently(const ByteSource& track) {
    SDL_AudioSpec pcm{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(rwFromSource(track), 1, &pcm, &buffer, &bytes)) return false;
    SDL_FreeWAV(buffer);
    return true;
}

void SdlMusicPlayer::play() {
    if (!open_ || playingTag_ != 0) return;
    const std::int32_t tag = nextTag();
    if (music_ || chunk_) cutPlayingMusic();
    if (music_) {
        audio::setMusicFinishedTag(tag);
        if (Mix_PlayMusic(music_, 0) < 0) return;
    } else if (chunk_) {
        audio::setFinishedTag(audio::kMusicChannel, tag);
        if (Mix_PlayChannel(audio::kMusicChannel, chunk_, 0) < 0) return;
    } else {
        silentTimer_ = SDL_AddTimer(Uint32(std::max(lengthMs_, 1)), &silentTrackEnded,
                                    reinterpret_cast<void*>(std::intptr_t(tag)));
        if (silentTimer_ == 0) return;
    }
    playingTag_ = tag;
    awaited_.push_back(tag);
}

void SdlMusicPlayer::stop() {
    if (playingTag_ == 0) return;
    if (music_) {
        Mix_HaltMusic();  // the music's finished hook posts the report
    } else if (chunk_) {
        Mix_HaltChannel(audio::kMusicChannel);  // the channel's finished hook posts the report
    } else if (SDL_RemoveTimer(silentTimer_)) {
        pushAvEvent(playingTag_);
    }
    silentTimer_ = 0;
    playingTag_ = 0;
}

void SdlMusicPlayer::close() {
    awaited_.clear();
    if (silentTimer_ != 0) SDL_RemoveTimer(silentTimer_);
    silentTimer_ = 0;
    if (music_) {
        audio::dropMusicFinishedTag(playingTag_);
        Mix_FreeMusic(music_);  // halts it if it still plays
        music_ = nullptr;
    }
    if (chunk_) {
        audio::setFinishedTag(audio::kMusicChannel, 0);
        Mix_FreeChunk(chunk_);  // halts the channel if it still plays
        chunk_ = nullptr;
    }
    playingTag_ = 0;
    open_ = false;
    lengthMs_ = 0;
}

bool SdlMusicPlayer::deliverDone(std::int32_t tag) {
    const auto it = std::find(awaited_.begin(), awaited_.end(), tag);
    if (it == awaited_.end()) return false;
    awaited_.erase(it);
    if (playingTag_ == tag) playingTag_ = 0;
    if (onDone) onDone();
    return true;
}

bool dispatchAvEvent(const SDL_Event& event) {
    if (event.type != avEventType()) return false;
    // A copy: a done handler may create or destroy players.
    const auto players = livePlayers();
    for (SdlMusicPlayer* player : players) {
        if (player->deliverDone(event.user.code)) break;
    }
    return true;
}

}  // namespace kol
