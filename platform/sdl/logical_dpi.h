#pragma once
// The desktop's logical DPI, which the game's screen test measures in twips.
#include <optional>
#include <string_view>

namespace kol {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultDpi = 96.0;

// The Xft.dpi value from an X resource string ("Xft.dpi:\t120\n..."), if present and sane.
std::optional<double> parseXftDpi(std::string_view resources);

// A DPI given as text (the KOLMURSKA_DPI override), if it is a sane positive number.
std::optional<double> parseDpi(std::string_view text);

// KOLMURSKA_DPI if set, else the X server's Xft.dpi, else 96.
double logicalDpi();

inline double twipsPerPixel(double dpi) { return kTwipsPerInch / dpi; }

}  // namespace kol
