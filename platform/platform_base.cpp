/*
 * Implements the backend-independent part of Platform. Media lookups and pictures go through one
 * MediaIndex and a PictureStore, whose failures come back to reportMediaProblem, which prints each
 * file once. Forms are kept in two lists: every registered form, and the shown ones back to front.
 * Because formShown moves a form to the end of the shown list, frontForm is its last element. Save
 * folders are chosen from the program folder's state and the user's environment.
 */
#include "platform/platform_base.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "platform/files/data_folder.h"
#include "platform/overlay/dialog_box.h"
#include "platform/files/user_folders.h"
#include "platform/utf8.h"

namespace kol {

namespace {

// Erase-remove takes out every copy of the pointer, not only the first.
void erase(std::vector<Form*>& list, Form* form) { list.erase(std::remove(list.begin(), list.end(), form), list.end()); }

// One spelling per file, so "ANIM\0.BMP" and "anim/0.bmp" are the same file.
std::string mediaKey(const std::string& relativePath) {
    std::string key = foldCase(relativePath);
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

}  // namespace

// pictures_ keeps a reference to media_, so media_ must stay declared before it; the reporter
// calls back into this object's reportMediaProblem.
PlatformBase::PlatformBase(std::filesystem::path programFolder)
    : media_(std::move(programFolder)),
      pictures_(media_, mediaReporter()) {}

bool PlatformBase::loadPicture(Surface& target, const std::string& relativePath) {
    return pictures_.load(target, relativePath);
}

std::shared_ptr<const Surface> PlatformBase::picture(const std::string& relativePath) {
    return pictures_.share(relativePath);
}

std::filesystem::path PlatformBase::saveFolder() {
    const std::filesystem::path program = programFolder();
    // writable starts false and is tested only for a folder that is not installed, so an installed
    // folder is never probed for writing.
    ProgramFolder state{program, false, isInstalledDataFolder(program)};
    state.writable = !state.installed && folderIsWritable(program);
    const std::filesystem::path folder = saveFolderFor(state, UserEnvironment::fromProcess());
    // Nothing is made for an empty result or for the program folder itself.
    if (!folder.empty() && folder != program) {
        std::error_code ignored;  // a folder that cannot be made shows as the save's own failure
        std::filesystem::create_directories(folder, ignored);
    }
    return folder;
}

std::vector<std::filesystem::path> PlatformBase::saveSearchFolders() {
    const std::filesystem::path program = programFolder();
    // Writability is not checked here; the search covers the same folders whether or not files can
    // be made in them.
    return saveSearchFoldersFor({program, false, isInstalledDataFolder(program)}, UserEnvironment::fromProcess());
}

std::filesystem::path PlatformBase::resolveMedia(const std::string& relativePath) {
    return media_.resolve(relativePath);
}

void PlatformBase::registerForm(Form& form) {
    // Registering a form twice leaves one entry.
    if (!isRegistered(&form)) forms_.push_back(&form);
}

void PlatformBase::unregisterForm(Form& form) {
    erase(forms_, &form);
    erase(shown_, &form);
    // A form is taken out of both lists and out of input routing, so even a form unregistered
    // while shown leaves no entry behind.
    input_.forget(form);
}

void PlatformBase::formShown(Form& form) {
    // Removing the form before appending it moves a form that is shown again to the front while
    // keeping it listed once.
    erase(shown_, &form);
    shown_.push_back(&form);
}

void PlatformBase::formHidden(Form& form) { erase(shown_, &form); }

bool PlatformBase::isRegistered(const Form* form) const {
    return std::find(forms_.begin(), forms_.end(), form) != forms_.end();
}

HelpText PlatformBase::readHelp(const std::filesystem::path& helpFile) {
    std::error_code ec;
    std::filesystem::path file = helpFile;
    // Only a file that does not exist and lies directly in the program folder is looked up again
    // by name through the media index, which finds a name that differs in case; any other path
    // goes to readHelpFile unchanged.
    if (!std::filesystem::exists(file, ec) && file.parent_path() == programFolder()) {
        const auto found = resolveMedia(file.filename().string());
        if (!found.empty()) file = found;
    }
    return readHelpFile(file, kHelpWidthChars);
}

void PlatformBase::reportMediaProblem(const std::string& relativePath, const std::string& line) {
    // insert reports true only the first time a key is seen, so a later problem with "anim/0.bmp"
    // after "ANIM\0.BMP" prints nothing.
    if (reportedMedia_.insert(mediaKey(relativePath)).second) reportMediaError(line);
}

void PlatformBase::reportMediaError(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

std::vector<std::string> PlatformBase::wrapText(FontSize font, const std::string& text, int maxWidth) {
    return kol::wrapText(fonts_, font, text, maxWidth);
}

}  // namespace kol
