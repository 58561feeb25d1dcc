#pragma once
// The player's choices of how the game is shown and heard, kept between runs in
// $XDG_CONFIG_HOME/kolmurska/settings.ini (~/.config when unset); its text in settings_text.h.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/shell/shell_settings.h"
#include "platform/files/user_folders.h"
#include "platform/files/atomic_write.h"
#include "platform/files/whole_file.h"
#include "startup/settings_text.h"

namespace kol {

// settings.ini in the user's configuration folder; empty when that cannot be known.
std::filesystem::path settingsFileFor(const UserEnvironment& env);

// What a run's changes leave in the file: a choice the player changed in this run (from
// `before` to `after`) replaces the stored one; a choice the command line made for this run
// only stays out.
ShellSettings keptChoices(ShellSettings stored, const ShellSettings& before, const ShellSettings& after);

// Reads and writes the settings file, telling `report` of trouble: the lines passed over, or a
// file that cannot be read, once when it is read; the first save that fails.
class SettingsFile {
public:
    using Report = std::function<void(const std::string& line)>;
    SettingsFile(std::filesystem::path file, Report report, const FileOps& ops = posixFileOps());

    // The stored settings: the defaults with the file's good lines over them.
    ShellSettings load();
    // Writes what differs from the settings last loaded or saved into the file as it now is,
    // atomically (the folder made first); a file that could not be read is never replaced.
    // False, the old file intact, when that fails.
    bool save(const ShellSettings& settings);
    const std::filesystem::path& path() const { return file_; }

private:
    // The file's text now: empty when there is none; nothing when it cannot be read.
    std::optional<std::string> currentText() const;
    void reportSaveFailure(const std::string& reason);

    std::filesystem::path file_;
    Report report_;
    FileOps ops_;
    ShellSettings held_;      // what the file holds as far as this run knows
    bool unreadable_ = false;  // the file was there but could not be read: it is left alone
    bool writeFailureReported_ = false;
};

}  // namespace kol
