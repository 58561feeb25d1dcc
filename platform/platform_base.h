#pragma once
// What both backends share: the program folder and its media, pictures, fonts, the forms in
// front-to-back order, the timers and the routing of input. A backend adds the event yield,
// the clock, message boxes, the help viewer, music and video.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/screen/fonts.h"
#include "platform/overlay/help_file.h"
#include "platform/input_router.h"
#include "platform/files/media_index.h"
#include "platform/media_reporter.h"
#include "platform/screen/picture_store.h"
#include "platform/platform.h"
#include "platform/timer_registry.h"

namespace kol {

class PlatformBase : public Platform {
public:
    explicit PlatformBase(std::filesystem::path programFolder);

    std::filesystem::path programFolder() override { return media_.root(); }
    // The program's folder while files can be made there and it is not an installed one, else
    // the user's data folder.
    std::filesystem::path saveFolder() override;
    // The program's folder (unless installed), then the user's data folder.
    std::vector<std::filesystem::path> saveSearchFolders() override;
    bool loadPicture(Surface& target, const std::string& relativePath) override;
    std::shared_ptr<const Surface> picture(const std::string& relativePath) override;
    std::filesystem::path resolveMedia(const std::string& relativePath) override;

    void registerForm(Form& form) override;
    void unregisterForm(Form& form) override;
    void formShown(Form& form) override;
    void formHidden(Form& form) override;
    void formInvalidated(Form&) override {}
    void registerTimer(Timer& timer) override { timers_.add(timer); }
    void unregisterTimer(Timer& timer) override { timers_.remove(timer); }
    int textWidth(FontSize font, const std::string& text) override { return fonts_.width(font, text); }
    int textHeight(FontSize font) override { return fonts_.height(font); }
    std::vector<std::string> wrapText(FontSize font, const std::string& text, int maxWidth) override;

    // The visible form in front (it takes the keys), or null.
    Form* frontForm() const { return shown_.empty() ? nullptr : shown_.back(); }
    // Visible forms, back to front.
    const std::vector<Form*>& shownForms() const { return shown_; }
    bool isRegistered(const Form* form) const;
    Fonts& fonts() { return fonts_; }
    TimerRegistry& timers() { return timers_; }
    const TimerRegistry& timers() const { return timers_; }
    InputRouter& input() { return input_; }

    // Width of the help viewer in characters.
    static constexpr std::size_t kHelpWidthChars = 72;

    // One line about a media file that is missing or cannot be used; a file is named once,
    // whatever the spelling of its path.
    void reportMediaProblem(const std::string& relativePath, const std::string& line);
    MediaReporter mediaReporter() {
        return [this](const std::string& path, const std::string& line) { reportMediaProblem(path, line); };
    }
    // Reads the help file (a name that differs from the real one in case is found too).
    HelpText readHelp(const std::filesystem::path& helpFile);

protected:
    // Where reportMediaProblem's lines go: stderr.
    virtual void reportMediaError(const std::string& line);

private:
    MediaIndex media_;
    PictureStore pictures_;
    Fonts fonts_;
    TimerRegistry timers_;
    InputRouter input_;
    std::vector<Form*> forms_;
    std::vector<Form*> shown_;
    std::set<std::string> reportedMedia_;
};

}  // namespace kol
