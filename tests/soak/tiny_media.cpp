/*
 * Copies the game's media folders and help file into a program folder, with every .bmp replaced by
 * an 8×8 picture of one colour and every other file linked to its canonical original.
 * writeTinyMedia decides what to visit and copyEntry places each file at the same relative path.
 */
#include "tests/soak/tiny_media.h"

#include <functional>
#include <string>

#include "engine/media_names.h"
#include "platform/utf8.h"
#include "tests/support/test_media.h"

namespace kol::soak {

namespace fs = std::filesystem;

namespace {

void copyEntry(const fs::path& from, const fs::path& relative, const fs::path& programFolder) {
    const fs::path target = programFolder / relative;
    fs::create_directories(target.parent_path());
    // The extension is case-folded, so ".BMP" matches too; the colour is the relative path's hash
    // cut to 24 bits, so one path keeps one colour within a build while different pictures mostly
    // differ.
    if (foldCase(relative.extension().string()) == ".bmp") {
        const auto hash = std::hash<std::string>{}(relative.string());
        test::writeSolidBmp(target, 8, 8, Pixel(hash) & 0xFFFFFFu);
    } else {
        fs::create_symlink(fs::canonical(from / relative), target);
    }
}

}  // namespace

void writeTinyMedia(const fs::path& gameFolder, const fs::path& programFolder) {
    const fs::path from = fs::canonical(gameFolder);
    for (const char* name :
         {"anim", "animation", "background", "musics", "objects", "valikuvat", media::kHelpFile}) {
        // A name that is not a folder, such as the help file, is handled as a single entry;
        // folders are walked recursively and only their regular files are taken, with copyEntry
        // creating each parent folder as needed.
        if (!fs::is_directory(from / name)) {
            copyEntry(from, name, programFolder);
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from / name)) {
            if (entry.is_regular_file()) copyEntry(from, entry.path().lexically_relative(from), programFolder);
        }
    }
}

}  // namespace kol::soak
