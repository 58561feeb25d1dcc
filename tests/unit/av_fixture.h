#pragma once
// Media made at test time by tools we did not write (sox, ffmpeg), in a temp folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/av/media_resolver.h"

namespace kol::test {

inline bool haveCommand(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// One folder per test process, removed at exit.
inline const std::filesystem::path& avTempDir() {
    struct Dir {
        std::filesystem::path path;
        Dir() {
            std::string pattern = (std::filesystem::temp_directory_path() / "kol-av-XXXXXX").string();
            if (mkdtemp(pattern.data())) path = pattern;
        }
        ~Dir() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Dir dir;
    return dir.path;
}

// Generated media outlive the process: every test runs in a process of its own, and the
// tools take a while. Files land there whole (renamed in), so parallel runs share them safely.
inline std::filesystem::path mediaCacheDir() {
    const auto dir = std::filesystem::temp_directory_path() / ("kol-av-media-" + std::to_string(getuid()));
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

// Runs `command` (which writes `name` into the current folder) unless the file is already
// made; returns its path, or an empty path when the command failed.
inline std::filesystem::path makeMedia(const std::string& name, const std::string& command) {
    const auto file = mediaCacheDir() / name;
    if (std::filesystem::exists(file)) return file;
    const auto work = avTempDir() / "make";
    std::filesystem::create_directories(work);
    const std::string cmd = "cd '" + work.string() + "' && " + command + " >/dev/null 2>&1";
    std::error_code ec;
    if (std::system(cmd.c_str()) != 0) return {};
    std::filesystem::rename(work / name, file, ec);
    return ec ? std::filesystem::path() : file;
}

inline std::filesystem::path writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto file = avTempDir() / name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return file;
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Finds media by plain file name among the files written by the test and the generated ones.
inline MediaResolver tempDirResolver() {
    return [](const std::string& name) {
        for (const auto& dir : {avTempDir(), mediaCacheDir()}) {
            if (std::filesystem::exists(dir / name)) return dir / name;
        }
        return std::filesystem::path();
    };
}

// A WAV track of `seconds` of a tone, in sox's encoding arguments.
inline std::filesystem::path makeWav(const std::string& name, const std::string& encoding, double seconds = 0.3) {
    return makeMedia(name, "sox -n -r 22050 -c 1 " + encoding + " " + name + " synth " + std::to_string(seconds) +
                               " sine 440");
}

}  // namespace kol::test

namespace kol::test {

// A 1.5 s, 10 fps, 320 x 200 AVI: blue, with the top-left quarter turning yellow at 1 s, and
// a 440 Hz tone in `audioCodec` ("" for none).
inline std::filesystem::path makeClip(const std::string& videoCodec, const std::string& audioCodec) {
    const std::string name = "clip_" + videoCodec + "_" + (audioCodec.empty() ? "silent" : audioCodec) + ".avi";
    const std::string picture =
        "-f lavfi -i \"color=c=blue:s=320x200:r=10:d=1.5,"
        "drawbox=x=0:y=0:w=160:h=100:c=yellow:t=fill:enable='gte(t,1)'\"";
    const std::string sound = "-f lavfi -i sine=frequency=440:sample_rate=22050:duration=1.5";
    const std::string codecs =
        "-c:v " + videoCodec + (audioCodec.empty() ? " -an" : " -c:a " + audioCodec) + " -shortest ";
    return makeMedia(name, "ffmpeg -nostdin -y " + picture + (audioCodec.empty() ? "" : " " + sound) + " " + codecs + name);
}

}  // namespace kol::test
