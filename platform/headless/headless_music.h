#pragma once
// The music player without sound: it logs every call ("file ...", "open", "play", "stop",
// "close") and reports a track done when it would have ended on the virtual clock. open()
// checks the file set by setFileName (a missing or unreadable WAV means no music, one line
// about it, and no done report); play() starts the open track unless it plays; stop() halts
// it and reports done at once; close() drops it and any report still to come. With no open
// track, play, stop and close do nothing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/media_reporter.h"
#include "platform/platform.h"

namespace kol {

struct HeadlessMusicHooks {
    std::function<std::int64_t()> now;
    std::function<std::filesystem::path(const std::string&)> resolve;
    std::function<std::optional<std::int32_t>(const std::filesystem::path&)> trackLength;
    std::function<std::uint64_t(std::int64_t at, std::function<void()>)> post;
    std::function<void(std::uint64_t)> cancel;
    MediaReporter report;
};

class HeadlessMusic final : public MusicPlayer {
public:
    explicit HeadlessMusic(HeadlessMusicHooks hooks) : hooks_(std::move(hooks)) {}

    void setFileName(const std::string& relativePath) override;
    void open() override;
    void play() override;
    void stop() override;
    void close() override;

    const std::vector<std::string>& log() const { return log_; }
    bool isOpen() const { return lengthMs_.has_value(); }
    bool isPlaying() const { return playing_ != 0; }

private:
    void dropTrack();
    std::uint64_t postDone(std::int64_t at);

    HeadlessMusicHooks hooks_;
    std::string fileName_;
    std::optional<std::int32_t> lengthMs_;
    std::uint64_t playing_ = 0;           // the done report of the play under way; 0 = none
    std::vector<std::uint64_t> awaited_;  // done reports still to come
    std::vector<std::string> log_;
};

}  // namespace kol
