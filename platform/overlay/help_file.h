#pragma once
// The help file "vempu.HLP": UTF-8 text in which a line starting with "# " is a heading.
// Read into display lines wrapped to a width in characters.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kol {

struct HelpLine {
    std::string text;
    bool isHeading = false;
    friend bool operator==(const HelpLine&, const HelpLine&) = default;
};

struct HelpText {
    std::vector<HelpLine> lines;
    std::string error;  // empty when the file was read; else a sentence for the player
    bool ok() const { return error.empty(); }
};

constexpr std::uintmax_t kMaxHelpFileBytes = 1u << 20;

// Wraps at spaces; a word longer than the width is cut. Empty lines stay.
std::vector<HelpLine> parseHelpText(std::string_view text, std::size_t widthChars);

HelpText readHelpFile(const std::filesystem::path& file, std::size_t widthChars);

}  // namespace kol
