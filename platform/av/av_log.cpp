#include "platform/av/av_log.h"

#include <cstdio>
#include <mutex>
#include <set>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

namespace kol {

void warnOncePerFile(const std::string& file, const std::string& line) {
    static std::mutex mutex;
    static std::set<std::string> warned;
    std::lock_guard lock(mutex);
    if (!warned.insert(file).second) return;
    std::fprintf(stderr, "%s\n", line.c_str());
}

void initFfmpeg() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A broken clip would otherwise print a screenful; we print one line of our own.
        av_log_set_level(AV_LOG_QUIET);
        // No single allocation of a clip's decoding needs more; a forged header may ask for it.
        av_max_alloc(std::size_t(256) << 20);
    });
}

std::string ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace kol
