#pragma once
#include <functional>
#include <string>

namespace kol {

// Takes one line about a media file that is missing or cannot be used, with the file's
// relative path, so that each file is named once however often the game asks for it.
using MediaReporter = std::function<void(const std::string& relativePath, const std::string& line)>;

}  // namespace kol
