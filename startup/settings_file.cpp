#include "startup/settings_file.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace kol {
namespace {

constexpr std::string_view kWindowSection = "window";
constexpr std::string_view kSoundSection = "sound";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<bool> yesNo(std::string_view text) {
    if (text == "yes" || text == "true" || text == "1") return true;
    if (text == "no" || text == "false" || text == "0") return false;
    return std::nullopt;
}

const char* yesNoName(bool value) { return value ? "yes" : "no"; }

// Sets one key of a section; false when the section has no such key or the value is bad.
bool setValue(ShellSettings& s, std::string_view section, std::string_view key, std::string_view value) {
    auto assign = [](auto& field, auto parsed) {
        if (!parsed) return false;
        field = *parsed;
        return true;
    };
    if (section == kWindowSection) {
        if (key == "fullscreen") return assign(s.fullscreen, yesNo(value));
        if (key == "scale") return assign(s.scale, scaleModeNamed(value));
        if (key == "filter") return assign(s.filter, scaleFilterNamed(value));
        if (key == "renderer") return assign(s.renderer, rendererNamed(value));
    } else if (section == kSoundSection) {
        if (key == "muted") return assign(s.muted, yesNo(value));
        if (key == "volume") return assign(s.volume, volumeFrom(value));
        if (key == "pause_when_inactive") return assign(s.pauseWhenInactive, yesNo(value));
    }
    return false;
}

// The problem with one line, or empty; `section` follows the section headers.
std::string lineProblem(std::string_view line, std::string& section, ShellSettings& settings) {
    if (line.empty() || line.front() == '#' || line.front() == ';') return {};
    if (line.front() == '[') {
        if (line.back() != ']') return "puuttuva ]";
        section = std::string(trimmed(line.substr(1, line.size() - 2)));
        if (section != kWindowSection && section != kSoundSection) return "tuntematon osio [" + section + "]";
        return {};
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return "rivillä ei ole muotoa avain = arvo";
    if (section.empty()) return "asetus ennen osiota";
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    if (!setValue(settings, section, key, value))
        return "asetus " + std::string(key) + " = " + std::string(value) + " ei kelpaa osiossa [" + section + "]";
    return {};
}

}  // namespace

std::optional<ScaleMode> scaleModeNamed(std::string_view name) {
    if (name == "fit") return ScaleMode::Fit;
    if (name == "integer") return ScaleMode::Integer;
    if (name == "stretch") return ScaleMode::Stretch;
    return std::nullopt;
}

std::optional<ScaleFilter> scaleFilterNamed(std::string_view name) {
    if (name == "nearest") return ScaleFilter::Nearest;
    if (name == "linear") return ScaleFilter::Linear;
    return std::nullopt;
}

std::optional<RendererChoice> rendererNamed(std::string_view name) {
    if (name == "auto") return RendererChoice::Auto;
    if (name == "gpu") return RendererChoice::Gpu;
    if (name == "software") return RendererChoice::Software;
    return std::nullopt;
}

std::optional<int> volumeFrom(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < 0 || value > 100) return std::nullopt;
    return value;
}

const char* nameOf(ScaleMode mode) {
    switch (mode) {
        case ScaleMode::Fit: return "fit";
        case ScaleMode::Integer: return "integer";
        case ScaleMode::Stretch: return "stretch";
    }
    return "fit";
}

const char* nameOf(ScaleFilter filter) { return filter == ScaleFilter::Linear ? "linear" : "nearest"; }

const char* nameOf(RendererChoice renderer) {
    switch (renderer) {
        case RendererChoice::Auto: return "auto";
        case RendererChoice::Gpu: return "gpu";
        case RendererChoice::Software: return "software";
    }
    return "auto";
}

std::filesystem::path settingsFileFor(const UserEnvironment& env) {
    const std::filesystem::path folder = userConfigFolder(env);
    return folder.empty() ? folder : folder / "settings.ini";
}

ParsedSettings parseSettings(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    ParsedSettings parsed;
    std::string section;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        const std::string problem = lineProblem(line, section, parsed.settings);
        if (!problem.empty()) return {ShellSettings{}, "rivi " + std::to_string(lineNumber) + ": " + problem};
    }
    return parsed;
}

std::string formatSettings(const ShellSettings& s) {
    return std::string("# Kolmurskan asetukset; peli kirjoittaa tämän tiedoston itse.\n") +
           "[window]\n" +
           "fullscreen = " + yesNoName(s.fullscreen) + "\n" +
           "scale = " + nameOf(s.scale) + "\n" +
           "filter = " + nameOf(s.filter) + "\n" +
           "renderer = " + nameOf(s.renderer) + "\n" +
           "[sound]\n" +
           "muted = " + yesNoName(s.muted) + "\n" +
           "volume = " + std::to_string(s.volume) + "\n" +
           "pause_when_inactive = " + yesNoName(s.pauseWhenInactive) + "\n";
}

ShellSettings keptChoices(ShellSettings stored, const ShellSettings& before, const ShellSettings& after) {
    auto keep = [](auto& storedField, const auto& beforeField, const auto& afterField) {
        if (afterField != beforeField) storedField = afterField;
    };
    keep(stored.fullscreen, before.fullscreen, after.fullscreen);
    keep(stored.scale, before.scale, after.scale);
    keep(stored.filter, before.filter, after.filter);
    keep(stored.renderer, before.renderer, after.renderer);
    keep(stored.muted, before.muted, after.muted);
    keep(stored.volume, before.volume, after.volume);
    keep(stored.pauseWhenInactive, before.pauseWhenInactive, after.pauseWhenInactive);
    return stored;
}

SettingsFile::SettingsFile(std::filesystem::path file, Report report, const FileOps& ops)
    : file_(std::move(file)), report_(std::move(report)), ops_(ops) {}

ShellSettings SettingsFile::load() {
    std::error_code error;
    if (file_.empty() || !std::filesystem::exists(file_, error)) return {};
    const std::optional<std::string> text = readSmallFile(file_);
    if (!text) {
        report_("asetustiedostoa " + file_.string() + " ei voi lukea; käytetään oletusasetuksia.");
        return {};
    }
    const ParsedSettings parsed = parseSettings(*text);
    if (!parsed.error.empty()) {
        report_("asetustiedosto " + file_.string() + " on rikki (" + parsed.error + "); käytetään oletusasetuksia.");
        return {};
    }
    return parsed.settings;
}

bool SettingsFile::save(const ShellSettings& settings) {
    if (file_.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    errno = 0;
    const bool written = !error && writeFileAtomically(file_, formatSettings(settings), ops_);
    if (!written && !writeFailureReported_) {
        const std::string reason = error ? error.message() : errno ? std::strerror(errno) : "";
        report_("asetuksia ei voitu tallentaa tiedostoon " + file_.string() + (reason.empty() ? "" : " (" + reason + ")") +
                ".");
        writeFailureReported_ = true;
    }
    return written;
}

}  // namespace kol
