/*
 * Works out where the player's files go from HOME and the XDG variables. fromProcess reads them
 * once into a UserEnvironment, xdgFolder takes an absolute XDG value or else a place under HOME,
 * and withGameFolder adds the game's own folder. The save and screenshot choices fall back through
 * these, and folderIsWritable tests a folder by really making a file in it.
 */
#include "platform/user_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace kol {
namespace {

constexpr const char* kGameFolderName = "kolmurska";

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable; unset and set-to-empty both become "", which
    // callers treat as unknown.
    return value ? value : "";
}

// The XDG folder when it is set to an absolute path, else HOME with the usual place; empty
// when neither is known.
std::filesystem::path xdgFolder(const std::string& xdgValue, const std::string& home,
                                const std::filesystem::path& underHome) {
    const std::filesystem::path xdg(xdgValue);
    // A relative value such as "cfg" and an empty value both fail is_absolute and fall through to
    // HOME.
    if (xdg.is_absolute()) return xdg;
    if (home.empty()) return {};
    return std::filesystem::path(home) / underHome;
}

std::filesystem::path withGameFolder(const std::filesystem::path& base) {
    // An empty base stays empty, so callers still see "unknown" rather than a relative
    // "kolmurska".
    return base.empty() ? base : base / kGameFolderName;
}

}  // namespace

UserEnvironment UserEnvironment::fromProcess() {
    return {variable("HOME"), variable("XDG_CONFIG_HOME"), variable("XDG_DATA_HOME"), variable("XDG_PICTURES_DIR")};
}

std::filesystem::path userConfigFolder(const UserEnvironment& env) {
    return withGameFolder(xdgFolder(env.configHome, env.home, ".config"));
}

std::filesystem::path userDataFolder(const UserEnvironment& env) {
    return withGameFolder(xdgFolder(env.dataHome, env.home, ".local/share"));
}

bool folderIsWritable(const std::filesystem::path& folder) {
    // mkstemp replaces the six trailing X's with a unique suffix in place, so it needs this
    // writable, NUL-terminated copy of the name.
    std::string probe = (folder / ".kolmurska-XXXXXX").string();
    std::vector<char> name(probe.begin(), probe.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return false;
    close(fd);
    // The probe file is removed, so a successful test leaves the folder as it was.
    unlink(name.data());
    return true;
}

std::filesystem::path saveFolderFor(const std::filesystem::path& programFolder, bool programFolderWritable,
                                    const UserEnvironment& env) {
    if (programFolderWritable) return programFolder;
    const std::filesystem::path data = userDataFolder(env);
    // With HOME and XDG_DATA_HOME both empty, data is empty and the save stays in the program
    // folder even though it failed the write test.
    return data.empty() ? programFolder : data;
}

std::filesystem::path screenshotFolderFor(const UserEnvironment& env) {
    const std::filesystem::path pictures(env.picturesDir);
    if (pictures.is_absolute()) return pictures;
    if (!env.home.empty()) {
        const std::filesystem::path usual = std::filesystem::path(env.home) / "Pictures";
        std::error_code error;
        // The error_code overload makes a missing or unreadable ~/Pictures give false instead of
        // throwing.
        if (std::filesystem::is_directory(usual, error)) return usual;
    }
    // This may be empty when HOME and XDG_DATA_HOME are both unknown.
    return userDataFolder(env);
}

}  // namespace kol
