#include "platform/files/user_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/files/whole_file.h"

namespace kol {
namespace {

constexpr const char* kGameFolderName = "kolmurska";

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The XDG folder when it is set to an absolute path, else HOME with the usual place; empty
// when neither is known.
std::filesystem::path xdgFolder(const std::string& xdgValue, const std::string& home,
                                const std::filesystem::path& underHome) {
    const std::filesystem::path xdg(xdgValue);
    if (xdg.is_absolute()) return xdg;
    if (home.empty()) return {};
    return std::filesystem::path(home) / underHome;
}

std::filesystem::path withGameFolder(const std::filesystem::path& base) {
    return base.empty() ? base : base / kGameFolderName;
}

// A shell word as user-dirs.dirs writes it: "double quoted", where a backslash keeps the next
// $ ` " or \ as it is, or bare up to a blank, where it keeps any next character. A leading
// $HOME (or ${HOME}) is taken off and told apart, so that an escaped \$HOME stays literal.
struct ShellWord {
    std::string text;
    bool fromHome = false;
};

// Takes a leading $HOME or ${HOME} off the word.
bool takeHome(std::string_view& raw) {
    for (std::string_view home : {"$HOME", "${HOME}"}) {
        if (!raw.starts_with(home)) continue;
        raw.remove_prefix(home.size());
        return true;
    }
    return false;
}

ShellWord shellWord(std::string_view raw) {
    ShellWord word;
    const bool quoted = raw.starts_with('"');
    if (quoted) raw.remove_prefix(1);
    word.fromHome = takeHome(raw);
    constexpr std::string_view kEscapableInQuotes = "$`\"\\";
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (quoted ? c == '"' : (c == ' ' || c == '\t' || c == '\r')) break;
        const bool escape = c == '\\' && i + 1 < raw.size() &&
                            (!quoted || kEscapableInQuotes.find(raw[i + 1]) != std::string_view::npos);
        word.text += escape ? raw[++i] : c;
    }
    return word;
}

// The value of an XDG_PICTURES_DIR=... line, or nothing for any other line.
std::optional<ShellWord> picturesAssignment(std::string_view line) {
    constexpr std::string_view kAssignment = "XDG_PICTURES_DIR=";
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || !line.substr(start).starts_with(kAssignment)) return std::nullopt;
    return shellWord(line.substr(start + kAssignment.size()));
}

// The folder a user-dirs.dirs value names: under the home for $HOME or a relative path.
std::optional<std::filesystem::path> folderNamed(const ShellWord& word, const std::filesystem::path& home) {
    std::string_view rest = word.text;
    if (word.fromHome) {
        while (rest.starts_with('/')) rest.remove_prefix(1);
    } else if (rest.starts_with('/')) {
        return std::filesystem::path(rest);
    } else if (rest.empty()) {
        return std::nullopt;  // "" names no folder
    }
    if (home.empty()) return std::nullopt;
    return rest.empty() ? home : home / rest;
}

// The desktop's own list of the user's folders, where its settings are.
std::filesystem::path userDirsFile(const UserEnvironment& env) {
    const std::filesystem::path config = xdgFolder(env.configHome, env.home, ".config");
    return config.empty() ? config : config / "user-dirs.dirs";
}

}  // namespace

UserEnvironment UserEnvironment::fromProcess() {
    return {variable("HOME"), variable("XDG_CONFIG_HOME"), variable("XDG_DATA_HOME"), variable("XDG_PICTURES_DIR")};
}

std::filesystem::path userConfigFolder(const UserEnvironment& env) {
    return withGameFolder(xdgFolder(env.configHome, env.home, ".config"));
}

std::filesystem::path userDataFolder(const UserEnvironment& env) {
    return withGameFolder(xdgFolder(env.dataHome, env.home, ".local/share"));
}

bool folderIsWritable(const std::filesystem::path& folder) {
    std::string probe = (folder / ".kolmurska-XXXXXX").string();
    std::vector<char> name(probe.begin(), probe.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return false;
    close(fd);
    unlink(name.data());
    return true;
}

std::filesystem::path saveFolderFor(const ProgramFolder& program, const UserEnvironment& env) {
    if (program.writable && !program.installed) return program.path;
    const std::filesystem::path data = userDataFolder(env);
    if (!data.empty()) return data;
    return program.installed ? std::filesystem::path() : program.path;
}

std::vector<std::filesystem::path> saveSearchFoldersFor(const ProgramFolder& program, const UserEnvironment& env) {
    std::vector<std::filesystem::path> folders;
    if (!program.installed) folders.push_back(program.path);
    const std::filesystem::path data = userDataFolder(env);
    if (!data.empty() && data != program.path) folders.push_back(data);
    return folders;
}

std::filesystem::path newestFileNamed(const std::vector<std::filesystem::path>& folders, const std::string& name) {
    std::filesystem::path newest;
    std::filesystem::file_time_type newestTime{};
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path file = folder / name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        const auto written = std::filesystem::last_write_time(file, error);
        if (error || (!newest.empty() && written <= newestTime)) continue;
        newest = file;
        newestTime = written;
    }
    return newest;
}

std::optional<std::filesystem::path> picturesFolderIn(std::string_view userDirs, const std::filesystem::path& home) {
    std::optional<ShellWord> last;
    while (!userDirs.empty()) {
        const auto end = userDirs.find('\n');
        if (auto word = picturesAssignment(userDirs.substr(0, end))) last = std::move(word);
        userDirs.remove_prefix(end == std::string_view::npos ? userDirs.size() : end + 1);
    }
    return last ? folderNamed(*last, home) : std::nullopt;
}

std::filesystem::path screenshotFolderFor(const UserEnvironment& env) {
    const std::filesystem::path pictures(env.picturesDir);
    if (pictures.is_absolute()) return pictures;
    const std::filesystem::path userDirs = userDirsFile(env);
    if (const auto text = userDirs.empty() ? std::nullopt : readSmallFile(userDirs)) {
        if (auto named = picturesFolderIn(*text, env.home)) return *named;
    }
    if (!env.home.empty()) {
        const std::filesystem::path usual = std::filesystem::path(env.home) / "Pictures";
        std::error_code error;
        if (std::filesystem::is_directory(usual, error)) return usual;
    }
    return userDataFolder(env);
}

}  // namespace kol
