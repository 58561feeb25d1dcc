/*
 * Builds the up-arrow as a 32 x 32 one-bit SDL cursor from the character art, with its hot spot at
 * the arrow's tip, and keeps it beside SDL's system arrow. The shown cursor is switched only when
 * the wanted one differs from the current one.
 */
#include "platform/sdl/cursors.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kol {
namespace {

constexpr int kSide = 32;
constexpr int kHotX = 6;
constexpr int kHotY = 0;

// 'X' black, '.' white, anything else see-through.
constexpr std::array<std::string_view, 18> kUpArrow{
    "      .",
    "     .X.",
    "    .XXX.",
    "   .XXXXX.",
    "  .XXXXXXX.",
    " .XXXXXXXXX.",
    " ....XXX....",
    "    .XXX.",
    "    .XXX.",
    "    .XXX.",
    "    .XXX.",
    "    .XXX.",
    "    .XXX.",
    "    .XXX.",
    "    .XXX.",
    "    .XXX.",
    "    .XXX.",
    "    .....",
};

SDL_Cursor* makeUpArrow() {
    std::array<std::uint8_t, kSide * kSide / 8> data{};
    std::array<std::uint8_t, kSide * kSide / 8> mask{};
    for (std::size_t row = 0; row < kUpArrow.size(); ++row) {
        for (std::size_t col = 0; col < kUpArrow[row].size(); ++col) {
            const char c = kUpArrow[row][col];
            // SDL_CreateCursor takes one bit per pixel, most significant bit first, at kSide / 8 =
            // 4 bytes a row. Column 9 of row 2 is byte 9, bit 0x40. Cells past the art stay clear,
            // which is see-through.
            const std::size_t byte = row * (kSide / 8) + col / 8;
            const auto bit = std::uint8_t(0x80u >> (col % 8));
            // A mask bit makes the pixel shown; the data bit then picks black over white.
            if (c == 'X' || c == '.') mask[byte] |= bit;
            if (c == 'X') data[byte] |= bit;
        }
    }
    return SDL_CreateCursor(data.data(), mask.data(), kSide, kSide, kHotX, kHotY);
}

}  // namespace

Cursors::Cursors()
    : arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)), upArrow_(makeUpArrow()) {}

Cursors::~Cursors() {
    if (upArrow_) SDL_FreeCursor(upArrow_);
    if (arrow_) SDL_FreeCursor(arrow_);
}

void Cursors::show(Cursor shape) {
    // Falls back to the system arrow when the up-arrow could not be made. Nothing changes when no
    // cursor exists or the wanted one is already shown.
    SDL_Cursor* wanted = shape == Cursor::UpArrow && upArrow_ ? upArrow_ : arrow_;
    if (wanted == current_ || wanted == nullptr) return;
    SDL_SetCursor(wanted);
    current_ = wanted;
}

}  // namespace kol
