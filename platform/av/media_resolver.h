#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace kol {

// Turns a relative backslash media path into a real file, or an empty path when there is
// none (Platform::resolveMedia).
using MediaResolver = std::function<std::filesystem::path(const std::string& relativePath)>;

}  // namespace kol
