#pragma once
// Small files the game reads whole: the saved game, the settings, the desktop's folder list.
// They are written through platform/files/atomic_write.h.
#include <filesystem>
#include <optional>
#include <string>

namespace kol {

// The whole file, or nothing when it cannot be read, is not a plain file (a pipe would block)
// or is absurdly large.
std::optional<std::string> readSmallFile(const std::filesystem::path& file);

}  // namespace kol
