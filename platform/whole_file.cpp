/*
 * Writes files through a temporary sibling and a rename, so the target holds either the old
 * contents or the new ones, and reads small regular files whole. Writing goes through a FileOps
 * table of system calls: posixFileOps gives the real ones, and another table can be passed in to
 * make any one step fail.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kol {

namespace {

constexpr std::size_t kMaxSmallFileBytes = 64 * 1024;

// Up to `limit` bytes; nothing when the read fails or there are more.
std::optional<std::string> readAll(int fd, std::size_t limit) {
    // One byte beyond the limit is read so that an oversized file shows itself without being read
    // to its end. A 65537-byte file gives got 65537, which is above 65536, so the result is
    // nothing.
    std::string data(limit + 1, '\0');
    std::size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        // An interrupted read is retried instead of being treated as failure.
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
    std::filesystem::path temp = file;
    temp += ".tmp";
    int fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ops.write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte write stops the loop so it cannot spin; the short count then makes ok false.
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // fsync runs before the rename so the data is on disk before the file's name points at it.
    bool ok = written == bytes.size() && ops.fsync(fd) == 0;
    // close always runs, even after a failed write, and its own failure fails the whole write.
    ok = ops.close(fd) == 0 && ok;
    if (ok) ok = ops.rename(temp.c_str(), file.c_str()) == 0;
    // On any failure only the temporary file is removed; the target file is never touched.
    if (!ok) ops.unlink(temp.c_str());
    return ok;
}

std::optional<std::string> readSmallFile(const std::filesystem::path& file) {
    // Without O_NONBLOCK a named pipe in the file's place would hold the game in open().
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> data;
    // Only a regular file is read; a directory, pipe or device gives nothing.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) data = readAll(fd, kMaxSmallFileBytes);
    ::close(fd);
    return data;
}

}  // namespace kol
