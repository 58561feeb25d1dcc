#pragma once
// Where the game's media are. The program's own folder when it holds them (the build's game
// folder, a copied or unpacked game), else the installed data folder at the same place
// relative to the program as the install puts it, so an installed game works under any prefix.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kol {

using MediaTest = std::function<bool(const std::filesystem::path& folder)>;

// Where the install puts the media for a program in `programFolder`
// (<prefix>/share/games/kolmurska for <prefix>/games).
std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder);

// The media folder for a program that runs from `programFolder`: its own folder if
// `holdsMedia` says so, else the installed one if that holds them, else its own folder (so
// that the missing media are reported there).
std::filesystem::path chooseDataFolder(const std::filesystem::path& programFolder, const MediaTest& holdsMedia);

// The file the install puts in the installed data folder, so that the game knows it for one
// wherever the install placed it, and never keeps the player's files there.
constexpr const char* kInstalledMarker = "INSTALLED";
bool isInstalledDataFolder(const std::filesystem::path& folder);

// The folders of the game's media, as the game names them.
const std::vector<std::string>& mediaFolderNames();

// The media folders `folder` lacks, their names in any letter case; all of them when the
// folder cannot be read.
std::vector<std::string> missingMediaFolders(const std::filesystem::path& folder);

// A folder holds the media when it has every media folder.
bool holdsMedia(const std::filesystem::path& folder);

}  // namespace kol
