#include "platform/sdl/sdl_platform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/av/audio_device.h"
#include "platform/files/data_folder.h"
#include "platform/sdl/help_viewer.h"
#include "platform/sdl/logical_dpi.h"
#include "platform/sdl/message_box.h"

namespace kol {
namespace {

std::filesystem::path folderOrBase(const std::filesystem::path& folder) {
    return folder.empty() ? programDataFolder() : folder;
}

// The framed form in front, the one the window the framed forms share shows; null for none.
const Form* frontFramed(const std::vector<Form*>& shownBackToFront) {
    const auto it = std::find_if(shownBackToFront.rbegin(), shownBackToFront.rend(),
                                 [](const Form* f) { return !f->borderless(); });
    return it == shownBackToFront.rend() ? nullptr : *it;
}

// The shared window's title: the caption of the framed form in front.
void showFrontCaption(const SdlPlatform& platform) {
    const Form* front = frontFramed(platform.shownForms());
    if (SDL_Window* shared = front ? platform.windowOf(*front) : nullptr)
        SDL_SetWindowTitle(shared, front->caption().c_str());
}

}  // namespace

std::filesystem::path programDataFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return std::filesystem::current_path();
    std::filesystem::path path(base);
    SDL_free(base);
    return chooseDataFolder(path.parent_path(), holdsMedia);
}

SdlPlatform::SdlPlatform(Options options)
    : PlatformBase(folderOrBase(options.programFolder)),
      music_([this](const std::string& path) { return resolveMedia(path); }, mediaReporter()),
      options_(std::move(options)),
      twipsPerPixel_(twipsPerPixel(logicalDpi())),
      windows_(shownForms(), fonts(), twipsPerPixel_, [this](Form& form) { return videoOf(form); }, options_.shell) {
    applySound();
}

SdlPlatform::~SdlPlatform() {
    // Sound goes before the windows: a sound that ends wakes the event loop from the mixer's
    // thread, and SDL may send that wake-up to a window destroyed meanwhile, an X error that
    // would end the program with exit code 1 on its way out.
    music_.close();
    audio::shutdown();
    windows_.closeAll();
}

SdlPlatform::AudioShutdown::~AudioShutdown() { audio::shutdown(); }

std::int64_t SdlPlatform::nowMs() { return pauseClock_.gameTime(realNowMs()); }

MsgAnswer SdlPlatform::messageBox(const std::string& text, MsgButtons buttons, bool informationIcon) {
    presentChanges();
    Form* front = frontForm();
    if (!front || !windowOf(*front)) {
        // Nothing the question guards goes ahead unasked.
        std::fprintf(stderr, "Viestiruutua ei voitu näyttää (ei ikkunaa): %s\n", text.c_str());
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    DialogBox box(fonts(), front->clientWidth(), front->clientHeight(), applicationTitle(), text, buttons,
                  informationIcon);
    OverlayHost host = overlayHost(*front);
    const MsgAnswer answer = askInWindow(host, box);
    presentChanges();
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
    Form* front = frontForm();
    if (!front || !windowOf(*front)) return false;
    HelpPages pages(fonts(), front->clientWidth(), front->clientHeight(), help.lines);
    OverlayHost host = overlayHost(*front);
    showHelpInWindow(host, pages);
    presentChanges();
    return true;
}

OverlayHost SdlPlatform::overlayHost(Form& front) {
    return {[this, &front](const std::function<void(Surface&)>& drawOnTop) { windows_.presentWithOverlay(front, drawOnTop); },
            [this, &front](Uint32 windowId, int x, int y) { return logicalPoint(front, windowId, x, y); },
            [this](Uint32 windowId) { windows_.repaint(windowId); },
            [this](const SDL_KeyboardEvent& key) { return keysPastShell(key); }, pending_,
            SDL_GetWindowID(windowOf(front))};
}

std::optional<OverlayPoint> SdlPlatform::logicalPoint(const Form& front, Uint32 windowId, int x, int y) const {
    if (windows_.formIn(windowId) != &front) return std::nullopt;
    const LogicalPoint point = windows_.toLogical(windowId, x, y);
    if (!point.inside) return std::nullopt;
    return OverlayPoint{point.x, point.y};
}

MusicPlayer& SdlPlatform::music() { return music_; }

void SdlPlatform::unregisterForm(Form& form) {
    PlatformBase::unregisterForm(form);
    windows_.removed(form);
    videos_.erase(&form);
}

void SdlPlatform::formShown(Form& form) {
    const bool sharedWindowOnScreen = !form.borderless() && frontFramed(shownForms()) != nullptr;
    PlatformBase::formShown(form);
    if (!sharedWindowOnScreen) return windows_.shown(form);
    // A framed form that takes the place of another in their shared window is painted at the
    // next presentation, once the code that showed it has drawn its picture: painted at once,
    // the game's window would show its bare back colour between a clip and the first room.
    // Its caption shows at once.
    showFrontCaption(*this);
}

void SdlPlatform::formHidden(Form& form) {
    PlatformBase::formHidden(form);
    windows_.hidden(form);
    // A caption shown ahead of its form's picture must not outlive the form.
    if (!form.borderless()) showFrontCaption(*this);
}

void SdlPlatform::formInvalidated(Form& form) { windows_.invalidated(form); }

}  // namespace kol
