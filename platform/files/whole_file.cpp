#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kol {

namespace {

constexpr std::size_t kMaxSmallFileBytes = 64 * 1024;

// Up to `limit` bytes; nothing when the read fails or there are more.
std::optional<std::string> readAll(int fd, std::size_t limit) {
    std::string data(limit + 1, '\0');
    std::size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) return std::nullopt;
    data.resize(got);
    return data;
}

}  // namespace

std::optional<std::string> readSmallFile(const std::filesystem::path& file) {
    // Without O_NONBLOCK a named pipe in the file's place would hold the game in open().
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> data;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) data = readAll(fd, kMaxSmallFileBytes);
    ::close(fd);
    return data;
}

}  // namespace kol
