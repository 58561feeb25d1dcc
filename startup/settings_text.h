#pragma once
// The settings file's text, a small INI file:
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
//   [game]
//   subtitles = speaker      speaker | bar
//
// The player may edit it: the game reads what it can and, when it stores a change, rewrites
// only that setting's line, so comments, unknown and broken lines stay as they were.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/shell_settings.h"

namespace kol {

// The values as the file and the command line spell them.
std::optional<ScaleMode> scaleModeNamed(std::string_view name);
std::optional<ScaleFilter> scaleFilterNamed(std::string_view name);
std::optional<RendererChoice> rendererNamed(std::string_view name);
std::optional<Subtitles> subtitlesNamed(std::string_view name);
// A whole number from 0 to 100, nothing else.
std::optional<int> volumeFrom(std::string_view text);
const char* nameOf(ScaleMode mode);
const char* nameOf(ScaleFilter filter);
const char* nameOf(RendererChoice renderer);
const char* nameOf(Subtitles subtitles);

struct ParsedSettings {
    ShellSettings settings;             // the defaults with the file's good lines over them
    std::vector<std::string> problems;  // each line that was passed over, with its number
};
// Blank lines and lines starting with # or ; are skipped; every other line is a [section] or
// a key = value of a known section; a later line wins. A line that is none of these, an
// unknown section or key, or a bad value is passed over (and named in `problems`); the lines
// under an unknown section are passed over without a word.
ParsedSettings parseSettings(std::string_view text);

// `text` with every setting whose value differs between `from` and `to` written as in `to`:
// the key's last line in its section is replaced, or a line is added to the section (the
// section added at the end when it has none). Every other line stays as it was; the same text
// when nothing differs.
std::string withChangedSettings(std::string_view text, const ShellSettings& from, const ShellSettings& to);
// A whole new file.
std::string formatSettings(const ShellSettings& settings);

}  // namespace kol
