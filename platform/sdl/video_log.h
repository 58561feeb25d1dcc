#pragma once
// Set KOL_VIDEO_LOG for the real-window tests: how frames reach each window is printed on
// standard output as "video: ..." lines.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kol {

inline void logVideo(const std::string& line) {
    if (!std::getenv("KOL_VIDEO_LOG")) return;
    std::printf("video: %s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace kol
