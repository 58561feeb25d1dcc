#pragma once
// Where the game's media are. The program's own folder when it holds them (the build's game
// folder, a copied or unpacked game), else the installed share/kolmurska beside the program's
// bin/ folder, so an installed game works under any prefix.
#include <filesystem>
#include <functional>

namespace kol {

using MediaTest = std::function<bool(const std::filesystem::path& folder)>;

// <prefix>/share/kolmurska for a program in <prefix>/bin.
std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder);

// The media folder for a program that runs from `programFolder`: its own folder if
// `holdsMedia` says so, else the installed one if that holds them, else its own folder (so
// that the missing media are reported there).
std::filesystem::path chooseDataFolder(const std::filesystem::path& programFolder, const MediaTest& holdsMedia);

// A folder holds the media when it has the backgrounds' folder, its name in any letter case.
bool holdsMedia(const std::filesystem::path& folder);

}  // namespace kol
