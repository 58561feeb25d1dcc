#pragma once
// Where the player's own files go when they cannot stay beside the program: the saved game,
// the settings and the screenshots, found as the freedesktop.org folders say.
#include <filesystem>
#include <string>

namespace kol {

// The environment variables the folders are found by; an empty string is a variable not set.
struct UserEnvironment {
    std::string home;         // HOME
    std::string configHome;   // XDG_CONFIG_HOME
    std::string dataHome;     // XDG_DATA_HOME
    std::string picturesDir;  // XDG_PICTURES_DIR
    // The program's own environment.
    static UserEnvironment fromProcess();
};

// $XDG_CONFIG_HOME/kolmurska, else ~/.config/kolmurska; empty when neither can be known.
// A relative XDG path is ignored, as the freedesktop.org rules ask.
std::filesystem::path userConfigFolder(const UserEnvironment& env);
// $XDG_DATA_HOME/kolmurska, else ~/.local/share/kolmurska; empty when neither can be known.
std::filesystem::path userDataFolder(const UserEnvironment& env);

// Whether a new file can be made in the folder: one is made and removed again (a mode check
// would miss a read-only disk and would say yes to root everywhere).
bool folderIsWritable(const std::filesystem::path& folder);

// The saved game's folder: the program's own while files can be made there (a portable folder
// works as it always has), otherwise the user's data folder. The program's folder too when no
// data folder can be known.
std::filesystem::path saveFolderFor(const std::filesystem::path& programFolder, bool programFolderWritable,
                                    const UserEnvironment& env);

// The screenshots' folder: $XDG_PICTURES_DIR, else ~/Pictures when it exists, else the user's
// data folder.
std::filesystem::path screenshotFolderFor(const UserEnvironment& env);

}  // namespace kol
