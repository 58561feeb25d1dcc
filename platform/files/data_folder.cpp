/*
 * Finds the game's media by checking that a folder has every name in mediaFolderNames as a
 * subfolder, comparing folded names. The program's own folder wins, then the folder that
 * KOL_DATA_FROM_PROGRAM names relative to it. A file named INSTALLED marks the installed data
 * folder.
 */
#include "platform/files/data_folder.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <system_error>

#include "platform/utf8.h"

#ifndef KOL_DATA_FROM_PROGRAM
#error "KOL_DATA_FROM_PROGRAM: the installed data folder relative to the installed program's folder"
#endif

namespace kol {

namespace fs = std::filesystem;

fs::path installedDataFolder(const fs::path& programFolder) {
    // lexically_normal collapses the ".." steps of the relative macro path without touching the
    // disk, so the result is the same whether the folder exists or not.
    return (programFolder / KOL_DATA_FROM_PROGRAM).lexically_normal();
}

fs::path chooseDataFolder(const fs::path& programFolder, const MediaTest& holdsMedia) {
    if (holdsMedia(programFolder)) return programFolder;
    const fs::path installed = installedDataFolder(programFolder);
    return holdsMedia(installed) ? installed : programFolder;
}

bool isInstalledDataFolder(const fs::path& folder) {
    std::error_code error;
    return fs::exists(folder / kInstalledMarker, error);
}

const std::vector<std::string>& mediaFolderNames() {
    static const std::vector<std::string> names = {"anim", "animation", "background", "musics", "objects", "valikuvat"};
    return names;
}

std::vector<std::string> missingMediaFolders(const fs::path& folder) {
    std::set<std::string> present;
    std::error_code error;
    // If listing fails, the names read so far are kept. An unreadable folder leaves `present`
    // empty, so every media folder is reported missing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // This separate error code lets one entry whose type cannot be read be skipped without
        // ending the listing.
        std::error_code notFolder;
        if (it->is_directory(notFolder)) present.insert(foldCase(it->path().filename().string()));
    }
    std::vector<std::string> missing;
    std::copy_if(mediaFolderNames().begin(), mediaFolderNames().end(), std::back_inserter(missing),
                 [&](const std::string& name) { return !present.count(name); });
    return missing;
}

bool holdsMedia(const fs::path& folder) { return missingMediaFolders(folder).empty(); }

}  // namespace kol
