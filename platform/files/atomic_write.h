#pragma once
// Writing a small file whole (the saved game, the settings): a write never leaves half a file
// under the real name.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace kol {

// The file calls a write goes through, the POSIX ones unless a test watches them.
struct FileOps {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;
};
const FileOps& posixFileOps();

// Writes the file safely: a temporary file in the same folder ("<name>.tmp-" and six random
// letters, made new, never through a link), written, synced and closed, then renamed over the
// old one. Returns false (the old file intact, no temporary file left) when that fails.
bool writeFileAtomically(const std::filesystem::path& file, const std::string& bytes,
                         const FileOps& ops = posixFileOps());

}  // namespace kol
