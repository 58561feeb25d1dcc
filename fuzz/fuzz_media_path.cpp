// Media paths from arbitrary bytes, resolved over a small media folder whose sibling holds a
// file the game must never reach. A path either resolves to a real entry inside the folder,
// one component per part of the path with the same name but for case, or to nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/media_index.h"
#include "platform/utf8.h"
#include "tests/support/temp_folder.h"

namespace kol::fuzz_media_path {

namespace fs = std::filesystem;

struct MediaFolder {
    test::TempFolder outer;
    fs::path root = outer.path() / "peli";
    MediaIndex index{root};

    MediaFolder() {
        outer.write("salainen.txt", "ulkopuolella");
        for (const char* file : {"anim/0.bmp", "anim/M0.BMP", "background/yökartta.bmp", "Background/Palkki.bmp",
                                 "ÄÄNET/Ö.wav", "a b/c..d", ".piilo/x", "vempu.HLP"})
            outer.write(fs::path("peli") / file, "x");
    }
};

MediaFolder& media() {
    static MediaFolder folder;
    return folder;
}

void check(bool holds, const std::string& path, const std::string& what) {
    if (!holds) throw std::logic_error("media path \"" + path + "\": " + what);
}

// Where the same name exists exactly, the index must take it over a case-folded twin.
void checkComponent(const fs::path& dir, const std::string& part, const std::string& found, const std::string& path) {
    check(foldCase(found) == foldCase(part), path, "resolved to \"" + found + "\" for \"" + part + "\"");
    std::error_code ec;
    if (fs::exists(dir / part, ec)) check(found == part, path, "took \"" + found + "\" over the exact \"" + part + "\"");
}

int resolveOnce(const std::uint8_t* data, std::size_t size) {
    MediaFolder& m = media();
    const std::string path(reinterpret_cast<const char*>(data), size);
    const fs::path resolved = m.index.resolve(path);
    check(m.index.resolve(path) == resolved, path, "resolves differently the second time");
    if (resolved.empty()) return 0;

    const std::optional<std::vector<std::string>> parts = MediaIndex::split(path);
    check(parts.has_value(), path, "is not an allowed path, yet resolved");
    const fs::path relative = resolved.lexically_relative(m.root);
    std::vector<std::string> components;
    for (const fs::path& c : relative) components.push_back(c.string());
    check(components.size() == parts->size(), path, "resolved to " + relative.string());
    fs::path dir = m.root;
    for (std::size_t i = 0; i < components.size(); ++i) {
        check(components[i] != ".." && components[i] != ".", path, "left the folder: " + resolved.string());
        checkComponent(dir, (*parts)[i], components[i], path);
        dir /= components[i];
    }
    const fs::path real = fs::weakly_canonical(resolved);
    const fs::path realRoot = fs::canonical(m.root);
    const auto [rootLeft, realLeft] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    check(rootLeft == realRoot.end() && realLeft != real.end(), path, "left the folder: " + real.string());
    check(fs::exists(resolved), path, "resolved to nothing real");
    return 0;
}

}  // namespace kol::fuzz_media_path

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kol::fuzz_media_path::resolveOnce(data, size);
}
