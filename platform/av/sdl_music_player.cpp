#include "platform/av/sdl_music_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/av/audio_device.h"
#include "platform/av/av_events.h"
#include "platform/av/av_log.h"
#include "platform/av/wav_header.h"

namespace kol {
namespace {

// Larger or longer files are not music tracks; refuse them before decoding.
constexpr std::uintmax_t kMaxTrackBytes = std::uintmax_t(128) << 20;
constexpr std::int32_t kMaxTrackMs = 15 * 60 * 1000;

std::optional<std::vector<std::uint8_t>> readTrackFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxTrackBytes) {
        error = ec ? ec.message() : "file too large";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(size);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return bytes;
}

std::vector<SdlMusicPlayer*>& livePlayers() {
    static std::vector<SdlMusicPlayer*> players;
    return players;
}

std::int32_t nextTag() {
    static std::int32_t last = 0;
    last = last == INT32_MAX ? 1 : last + 1;
    return last;
}

Uint32 silentTrackEnded(Uint32 /*interval*/, void* tag) {
    pushAvEvent(std::int32_t(reinterpret_cast<std::intptr_t>(tag)));
    return 0;
}

std::int32_t pcmLengthMs(Uint32 bytes, const SDL_AudioSpec& pcm) {
    const Uint32 frameBytes = Uint32(SDL_AUDIO_BITSIZE(pcm.format) / 8) * pcm.channels;
    if (frameBytes == 0 || pcm.freq <= 0) return 0;
    return std::int32_t(std::uint64_t(bytes / frameBytes) * 1000 / std::uint64_t(pcm.freq));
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
    auto bytes = readTrackFile(file, error);
    if (!bytes || !prepareWavForDecoder(*bytes, kMaxTrackMs, error)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    const auto length = rw ? (audio::active() ? loadChunk(rw) : measureSilently(rw)) : std::nullopt;
    if (!length) {
        error = SDL_GetError();
        return false;
    }
    lengthMs_ = *length;
    return true;
}

std::optional<std::int32_t> SdlMusicPlayer::loadChunk(SDL_RWops* rw) {
    chunk_ = Mix_LoadWAV_RW(rw, 1);
    if (!chunk_) return std::nullopt;
    SDL_AudioSpec pcm{};
    int channels = 0;
    Mix_QuerySpec(&pcm.freq, &pcm.format, &channels);
    pcm.channels = Uint8(channels);
    return pcmLengthMs(chunk_->alen, pcm);
}

// No device: decode once with the same decoder, only to know that the file is good and how long it plays.
std::optional<std::int32_t> SdlMusicPlayer::measureSilently(SDL_RWops* rw) {
    SDL_AudioSpec pcm{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &pcm, &buffer, &bytes)) return std::nullopt;
    SDL_FreeWAV(buffer);
    return pcmLengthMs(bytes, pcm);
}

void SdlMusicPlayer::play() {
    if (!open_ || playingTag_ != 0) return;
    const std::int32_t tag = nextTag();
    if (chunk_) {
        audio::setFinishedTag(audio::kMusicChannel, 0);
        Mix_HaltChannel(audio::kMusicChannel);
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
    if (chunk_) {
        Mix_HaltChannel(audio::kMusicChannel);  // the channel's finished hook posts the report
    } else if (SDL_RemoveTimer(silentTimer_)) {
        pushAvEvent(playingTag_);
    }
    silentTimer_ = 0;
    playingTag_ = 0;
}

void SdlMusicPlayer::close() {
    awaited_.clear();
    playingTag_ = 0;
    if (silentTimer_ != 0) SDL_RemoveTimer(silentTimer_);
    silentTimer_ = 0;
    if (chunk_) {
        audio::setFinishedTag(audio::kMusicChannel, 0);
        Mix_FreeChunk(chunk_);  // halts the channel if it still plays
        chunk_ = nullptr;
    }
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
