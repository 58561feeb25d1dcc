/*
 * Turns the program's arguments into a CommandLine. Each argument is split at '=', sorted as a
 * flag or as an option that takes a value, and stored in an optional field, so that over replaces
 * only the settings given on this command line. The first problem found ends parsing with an empty
 * CommandLine and a Finnish message, while --help or --version ends it early with that action.
 * helpText and versionText give the texts for those actions.
 */
#include "startup/command_line.h"

#include <string_view>

#include "startup/settings_text.h"

namespace kol {
namespace {

constexpr const char* kVersion = "0.9.2 beta";

// An option split at its '=': "--scale=fit" is ("--scale", "fit").
struct Option {
    std::string_view name;
    std::optional<std::string_view> value;
};

// Only the first '=' splits: "--data=a=b" gives the value "a=b". "--scale=" gives a value that is
// present but empty.
Option split(std::string_view argument) {
    const auto equals = argument.find('=');
    if (equals == std::string_view::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Reads one option into the line; returns the problem, or empty.
std::string readFlag(const Option& option, CommandLine& line) {
    // A flag given any value, even an empty one as in "--mute=", is an error.
    if (option.value) return "valinta " + std::string(option.name) + " ei ota arvoa";
    if (option.name == "--fullscreen") line.fullscreen = true;
    else if (option.name == "--window") line.fullscreen = false;
    else if (option.name == "--mute") line.muted = true;
    else if (option.name == "--help") line.action = CommandLine::Action::ShowHelp;
    else if (option.name == "--version") line.action = CommandLine::Action::ShowVersion;
    return {};
}

std::string readValued(const Option& option, CommandLine& line) {
    const std::string name(option.name);
    // The message suggests an example value for each option; --data gets the placeholder KANSIO.
    if (!option.value) return "valinta " + name + " tarvitsee arvon, esimerkiksi " + name + "=" +
                              (name == "--scale" ? "fit" : name == "--filter" ? "nearest" : name == "--renderer" ? "auto" : name == "--volume" ? "70" : name == "--subtitles" ? "speaker" : "KANSIO");
    const std::string_view value = *option.value;
    auto bad = [&](const char* allowed) { return "valinnan " + name + " arvo " + inQuotes(value) + " ei kelpaa (" + allowed + ")"; };
    if (name == "--scale") {
        // The named lookups give an empty optional for an unknown word, and the error then
        // returned discards the whole line anyway.
        line.scale = scaleModeNamed(value);
        if (!line.scale) return bad("fit, integer tai stretch");
    } else if (name == "--filter") {
        line.filter = scaleFilterNamed(value);
        if (!line.filter) return bad("nearest tai linear");
    } else if (name == "--renderer") {
        line.renderer = rendererNamed(value);
        if (!line.renderer) return bad("auto, gpu tai software");
    } else if (name == "--subtitles") {
        line.subtitles = subtitlesNamed(value);
        if (!line.subtitles) return bad("speaker tai bar");
    } else if (name == "--volume") {
        line.volume = volumeFrom(value);
        if (!line.volume) return bad("kokonaisluku 0–100");
    } else if (name == "--data") {
        // An empty --data= is refused here; the other options leave empty values to their lookups.
        if (value.empty()) return bad("kansion nimi");
        line.dataFolder = std::filesystem::path(std::string(value));
    }
    return {};
}

bool isFlag(std::string_view name) {
    return name == "--fullscreen" || name == "--window" || name == "--mute" || name == "--help" || name == "--version";
}

bool isValued(std::string_view name) {
    return name == "--scale" || name == "--filter" || name == "--renderer" || name == "--volume" ||
           name == "--subtitles" || name == "--data";
}

}  // namespace

// Only fields that were set replace the settings: with only --mute, muted becomes true and
// everything else stays. dataFolder is not part of ShellSettings, so it is not applied here.
ShellSettings CommandLine::over(ShellSettings settings) const {
    if (fullscreen) settings.fullscreen = *fullscreen;
    if (scale) settings.scale = *scale;
    if (filter) settings.filter = *filter;
    if (renderer) settings.renderer = *renderer;
    if (muted) settings.muted = *muted;
    if (volume) settings.volume = *volume;
    if (subtitles) settings.subtitles = *subtitles;
    return settings;
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    for (const std::string& argument : arguments) {
        const Option option = split(argument);
        std::string problem;
        // Known names are checked before the '-' test, so a bare "--scale" reaches readValued and
        // gets the "needs a value" message instead of "unknown option".
        if (isFlag(option.name)) problem = readFlag(option, parsed.line);
        else if (isValued(option.name)) problem = readValued(option, parsed.line);
        else if (argument.starts_with("-")) problem = "tuntematon valinta " + inQuotes(argument);
        else problem = "ylimääräinen argumentti " + inQuotes(argument);
        // On an error the options already read are dropped along with the rest, and an empty
        // CommandLine is returned.
        if (!problem.empty()) return {CommandLine{}, problem};
        // After --help or --version the remaining arguments are not read: "--help --bogus" gives
        // ShowHelp and no error.
        if (parsed.line.action != CommandLine::Action::Play) break;
    }
    return parsed;
}

std::string helpText() {
    return "Käyttö: kolmurska [VALINNAT]\n"
           "Kolmurska, hiirellä pelattava seikkailupeli.\n"
           "\n"
           "  --fullscreen            koko näytön tila\n"
           "  --window                ikkunassa\n"
           "  --scale=fit|integer|stretch\n"
           "                          kuvan sovitus: fit = mahtuu kokonaan mittasuhteet\n"
           "                          säilyttäen, integer = vain kokonaiset suurennokset,\n"
           "                          stretch = täyttää koko ikkunan\n"
           "  --filter=nearest|linear suurennetun kuvan pikselit terävinä tai pehmennettyinä\n"
           "  --renderer=auto|gpu|software\n"
           "                          kuvan piirtäjä: auto = näytönohjain, jos koneessa on\n"
           "                          sellainen, muuten ikkunan omat pikselit; gpu =\n"
           "                          näytönohjaimen kautta aina; software = aina ilman\n"
           "                          näytönohjainta\n"
           "  --mute                  äänet pois\n"
           "  --volume=0..100         äänenvoimakkuus prosentteina\n"
           "  --subtitles=speaker|bar repliikit: speaker = myös puhujan pään yläpuolella,\n"
           "                          bar = vain alapalkin tekstirivillä\n"
           "  --data=KANSIO           pelin kuvat, musiikit ja ohje tästä kansiosta\n"
           "  --help                  tämä ohje\n"
           "  --version               pelin versio\n"
           "\n"
           "Pelin aikana: M äänet pois ja päälle, + ja - äänenvoimakkuus, F11 tai Alt+Enter\n"
           "koko näyttö, F12 kuvakaappaus, F2 tallenna, F3 lataa, Esc lopeta.\n"
           "Välilyönti pohjassa näyttää paikan kaikki kohteet ja uloskäynnit.\n"
           "Näppäimillä tehdyt valinnat tallentuvat tiedostoon\n"
           "$XDG_CONFIG_HOME/kolmurska/settings.ini (oletus ~/.config); komentorivin\n"
           "valinnat ovat voimassa vain tämän kerran.\n";
}

std::string versionText() { return std::string("Kolmurska ") + kVersion + "\n"; }

}  // namespace kol
