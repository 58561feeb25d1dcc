#include "platform/sdl/sdl_platform.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <stdexcept>

#include "platform/av/audio_device.h"
#include "platform/sdl/help_viewer.h"
#include "platform/sdl/logical_dpi.h"
#include "platform/sdl/message_box.h"

namespace kol {
namespace {

std::filesystem::path folderOrBase(const std::filesystem::path& folder) {
    if (!folder.empty()) return folder;
    char* base = SDL_GetBasePath();
    if (!base) return std::filesystem::current_path();
    std::filesystem::path path(base);
    SDL_free(base);
    return path.parent_path();
}

}  // namespace

SdlPlatform::SdlPlatform(Options options)
    : PlatformBase(folderOrBase(options.programFolder)),
      music_([this](const std::string& path) { return resolveMedia(path); }, mediaReporter()),
      options_(std::move(options)),
      twipsPerPixel_(twipsPerPixel(logicalDpi())),
      windows_(shownForms(), fonts(), twipsPerPixel_, [this](Form& form) { return videoOf(form); }) {}

SdlPlatform::~SdlPlatform() {
    windows_.closeAll();
    music_.command("close");
}

SdlPlatform::AudioShutdown::~AudioShutdown() { audio::shutdown(); }

std::int64_t SdlPlatform::nowMs() {
    return options_.clock ? options_.clock() : std::int64_t(SDL_GetTicks64());
}

MsgAnswer SdlPlatform::messageBox(const std::string& text, MsgButtons buttons, bool informationIcon) {
    presentChanges();
    const Form* front = frontForm();
    SDL_Window* parent = front ? windowOf(*front) : nullptr;
    const MsgAnswer answer = showMessageBox(parent, applicationTitle(), text, buttons, informationIcon);
    // The closed box leaves its place unpainted until the window's exposure is handled, and
    // the game may show another box at once: paint the window over now.
    if (parent) windows_.repaint(SDL_GetWindowID(parent));
    return answer;
}

ScreenTwips SdlPlatform::screenSize() {
    SDL_DisplayMode mode{};
    const Form* front = frontForm();
    SDL_Window* window = front ? windowOf(*front) : nullptr;
    const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return {};
    return {mode.w * twipsPerPixel_, mode.h * twipsPerPixel_};
}

bool SdlPlatform::showHelp(const std::filesystem::path& helpFile) {
    presentChanges();
    const HelpText help = readHelp(helpFile);
    if (!help.ok()) {
        messageBox(help.error, MsgButtons::Ok, false);
        return false;
    }
    HelpViewer viewer(
        fonts(), [this](const SDL_Event& later) { pending_.push_back(later); },
        [this](Uint32 windowId) { windows_.repaint(windowId); });
    try {
        viewer.run(help.lines);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "kolmurska: %s\n", error.what());
        messageBox("Ohjetta ei voitu näyttää.", MsgButtons::Ok, false);
        return false;
    }
    if (const Form* front = frontForm()) SDL_RaiseWindow(windowOf(*front));
    return true;
}

MusicPlayer& SdlPlatform::music() { return music_; }

void SdlPlatform::unregisterForm(Form& form) {
    PlatformBase::unregisterForm(form);
    windows_.removed(form);
    videos_.erase(&form);
}

void SdlPlatform::formShown(Form& form) {
    PlatformBase::formShown(form);
    windows_.shown(form);
}

void SdlPlatform::formHidden(Form& form) {
    PlatformBase::formHidden(form);
    windows_.hidden(form);
}

void SdlPlatform::formInvalidated(Form& form) { windows_.invalidated(form); }

}  // namespace kol
