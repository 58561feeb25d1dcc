#pragma once
// The program's command line: how the game is shown and heard for this run, where its media
// are, and the help and version texts. Parsed without touching the screen.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell/shell_settings.h"

namespace kol {

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion };
    Action action = Action::Play;
    // Choices for this run only; unset ones come from the settings file.
    std::optional<bool> fullscreen;
    std::optional<ScaleMode> scale;
    std::optional<ScaleFilter> filter;
    std::optional<RendererChoice> renderer;
    std::optional<bool> muted;
    std::optional<int> volume;
    std::optional<Subtitles> subtitles;
    // The folder of the media and the help file; empty = the program's own.
    std::filesystem::path dataFolder;

    // The settings with this run's choices over them.
    ShellSettings over(ShellSettings settings) const;
};

struct ParsedCommandLine {
    CommandLine line;
    std::string error;  // what is wrong, in a sentence; empty when nothing is
};

// The arguments after the program's name, read in order: --help and --version end the
// reading; a later choice of the same thing wins over an earlier one.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string helpText();
std::string versionText();

}  // namespace kol
