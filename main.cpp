// The program: the game in a real window, shown and heard as the settings file and the
// command line say.
#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "platform/sdl/display_probe.h"
#include "platform/sdl/frame_presenter.h"
#include "platform/sdl/sdl_platform.h"
#include "startup/command_line.h"
#include "startup/media_folder_check.h"
#include "startup/program.h"
#include "startup/settings_file.h"

namespace {

constexpr int kUsageError = 2;
// Long enough for a display at the far end of a slow forwarded connection.
constexpr std::chrono::seconds kDisplayAnswersWithin{10};

void tell(const std::string& line) { std::cerr << "kolmurska: " << line << "\n"; }

int usageError(const std::string& problem) {
    tell(problem);
    std::cerr << "Ohje: kolmurska --help\n";
    return kUsageError;
}

int play(const kol::CommandLine& line, const std::filesystem::path& dataFolder) {
    kol::SettingsFile settingsFile(kol::settingsFileFor(kol::UserEnvironment::fromProcess()), tell);
    kol::ShellSettings stored = settingsFile.load();
    kol::ShellSettings current = line.over(stored);
    kol::prepareFramePresenters(current.renderer);

    kol::SdlPlatform::Options options;
    options.programFolder = dataFolder;
    options.shell = current;
    // What the player changes with keys is kept for the next run; the command line's choices are not.
    options.settingsChanged = [&](const kol::ShellSettings& changed) {
        stored = kol::keptChoices(stored, current, changed);
        current = changed;
        settingsFile.save(stored);
    };
    kol::SdlPlatform platform(std::move(options));
    kol::ClockSeededRandom random;
    return kol::runKolmurska(platform, random, [&](kol::Game& game) {
        game.speechAboveSpeakers = current.subtitles == kol::Subtitles::Speaker;
    });
}

}  // namespace

int main(int argc, char** argv) {
    const kol::ParsedCommandLine parsed = kol::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return usageError(parsed.error);
    const kol::CommandLine& line = parsed.line;
    if (line.action != kol::CommandLine::Action::Play) {
        std::cout << (line.action == kol::CommandLine::Action::ShowHelp ? kol::helpText() : kol::versionText());
        return 0;
    }
    // A folder without the media is told before any window: a game without its pictures is white.
    const std::filesystem::path dataFolder = line.dataFolder.empty() ? kol::programDataFolder() : line.dataFolder;
    if (const std::string problem = kol::mediaFolderProblem(dataFolder); !problem.empty()) {
        tell(problem);
        return line.dataFolder.empty() ? 1 : kUsageError;
    }
    const auto noAnswer = [](const std::string& display) {
        tell("näyttö " + display + " ei vastannut " + std::to_string(kDisplayAnswersWithin.count()) +
             " sekunnissa, joten pelin ikkunaa ei voi avata");
    };
    if (!kol::openDisplay(kDisplayAnswersWithin, noAnswer)) {
        tell("näyttöä ei löydy, joten pelin ikkunaa ei voi avata (onko DISPLAY asetettu?)");
        return 1;
    }
    try {
        return play(line, dataFolder);
    } catch (const kol::ProgramEnd& end) {
        return end.exitCode;
    } catch (const std::exception& e) {
        tell(e.what());
        return 1;
    }
}
