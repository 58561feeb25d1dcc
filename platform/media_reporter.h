#pragma once
#include <functional>
#include <string>

namespace kol {

// Takes one line about a media file that is missing or cannot be used, with the file's
// relative path, so that each file is named once however often the game asks for it.
using MediaReporter = std::function<void(const std::string& relativePath, const std::string& line)>;

inline constexpr const char* kMediaFileMissing = "tiedosto puuttuu";

// The line about a media file: "kolmurska: <what failed>: <path> (<reason>)".
inline std::string mediaProblemLine(const std::string& whatFailed, const std::string& relativePath,
                                    const std::string& reason) {
    return "kolmurska: " + whatFailed + ": " + relativePath + " (" + reason + ")";
}

}  // namespace kol
