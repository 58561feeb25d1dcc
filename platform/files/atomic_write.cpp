#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <random>

namespace kol {

namespace {

constexpr int kTempNameTries = 100;

struct TempFile {
    std::filesystem::path path;
    int fd;
};

// Six letters or digits, hard to guess: the temporary file's name must not be known ahead.
std::string randomSuffix() {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<unsigned> counter{0};
    std::uint64_t seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                         (std::uint64_t(::getpid()) << 32) ^ counter++;
    try {
        seed ^= (std::uint64_t(std::random_device{}()) << 20);
    } catch (const std::exception&) {
        // No entropy device: the clock alone still gives a fresh name, and O_EXCL keeps it safe.
    }
    std::mt19937_64 random(seed);
    std::string suffix(6, 'x');
    for (char& c : suffix) c = kChars[random() % (sizeof kChars - 1)];
    return suffix;
}

// A new file beside `file` under a name no one has taken, made by us alone: never an existing
// file and never through a link someone has put there (an existing name is passed over).
std::optional<TempFile> createTempFile(const std::filesystem::path& file, const FileOps& ops) {
    for (int attempt = 0; attempt < kTempNameTries; ++attempt) {
        std::filesystem::path temp = file;
        temp += ".tmp-" + randomSuffix();
        const int fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return TempFile{temp, fd};
        if (errno != EEXIST && errno != ELOOP) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

const FileOps& posixFileOps() {
    static const FileOps ops{
        .open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        .write = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        .fsync = [](int fd) { return ::fsync(fd); },
        .close = [](int fd) { return ::close(fd); },
        .rename = [](const char* from, const char* to) { return ::rename(from, to); },
        .unlink = [](const char* path) { return ::unlink(path); },
    };
    return ops;
}

bool writeFileAtomically(const std::filesystem::path& file, const std::string& bytes, const FileOps& ops) {
    const std::optional<TempFile> temp = createTempFile(file, ops);
    if (!temp) return false;
    const int fd = temp->fd;
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ops.write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    bool ok = written == bytes.size() && ops.fsync(fd) == 0;
    ok = ops.close(fd) == 0 && ok;
    if (ok) ok = ops.rename(temp->path.c_str(), file.c_str()) == 0;
    if (!ok) ops.unlink(temp->path.c_str());
    return ok;
}

}  // namespace kol
