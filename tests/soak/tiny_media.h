#pragma once
// The game's media folder with every picture made a tiny square of one colour: the rooms
// find every file they name, and composing a picture costs next to nothing. Music, clips and
// the help file are linked as they are.
#include <filesystem>

namespace kol::soak {

void writeTinyMedia(const std::filesystem::path& gameFolder, const std::filesystem::path& programFolder);

}  // namespace kol::soak
