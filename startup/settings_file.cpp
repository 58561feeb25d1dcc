/*
 * Wraps one settings file: load parses it into held_ and notes whether it could be read, and save
 * merges into the file's current text only the keys where the new settings differ from held_, then
 * writes it atomically. save therefore expects load to have run first; problems go to report_, and
 * a failed save is told only once.
 */
#include "startup/settings_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace kol {
namespace {

constexpr std::size_t kProblemsNamed = 5;

// "rivi 3: …; rivi 7: …", at most a few lines named.
std::string problemList(const std::vector<std::string>& problems) {
    std::string list;
    for (std::size_t i = 0; i < problems.size() && i < kProblemsNamed; ++i) list += (i ? "; " : "") + problems[i];
    // Example: seven problems name the first five, then "; ja 2 muuta".
    if (problems.size() > kProblemsNamed) list += "; ja " + std::to_string(problems.size() - kProblemsNamed) + " muuta";
    return list;
}

}  // namespace

std::filesystem::path settingsFileFor(const UserEnvironment& env) {
    const std::filesystem::path folder = userConfigFolder(env);
    // An unknown folder gives an empty path, which load and save treat as having no file at all.
    return folder.empty() ? folder : folder / "settings.ini";
}

ShellSettings keptChoices(ShellSettings stored, const ShellSettings& before, const ShellSettings& after) {
    auto keep = [](auto& storedField, const auto& beforeField, const auto& afterField) {
        // A field counts as chosen only when it changed during the run; otherwise the stored value
        // stays, whatever after holds.
        if (afterField != beforeField) storedField = afterField;
    };
    keep(stored.fullscreen, before.fullscreen, after.fullscreen);
    keep(stored.scale, before.scale, after.scale);
    keep(stored.filter, before.filter, after.filter);
    keep(stored.renderer, before.renderer, after.renderer);
    keep(stored.muted, before.muted, after.muted);
    keep(stored.volume, before.volume, after.volume);
    keep(stored.pauseWhenInactive, before.pauseWhenInactive, after.pauseWhenInactive);
    keep(stored.subtitles, before.subtitles, after.subtitles);
    return stored;
}

SettingsFile::SettingsFile(std::filesystem::path file, Report report, const FileOps& ops)
    : file_(std::move(file)), report_(std::move(report)), ops_(ops) {}

std::optional<std::string> SettingsFile::currentText() const {
    std::error_code error;
    // A missing file reads as empty text, so a first save creates it; a dangling link, which
    // exists reports as absent, still goes to readSmallFile instead of counting as missing.
    if (!std::filesystem::exists(file_, error) && !std::filesystem::is_symlink(file_, error)) return std::string();
    return readSmallFile(file_);
}

ShellSettings SettingsFile::load() {
    held_ = {};
    if (file_.empty()) return held_;
    const std::optional<std::string> text = currentText();
    unreadable_ = !text;
    if (unreadable_) {
        report_("asetustiedostoa " + file_.string() + " ei voi lukea; käytetään oletusasetuksia eikä tiedostoa muuteta.");
        return held_;
    }
    const ParsedSettings parsed = parseSettings(*text);
    if (!parsed.problems.empty()) {
        report_("asetustiedostosta " + file_.string() + " ohitetaan rivit, joita ei ymmärretä (" +
                problemList(parsed.problems) + "); muut asetukset ovat voimassa.");
    }
    held_ = parsed.settings;
    return held_;
}

bool SettingsFile::save(const ShellSettings& settings) {
    if (file_.empty()) return false;
    // A file that could not be read at load is never overwritten, even if it has become readable
    // since.
    if (unreadable_) {
        reportSaveFailure("tiedostoa ei voitu lukea, joten sitä ei korvata");
        return false;
    }
    // The text is read again instead of reused from load, so edits made to the file meanwhile
    // survive the save.
    const std::optional<std::string> text = currentText();
    if (!text) {
        reportSaveFailure("tiedostoa ei voi lukea");
        return false;
    }
    const std::string changed = withChangedSettings(*text, held_, settings);
    if (changed == *text) {
        held_ = settings;
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    // errno is cleared so that a failure which sets it can be told from one that does not, which
    // leaves the reason empty.
    errno = 0;
    const bool written = !error && writeFileAtomically(file_, changed, ops_);
    if (!written) {
        reportSaveFailure(error ? error.message() : errno ? std::strerror(errno) : "");
        return false;
    }
    held_ = settings;
    return true;
}

void SettingsFile::reportSaveFailure(const std::string& reason) {
    if (writeFailureReported_) return;
    report_("asetuksia ei voitu tallentaa tiedostoon " + file_.string() + (reason.empty() ? "" : " (" + reason + ")") +
            ".");
    writeFailureReported_ = true;
}

}  // namespace kol
