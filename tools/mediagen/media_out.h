#pragma once
// Writing the generated media into the game folder.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/media_names.h"

namespace mediagen {

struct Out {
    std::filesystem::path root;  // the game folder
};

// Every file is written at the path the game names it by ("anim\\0.bmp" or "anim/0.bmp", both
// anim/0.bmp in the game folder). Folders are created; names are UTF-8 and keep their case.

// Writes an ARGB32/RGB24 Cairo surface as a 24-bit BMP.
void writeBmp24(const Out& out, const std::string& rel, cairo_surface_t* rgb);

// Writes a transparent sprite as its picture and mask pair. Pixels with alpha >= 128 are
// opaque (mask black, picture its own colour); the rest are transparent (mask white,
// picture black).
void writeSprite(const Out& out, const kol::media::Sprite& sprite, cairo_surface_t* argb);

// Writes only the mask of a transparent surface (for pictures that share one mask).
void writeMask(const Out& out, const std::string& relMask, cairo_surface_t* argb);

// Writes a picture of a transparent surface without its mask: black where transparent.
void writePicture(const Out& out, const std::string& relPicture, cairo_surface_t* argb);

void writeBytes(const Out& out, const std::string& rel, const std::vector<std::uint8_t>& bytes);
void writeText(const Out& out, const std::string& rel, const std::string& utf8);

// Encodes 24-bit BMP bytes from rows of 0xRRGGBB pixels, top row first.
std::vector<std::uint8_t> encodeBmp24(int width, int height, const std::vector<std::uint32_t>& rgb);

// Encodes an 8-bit paletted BMP: `indices` top row first, `palette` up to 256 0xRRGGBB entries.
std::vector<std::uint8_t> encodeBmp8(int width, int height, const std::vector<std::uint8_t>& indices,
                                     const std::vector<std::uint32_t>& palette);

}  // namespace mediagen
