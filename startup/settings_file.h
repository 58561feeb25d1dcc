#pragma once
// The player's choices of how the game is shown and heard, kept between runs in
// $XDG_CONFIG_HOME/kolmurska/settings.ini (~/.config when unset), a small INI file:
//
//   [window]
//   fullscreen = no          yes | no
//   scale = fit              fit | integer | stretch
//   filter = nearest         nearest | linear
//   renderer = auto          auto | gpu | software
//   [sound]
//   muted = no               yes | no
//   volume = 100             0 … 100
//   pause_when_inactive = yes
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shell_settings.h"
#include "platform/user_folders.h"
#include "platform/whole_file.h"

namespace kol {

// The values as the file and the command line spell them.
std::optional<ScaleMode> scaleModeNamed(std::string_view name);
std::optional<ScaleFilter> scaleFilterNamed(std::string_view name);
std::optional<RendererChoice> rendererNamed(std::string_view name);
// A whole number from 0 to 100, nothing else.
std::optional<int> volumeFrom(std::string_view text);
const char* nameOf(ScaleMode mode);
const char* nameOf(ScaleFilter filter);
const char* nameOf(RendererChoice renderer);

// settings.ini in the user's configuration folder; empty when that cannot be known.
std::filesystem::path settingsFileFor(const UserEnvironment& env);

struct ParsedSettings {
    ShellSettings settings;  // the defaults with the file's values over them
    std::string error;       // the first thing wrong, with its line number; empty when none
};
// Blank lines and lines starting with # or ; are skipped; every other line is a [section] or
// a key = value of a known section. An unknown section or key, or a bad value, is an error.
ParsedSettings parseSettings(std::string_view text);
std::string formatSettings(const ShellSettings& settings);

// What a run's changes leave in the file: a choice the player changed in this run (from
// `before` to `after`) replaces the stored one; a choice the command line made for this run
// only stays out.
ShellSettings keptChoices(ShellSettings stored, const ShellSettings& before, const ShellSettings& after);

// Reads and writes the settings file, telling `report` of trouble: a broken or unreadable
// file once when it is read (the defaults are used then), and the first write that fails.
class SettingsFile {
public:
    using Report = std::function<void(const std::string& line)>;
    SettingsFile(std::filesystem::path file, Report report, const FileOps& ops = posixFileOps());

    // The stored settings; the defaults when there is no file yet, or it is broken.
    ShellSettings load();
    // Written atomically (the folder made first); false, the old file intact, when that fails.
    bool save(const ShellSettings& settings);
    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
    Report report_;
    FileOps ops_;
    bool writeFailureReported_ = false;
};

}  // namespace kol
