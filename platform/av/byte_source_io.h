#pragma once
// Byte sources over files, and SDL's reading interface over a byte source, so that SDL's
// decoders can read a file as we present it (with its sizes mended) straight from disk.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/av/wav_header.h"

struct SDL_RWops;

namespace kol {

// The file, read on demand; it stays open as long as a copy of the source lives. Nothing,
// with `error` set, when it cannot be opened or is larger than `maxBytes`.
std::optional<ByteSource> openFileSource(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& error);

// A read-only stream over `source` for SDL (freed by SDL_RWclose, as every SDL_RWops is).
SDL_RWops* rwFromSource(ByteSource source);

}  // namespace kol
