#pragma once
// Whether a folder can be the game's media folder, asked before any window opens: a game
// started over a folder without its pictures would only show white and list every file it
// could not find.
#include <filesystem>
#include <string>

namespace kol {

// What is wrong with `folder` as the media folder, in one Finnish sentence that names it and
// what it lacks; empty when nothing is.
std::string mediaFolderProblem(const std::filesystem::path& folder);

}  // namespace kol
