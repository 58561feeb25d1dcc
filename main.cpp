// The program: the game in a real window, shown and heard as the settings file and the
// command line say.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/random_source.h"
#include "platform/sdl/display_probe.h"
#include "platform/sdl/sdl_platform.h"
#include "startup/command_line.h"
#include "startup/program.h"
#include "startup/settings_file.h"

namespace {

constexpr int kUsageError = 2;

void tell(const std::string& line) { std::cerr << "kolmurska: " << line << "\n"; }

int usageError(const std::string& problem) {
    tell(problem);
    std::cerr << "Ohje: kolmurska --help\n";
    return kUsageError;
}

int play(const kol::CommandLine& line) {
    kol::SettingsFile settingsFile(kol::settingsFileFor(kol::UserEnvironment::fromProcess()), tell);
    kol::ShellSettings stored = settingsFile.load();
    kol::ShellSettings current = line.over(stored);

    kol::SdlPlatform::Options options;
    options.programFolder = line.dataFolder;
    options.shell = current;
    // What the player changes with keys is kept for the next run; the command line's choices are not.
    options.settingsChanged = [&](const kol::ShellSettings& changed) {
        stored = kol::keptChoices(stored, current, changed);
        current = changed;
        settingsFile.save(stored);
    };
    kol::SdlPlatform platform(std::move(options));
    kol::ClockSeededRandom random;
    return kol::runKolmurska(platform, random);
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
    std::error_code error;
    if (!line.dataFolder.empty() && !std::filesystem::is_directory(line.dataFolder, error))
        return usageError("kansiota " + line.dataFolder.string() + " ei ole");
    if (!kol::displayAvailable()) {
        tell("näyttöä ei löydy, joten pelin ikkunaa ei voi avata (onko DISPLAY asetettu?)");
        return 1;
    }
    try {
        return play(line);
    } catch (const kol::ProgramEnd& end) {
        return end.exitCode;
    } catch (const std::exception& e) {
        tell(e.what());
        return 1;
    }
}
