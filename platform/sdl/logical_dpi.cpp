/*
 * Works out the desktop's logical DPI from the KOLMURSKA_DPI variable, then the X server's Xft.dpi
 * resource, then the 96 default, with every candidate going through the same whole-text,
 * range-checked number parse.
 */
#include "platform/sdl/logical_dpi.h"

#include <X11/Xlib.h>

#include <charconv>
#include <cstdlib>
#include <string>

namespace kol {
namespace {

constexpr double kMinDpi = 24.0;
constexpr double kMaxDpi = 1200.0;

// Strips spaces and tabs at both ends and a trailing \r as well, so CRLF lines still parse;
// all-blank text gives an empty view.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Opens the default display only for this one read; with no display or no resource string the
// caller falls back to the default.
std::optional<double> xServerDpi() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    std::optional<double> dpi;
    if (const char* resources = XResourceManagerString(display)) dpi = parseXftDpi(resources);
    XCloseDisplay(display);
    return dpi;
}

}  // namespace

std::optional<double> parseDpi(std::string_view text) {
    text = trim(text);
    double value = 0;
    // The number must use up the whole trimmed text, so "120dpi" is rejected.
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // The negated test also rejects a NaN parsed from "nan", which fails both comparisons.
    if (!(value >= kMinDpi && value <= kMaxDpi)) return std::nullopt;
    return value;
}

std::optional<double> parseXftDpi(std::string_view resources) {
    constexpr std::string_view kKey = "Xft.dpi:";
    while (!resources.empty()) {
        const auto eol = resources.find('\n');
        const std::string_view line = trim(resources.substr(0, eol));
        // Only the first Xft.dpi line counts: "Xft.dpi:\t120" leaves "\t120", which trims to 120.
        if (line.starts_with(kKey)) return parseDpi(line.substr(kKey.size()));
        if (eol == std::string_view::npos) break;
        resources.remove_prefix(eol + 1);
    }
    return std::nullopt;
}

double logicalDpi() {
    // An override that fails to parse falls through to the X server rather than stopping.
    if (const char* forced = std::getenv("KOLMURSKA_DPI"))
        if (auto dpi = parseDpi(forced)) return *dpi;
    return xServerDpi().value_or(kDefaultDpi);
}

}  // namespace kol
