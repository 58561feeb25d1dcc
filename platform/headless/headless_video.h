#pragma once
// A video control without pictures or sound, for tests that give clip lengths of their own:
// the length comes from a probe, and the position runs on the virtual clock from play(),
// stopping at exactly the length.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/media_reporter.h"
#include "platform/platform.h"

namespace kol {

struct HeadlessVideoHooks {
    std::function<std::int64_t()> now;
    std::function<std::filesystem::path(const std::string&)> resolve;
    std::function<std::optional<std::int32_t>(const std::filesystem::path&)> clipLength;
    MediaReporter report;
};

class HeadlessVideo final : public VideoControl {
public:
    explicit HeadlessVideo(HeadlessVideoHooks hooks) : hooks_(std::move(hooks)) {}

    void setFileName(const std::string& relativePath) override;
    void open() override;
    void play() override;
    void stop() override;
    void close() override;
    std::int32_t position() override;
    std::int32_t length() override { return length_; }
    void setVisible(bool visible) override { visible_ = visible; }
    bool visible() const override { return visible_; }

private:
    HeadlessVideoHooks hooks_;
    std::string fileName_;
    std::int32_t length_ = 0;
    std::optional<std::int64_t> playStart_;
    std::int32_t stoppedAt_ = 0;
    bool visible_ = true;
};

}  // namespace kol
