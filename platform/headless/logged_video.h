#pragma once
// A video control that writes down every call the game makes ("file ...", "open", "play",
// "stop", "close"), passes it on to the control that does the work, and after play() says how
// long the clip has left, so that a wait for its end is woken when it comes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace kol {

class LoggedVideo final : public VideoControl {
public:
    LoggedVideo(std::unique_ptr<VideoControl> inner, std::function<void(const std::string&)> log,
                std::function<void(std::int32_t remainingMs)> playing)
        : inner_(std::move(inner)), log_(std::move(log)), playing_(std::move(playing)) {}

    void setFileName(const std::string& relativePath) override {
        log_("file " + relativePath);
        inner_->setFileName(relativePath);
    }
    void open() override {
        log_("open");
        inner_->open();
    }
    void play() override {
        log_("play");
        inner_->play();
        playing_(inner_->length() - inner_->position());
    }
    void stop() override {
        log_("stop");
        inner_->stop();
    }
    void close() override {
        log_("close");
        inner_->close();
    }
    std::int32_t position() override { return inner_->position(); }
    std::int32_t length() override { return inner_->length(); }
    void setVisible(bool visible) override { inner_->setVisible(visible); }
    bool visible() const override { return inner_->visible(); }
    void place(const ScreenRect& area) override {
        VideoControl::place(area);
        inner_->place(area);
    }

    VideoControl& inner() { return *inner_; }

private:
    std::unique_ptr<VideoControl> inner_;
    std::function<void(const std::string&)> log_;
    std::function<void(std::int32_t)> playing_;
};

}  // namespace kol
