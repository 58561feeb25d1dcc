#pragma once
// Small UTF-8 helpers for media names and the help text.
#include <cstddef>
#include <string>
#include <string_view>

namespace kol {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);

// Number of code points in well-formed UTF-8 text.
std::size_t codePointCount(std::string_view text);

// Byte length of the first `count` code points (or the whole text when shorter).
std::size_t bytesOfCodePoints(std::string_view text, std::size_t count);

// Lower-cases ASCII, Latin-1 and Latin Extended-A letters (Ä -> ä, Ö -> ö, Å -> å, ...).
// Bytes that are not valid UTF-8 pass through unchanged.
std::string foldCase(std::string_view text);

}  // namespace kol
