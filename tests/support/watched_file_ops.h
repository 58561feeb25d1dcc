#pragma once
// The file calls of a write, watched: the real ones run unless the case makes one fail.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/whole_file.h"

namespace kol::test {

struct WatchedCalls {
    std::vector<std::string> calls;
    std::string failing;   // the call that fails the first time, "" none
    int error = EIO;       // and its errno
    int fd = -1;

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
            if (failsNow("open " + std::filesystem::path(path).filename().string())) return -1;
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
            const std::string call = "rename " + std::filesystem::path(from).filename().string() + " " +
                                     std::filesystem::path(to).filename().string();
            return failsNow(call) ? -1 : real.rename(from, to);
        };
        ops.unlink = [this, &real](const char* path) {
            failsNow("unlink " + std::filesystem::path(path).filename().string());
            return real.unlink(path);
        };
        return ops;
    }
};

}  // namespace kol::test
