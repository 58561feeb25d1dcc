#pragma once
// Where the player's own files go when they cannot stay beside the program: the saved game,
// the settings and the screenshots, found as the freedesktop.org folders say.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The program's folder as the saved game sees it.
struct ProgramFolder {
    std::filesystem::path path;
    bool writable = false;   // a new file can be made there
    bool installed = false;  // an installed game's data folder: the player's files never go there
};

// Where a save is written: the program's own folder while files can be made there (a portable
// folder works as it always has) and it is not an installed one, else the user's data folder.
// A folder not installed stays the place when no data folder can be known; else empty.
std::filesystem::path saveFolderFor(const ProgramFolder& program, const UserEnvironment& env);

// Every folder a saved game may lie in, in the order a tie is decided: the program's own
// (not when installed), then the user's data folder.
std::vector<std::filesystem::path> saveSearchFoldersFor(const ProgramFolder& program, const UserEnvironment& env);

// The most recently written plain file of that name in the folders, the earlier folder on a
// tie; empty when there is none.
std::filesystem::path newestFileNamed(const std::vector<std::filesystem::path>& folders, const std::string& name);

// The pictures folder that a desktop's user-dirs.dirs names (XDG_PICTURES_DIR="$HOME/Kuvat"),
// the last such line winning: "$HOME" stands for `home`, a relative path is under `home`.
std::optional<std::filesystem::path> picturesFolderIn(std::string_view userDirs, const std::filesystem::path& home);

// The screenshots' folder: $XDG_PICTURES_DIR, else the pictures folder of the desktop's
// user-dirs.dirs (in $XDG_CONFIG_HOME or ~/.config), else ~/Pictures when it exists, else the
// user's data folder.
std::filesystem::path screenshotFolderFor(const UserEnvironment& env);

}  // namespace kol
