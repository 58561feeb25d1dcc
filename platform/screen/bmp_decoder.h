#pragma once
// BMP pictures into 32-bit XRGB surfaces, with SDL's decoder doing the pixel work.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/screen/surface.h"

namespace kol {

// Decodes a BMP held in memory. The header is checked against the data's size before
// anything is allocated. On failure `out` is left untouched and `reason` says why
// (Finnish, for the player's log).
bool decodeBmp(const unsigned char* data, std::size_t size, Surface& out, std::string& reason);

// Reads and decodes a BMP file; same contract as decodeBmp.
bool loadBmpFile(const std::filesystem::path& file, Surface& out, std::string& reason);

// Largest accepted width or height, and largest file read.
constexpr int kMaxBmpSide = 16384;
constexpr std::uintmax_t kMaxBmpFileBytes = 256u << 20;

}  // namespace kol
