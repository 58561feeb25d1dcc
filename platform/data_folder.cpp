/*
 * Picks the media folder: the program's own folder when `holdsMedia` passes there, else the
 * normalized ../share/kolmurska beside it when that passes, else the program's own folder again. A
 * folder passes when it has a subfolder whose folded name is "background".
 */
#include "platform/data_folder.h"

#include <system_error>

#include "platform/utf8.h"

namespace kol {

std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder) {
    return (programFolder / ".." / "share" / "kolmurska").lexically_normal();
}

std::filesystem::path chooseDataFolder(const std::filesystem::path& programFolder, const MediaTest& holdsMedia) {
    if (holdsMedia(programFolder)) return programFolder;
    const std::filesystem::path installed = installedDataFolder(programFolder);
    return holdsMedia(installed) ? installed : programFolder;
}

bool holdsMedia(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that cannot be listed counts as holding no media. An entry whose type cannot be
    // read sets `error`, which ends the loop.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (foldCase(it->path().filename().string()) == "background" && it->is_directory(error)) return true;
    }
    return false;
}

}  // namespace kol
