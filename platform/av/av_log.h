#pragma once
// Reporting media trouble: one stderr line per file, and FFmpeg kept quiet.
#include <string>

namespace kol {

// Writes `line` to stderr unless a line was already written for `file`: where no platform
// takes the reports (a player used on its own).
void warnOncePerFile(const std::string& file, const std::string& line);

// Sets FFmpeg's log level and allocation ceiling; safe to call from anywhere, any number of times.
void initFfmpeg();

// FFmpeg's text for an error code.
std::string ffmpegError(int code);

}  // namespace kol
