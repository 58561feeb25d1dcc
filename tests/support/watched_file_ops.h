#pragma once
// The file calls of a write, watched: the real ones run unless the case makes one fail.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/atomic_write.h"

namespace kol::test {

// A temporary file's name with its random part written as XXXXXX, so that calls compare.
inline std::string shownName(const char* path) {
    std::string name = std::filesystem::path(path).filename().string();
    const auto random = name.find(".tmp-");
    if (random != std::string::npos) name = name.substr(0, random) + ".tmp-XXXXXX";
    return name;
}

struct WatchedCalls {
    std::vector<std::string> calls;
    std::string failing;   // the call that fails the first time, "" none
    int error = EIO;       // and its errno
    int fd = -1;
    std::vector<std::filesystem::path> opened;      // every path open was asked for
    std::function<void(const char* path)> beforeOpen;  // runs just before the real open

    bool failsNow(const std::string& call) {
        calls.push_back(call);
        if (call != failing) return false;
        failing.clear();
        errno = error;
        return true;
    }

    FileOps ops() {
        const FileOps& real = posixFileOps();
        FileOps ops;
        ops.open = [this, &real](const char* path, int flags, mode_t mode) {
            opened.emplace_back(path);
            if (failsNow("open " + shownName(path))) return -1;
            if (beforeOpen) beforeOpen(path);
            return fd = real.open(path, flags, mode);
        };
        ops.write = [this, &real](int f, const void* data, std::size_t size) -> ssize_t {
            EXPECT_EQ(f, fd);
            if (failsNow("write")) return -1;
            return real.write(f, data, size);
        };
        ops.fsync = [this, &real](int f) {
            EXPECT_EQ(f, fd);
            return failsNow("fsync") ? -1 : real.fsync(f);
        };
        ops.close = [this, &real](int f) {
            EXPECT_EQ(f, fd);
            const bool fails = failsNow("close");
            return real.close(f) == 0 && !fails ? 0 : -1;
        };
        ops.rename = [this, &real](const char* from, const char* to) {
            EXPECT_EQ(from, opened.back()) << "the file renamed is the one just written";
            return failsNow("rename " + shownName(from) + " " + shownName(to)) ? -1 : real.rename(from, to);
        };
        ops.unlink = [this, &real](const char* path) {
            EXPECT_EQ(path, opened.back()) << "only our own temporary file is removed";
            failsNow("unlink " + shownName(path));
            return real.unlink(path);
        };
        return ops;
    }
};

}  // namespace kol::test
