/*
 * Reads and writes the settings' INI text through one table, kKeys, which gives each setting's
 * section, key and the functions that parse and print its value. Each line is classified, and a
 * SectionTracker follows the headers, so that parseSettings and withSetting agree on which known
 * section a line lies in. Parsing lays good lines over default ShellSettings and lists the rest by
 * number; writing edits the text one changed key at a time, leaving every other line as it was.
 */
#include "startup/settings_text.h"

#include <array>
#include <charconv>
#include <utility>

namespace kol {
namespace {

// Put at the top only when the text starts out empty, in withChangedSettings and formatSettings.
constexpr std::string_view kHeader = "# Kolmurskan asetukset; peli muuttaa tästä vain rivit, jotka pelaaja muuttaa.\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // A line of blanks only gives an empty view, which classify treats as a blank line.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<bool> yesNo(std::string_view text) {
    // Matching is case-sensitive, so "Yes" is a bad value.
    if (text == "yes" || text == "true" || text == "1") return true;
    if (text == "no" || text == "false" || text == "0") return false;
    return std::nullopt;
}

std::string yesNoName(bool value) { return value ? "yes" : "no"; }

template <typename T>
bool assign(T& field, std::optional<T> parsed) {
    if (parsed) field = *parsed;
    return parsed.has_value();
}

// One setting: where it stands in the file, how its value is read and written.
struct Key {
    std::string_view section;
    std::string_view name;
    bool (*set)(ShellSettings&, std::string_view);
    std::string (*get)(const ShellSettings&);
};

// This order is the order in which keys are written, so a new file gets its sections as window,
// sound, game.
constexpr std::array<Key, 8> kKeys = {{
    {"window", "fullscreen", [](ShellSettings& s, std::string_view v) { return assign(s.fullscreen, yesNo(v)); },
     [](const ShellSettings& s) { return yesNoName(s.fullscreen); }},
    {"window", "scale", [](ShellSettings& s, std::string_view v) { return assign(s.scale, scaleModeNamed(v)); },
     [](const ShellSettings& s) { return std::string(nameOf(s.scale)); }},
    {"window", "filter", [](ShellSettings& s, std::string_view v) { return assign(s.filter, scaleFilterNamed(v)); },
     [](const ShellSettings& s) { return std::string(nameOf(s.filter)); }},
    {"window", "renderer", [](ShellSettings& s, std::string_view v) { return assign(s.renderer, rendererNamed(v)); },
     [](const ShellSettings& s) { return std::string(nameOf(s.renderer)); }},
    {"sound", "muted", [](ShellSettings& s, std::string_view v) { return assign(s.muted, yesNo(v)); },
     [](const ShellSettings& s) { return yesNoName(s.muted); }},
    {"sound", "volume", [](ShellSettings& s, std::string_view v) { return assign(s.volume, volumeFrom(v)); },
     [](const ShellSettings& s) { return std::to_string(s.volume); }},
    {"sound", "pause_when_inactive",
     [](ShellSettings& s, std::string_view v) { return assign(s.pauseWhenInactive, yesNo(v)); },
     [](const ShellSettings& s) { return yesNoName(s.pauseWhenInactive); }},
    {"game", "subtitles", [](ShellSettings& s, std::string_view v) { return assign(s.subtitles, subtitlesNamed(v)); },
     [](const ShellSettings& s) { return std::string(nameOf(s.subtitles)); }},
}};

// A section is known when any key belongs to it; there is no separate list of sections.
bool knownSection(std::string_view name) {
    for (const Key& key : kKeys) {
        if (key.section == name) return true;
    }
    return false;
}

const Key* keyNamed(std::string_view section, std::string_view name) {
    for (const Key& key : kKeys) {
        if (key.section == section && key.name == name) return &key;
    }
    return nullptr;
}

// What one line of the file is, its blanks and line end taken off.
struct Line {
    // Nothing covers blank lines and # or ; comments; BrokenSection is a line that starts with [
    // but does not end with ].
    enum class Kind { Nothing, Section, BrokenSection, Setting, Other } kind;
    std::string_view name;   // the section's or the key's
    std::string_view value;  // the setting's
};

Line classify(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A UTF-8 byte order mark is dropped from any line, not only the first, before trimming.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::string_view line = trimmed(text);
    if (line.empty() || line.front() == '#' || line.front() == ';') return {Line::Kind::Nothing, {}, {}};
    if (line.front() == '[') {
        if (line.back() != ']') return {Line::Kind::BrokenSection, {}, {}};
        // Blanks inside the brackets are ignored: "[ sound ]" names sound.
        return {Line::Kind::Section, trimmed(line.substr(1, line.size() - 2)), {}};
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return {Line::Kind::Other, {}, {}};
    // Only the first = splits, so in "a = b = c" the key is "a" and the value "b = c".
    return {Line::Kind::Setting, trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))};
}

// The lines of a text, each with its line end.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // A last line without a newline is still a line: "a\nb" gives two lines, "a\n" one.
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

// Follows the section headers as the lines go by; nothing while the section is not one of ours.
class SectionTracker {
public:
    // The section a line lies in, after the line itself is taken into account.
    std::optional<std::string_view> after(const Line& line) {
        // An unknown or broken header switches to kUnknown until the next known header, so the
        // lines under it belong to no section of ours.
        if (line.kind == Line::Kind::Section) section_ = knownSection(line.name) ? line.name : kUnknown;
        if (line.kind == Line::Kind::BrokenSection) section_ = kUnknown;
        if (section_ == kUnknown) return std::nullopt;
        return section_;
    }

private:
    // Lines are split at newlines, so no header name can hold one and kUnknown never matches a
    // real section.
    static constexpr std::string_view kUnknown = "\n";
    std::string_view section_;  // "" before the first header
};

// The problem with one line, or empty; sets the value of a good one.
std::string lineProblem(const Line& line, std::optional<std::string_view> section, ShellSettings& settings) {
    switch (line.kind) {
        case Line::Kind::Nothing: return {};
        case Line::Kind::BrokenSection: return "puuttuva ]";
        case Line::Kind::Section:
            // For a header line, section is nothing exactly when its name is not a known section.
            return section ? std::string() : "tuntematon osio [" + std::string(line.name) + "]";
        case Line::Kind::Other: return "rivillä ei ole muotoa avain = arvo";
        case Line::Kind::Setting: break;
    }
    if (!section) return {};  // under an unknown section: that section was named already
    if (section->empty()) return "asetus ennen osiota";
    const Key* key = keyNamed(*section, line.name);
    // An unknown key and a bad value get the same message; since a bad value leaves the field
    // alone, an earlier good line for the key still counts.
    if (key && key->set(settings, line.value)) return {};
    return "asetus " + std::string(line.name) + " = " + std::string(line.value) + " ei kelpaa osiossa [" +
           std::string(*section) + "]";
}

std::string_view lineEndOf(std::string_view text) {
    const auto end = text.find('\n');
    // Only the first line decides: "\r\n" when it ends so, else "\n", also for text with no
    // newline at all.
    return end != std::string_view::npos && end > 0 && text[end - 1] == '\r' ? "\r\n" : "\n";
}

// The text with one setting written: its last line in its section replaced, else added after
// the section's last setting, else the section added at the end.
std::string withSetting(std::string_view text, const Key& key, const std::string& value) {
    const std::string_view newline = lineEndOf(text);
    const std::vector<std::string_view> lines = linesOf(text);
    // keyLine is the key's last line in the section and sectionEnd the section's last line that is
    // neither blank nor comment; a section named twice counts as one, so both may lie under the
    // later header.
    std::optional<std::size_t> keyLine, sectionEnd;
    SectionTracker tracker;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line line = classify(lines[i]);
        // Comparing the optional with key.section skips lines outside this key's section, those
        // under unknown headers included.
        if (tracker.after(line) != key.section) continue;
        if (line.kind != Line::Kind::Nothing) sectionEnd = i;
        if (line.kind == Line::Kind::Setting && line.name == key.name) keyLine = i;
    }
    const std::string written = std::string(key.name) + " = " + value;
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == keyLine) {
            // The replaced line keeps its own "\r\n" or "\n"; a last line that had none gains
            // "\n".
            out += written + std::string(lineEndOf(lines[i]));
            continue;
        }
        out += lines[i];
        if (i == sectionEnd && !keyLine) {
            // The section's last line may be the file's last and lack a newline, so one is added
            // first.
            if (!out.ends_with('\n')) out += newline;
            out += written + std::string(newline);
        }
    }
    if (!sectionEnd) {
        if (!out.empty() && !out.ends_with('\n')) out += newline;
        // Example: empty text with window scale "fit" gives "[window]\nscale = fit\n".
        out += "[" + std::string(key.section) + "]" + std::string(newline) + written + std::string(newline);
    }
    return out;
}

// Each choice's value and its name in the file and on the command line, the default first.
constexpr std::array kScaleNames{std::pair{ScaleMode::Fit, "fit"}, std::pair{ScaleMode::Integer, "integer"},
                                 std::pair{ScaleMode::Stretch, "stretch"}};
constexpr std::array kFilterNames{std::pair{ScaleFilter::Nearest, "nearest"}, std::pair{ScaleFilter::Linear, "linear"}};
constexpr std::array kSubtitleNames{std::pair{Subtitles::Speaker, "speaker"}, std::pair{Subtitles::Bar, "bar"}};
constexpr std::array kRendererNames{std::pair{RendererChoice::Auto, "auto"}, std::pair{RendererChoice::Gpu, "gpu"},
                                    std::pair{RendererChoice::Software, "software"}};

template <typename Table>
auto valueNamed(const Table& table, std::string_view name) -> std::optional<typename Table::value_type::first_type> {
    // Names match exactly, case included.
    for (const auto& [value, spelt] : table)
        if (name == spelt) return value;
    return std::nullopt;
}

template <typename Table, typename Value>
const char* nameIn(const Table& table, Value value) {
    for (const auto& [known, spelt] : table)
        if (known == value) return spelt;
    // A value missing from its table is printed as the table's first name, its default.
    return table.front().second;
}

}  // namespace

std::optional<ScaleMode> scaleModeNamed(std::string_view name) { return valueNamed(kScaleNames, name); }
std::optional<ScaleFilter> scaleFilterNamed(std::string_view name) { return valueNamed(kFilterNames, name); }
std::optional<RendererChoice> rendererNamed(std::string_view name) { return valueNamed(kRendererNames, name); }
std::optional<Subtitles> subtitlesNamed(std::string_view name) { return valueNamed(kSubtitleNames, name); }

std::optional<int> volumeFrom(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "50%", "+5", "5.0" and numbers too large for int all give
    // nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < 0 || value > 100) return std::nullopt;
    return value;
}

const char* nameOf(ScaleMode mode) { return nameIn(kScaleNames, mode); }
const char* nameOf(ScaleFilter filter) { return nameIn(kFilterNames, filter); }
const char* nameOf(RendererChoice renderer) { return nameIn(kRendererNames, renderer); }
const char* nameOf(Subtitles subtitles) { return nameIn(kSubtitleNames, subtitles); }

ParsedSettings parseSettings(std::string_view text) {
    ParsedSettings parsed;
    SectionTracker tracker;
    int lineNumber = 0;
    for (std::string_view raw : linesOf(text)) {
        ++lineNumber;
        const Line line = classify(raw);
        // tracker.after sees every line before lineProblem, so the section handed on is the one
        // the line sets or lies in.
        const std::string problem = lineProblem(line, tracker.after(line), parsed.settings);
        // Numbers count from 1 and include blank and comment lines.
        if (!problem.empty()) parsed.problems.push_back("rivi " + std::to_string(lineNumber) + ": " + problem);
    }
    return parsed;
}

std::string withChangedSettings(std::string_view text, const ShellSettings& from, const ShellSettings& to) {
    std::string out(text);
    for (const Key& key : kKeys) {
        const std::string value = key.get(to);
        // Settings are compared by their printed value, so two values that print alike count as
        // unchanged.
        if (value == key.get(from)) continue;
        // Only when a key changes, so an empty text with nothing changed stays empty.
        if (out.empty()) out = kHeader;  // a new file says what it is
        out = withSetting(out, key, value);
    }
    return out;
}

std::string formatSettings(const ShellSettings& settings) {
    std::string out(kHeader);
    // Each key is written into the growing text, so every section appears once, in kKeys order.
    for (const Key& key : kKeys) out = withSetting(out, key, key.get(settings));
    return out;
}

}  // namespace kol
