#pragma once
// The music player of the real game: WAV tracks read by SDL_mixer from disk as they play
// (ADPCM ones decoded whole by SDL's WAV decoder onto the mixer's music channel). Without a sound device a track plays silently: its done
// report still comes after the track's length, so a chain of tracks keeps its rhythm.
//
// open() loads the file set by setFileName (a missing or broken file means no music and one
// stderr line naming it); play() starts the open track from its beginning unless it is
// playing; stop() halts it, and its done report follows; close() frees it, and a done report
// not yet delivered is dropped. With no open track, play, stop and close do nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/av/av_log.h"
#include "platform/av/media_resolver.h"
#include "platform/av/wav_header.h"
#include "platform/media_reporter.h"
#include "platform/platform.h"

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

namespace kol {

class SdlMusicPlayer final : public MusicPlayer {
public:
    // Trouble with a track's file goes to `report`.
    explicit SdlMusicPlayer(MediaResolver resolve, MediaReporter report = warnOncePerFile);
    ~SdlMusicPlayer() override;
    SdlMusicPlayer(const SdlMusicPlayer&) = delete;
    SdlMusicPlayer& operator=(const SdlMusicPlayer&) = delete;

    void setFileName(const std::string& relativePath) override;
    void open() override;
    void play() override;
    void stop() override;
    void close() override;

    bool isOpen() const { return open_; }
    bool isPlaying() const { return playingTag_ != 0; }
    // The open track's length (0 when none).
    std::int32_t trackLengthMs() const { return lengthMs_; }

    // Delivers a done report carrying `tag` if it belongs to this player.
    bool deliverDone(std::int32_t tag);

private:
    bool loadTrack(const std::filesystem::path& file, std::string& error);
    bool loadForMixer(const ByteSource& track);
    static bool decodesSilently(const ByteSource& track);

    MediaResolver resolve_;
    MediaReporter report_;
    std::string name_;
    bool open_ = false;
    Mix_Music* music_ = nullptr;  // the track streamed, or
    Mix_Chunk* chunk_ = nullptr;  // decoded whole; both null when playing silently
    std::int32_t lengthMs_ = 0;
    std::int32_t playingTag_ = 0;          // the play under way; 0 = none
    std::vector<std::int32_t> awaited_;    // plays whose done report is still to come
    int silentTimer_ = 0;
};

}  // namespace kol
