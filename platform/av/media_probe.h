#pragma once
// Quick looks into sound and clip files without playing them.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace kol {

// Length of a WAV track in milliseconds, or nothing when the file is not a readable WAV.
std::optional<std::int32_t> wavLengthMs(const std::filesystem::path& file);

// Length of a clip in milliseconds, or nothing when the file cannot be opened as a clip.
std::optional<std::int32_t> clipLengthMs(const std::filesystem::path& file);

}  // namespace kol
