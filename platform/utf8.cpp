/*
 * Decodes UTF-8 one code point at a time through decodeAt, which every public function builds on.
 * isValidUtf8 stops at the first bad sequence, bytesOfCodePoints and codePointCount step over a
 * bad byte as one unit, and foldCase copies bad bytes unchanged and re-encodes each decoded
 * character after lowerCase.
 */
#include "platform/utf8.h"

#include <optional>

namespace kol {

namespace {

struct Decoded {
    char32_t cp;
    std::size_t length;
};

// Decodes one code point at `pos`, or nothing when the bytes there are not well-formed.
std::optional<Decoded> decodeAt(std::string_view s, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t len = 0;
    char32_t cp = 0, min = 0;
    // The lead byte fixes the length: 110xxxxx gives 2 bytes, 1110xxxx gives 3 and 11110xxx gives
    // 4. A stray continuation byte or a longer form is rejected.
    if ((lead & 0xE0) == 0xC0) { len = 2; cp = lead & 0x1F; min = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { len = 3; cp = lead & 0x0F; min = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { len = 4; cp = lead & 0x07; min = 0x10000; }
    else return std::nullopt;
    // A sequence cut off at the end of the text is rejected before any byte past the end is read.
    if (pos + len > s.size()) return std::nullopt;
    for (std::size_t i = 1; i < len; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // For example, C3 A4 gives cp = 3, then (3 << 6) | 0x24 = 0xE4, which is at least min 0x80. By
    // contrast, C0 80 decodes to 0, which is below min, so that overlong form fails.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return Decoded{cp, len};
}

// This is only given code points from lowerCase of a decoded value, so cp is always in range.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

char32_t lowerCase(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    // Latin-1 capitals sit 32 below their small letters: Ä 0xC4 becomes 0xE4.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;  // Latin-1, not the multiplication sign
    if (cp == 0x178) return 0xFF;                                 // Ÿ
    // In the even ranges a capital is even and its small letter follows it (0x100 becomes 0x101).
    // In the odd ranges the capital is odd (0x139 becomes 0x13A).
    const bool evenPairs = (cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
    const bool oddPairs = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    if (evenPairs && cp % 2 == 0) return cp + 1;
    if (oddPairs && cp % 2 == 1) return cp + 1;
    return cp;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto d = decodeAt(text, pos);
        if (!d) return false;
        pos += d->length;
    }
    return true;
}

std::size_t bytesOfCodePoints(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
        const auto d = decodeAt(text, pos);
        // A malformed byte counts as one code point of one byte, so the position always moves on.
        pos += d ? d->length : 1;
    }
    return pos;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    // Each step moves forward by at least one byte, so the loop ends even on malformed text.
    for (std::size_t pos = 0; pos < text.size(); ++count) pos += bytesOfCodePoints(text.substr(pos), 1);
    return count;
}

std::string foldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto d = decodeAt(text, pos);
        if (!d) {
            // An undecodable byte is copied alone, and decoding starts again at the next byte.
            out += text[pos++];
            continue;
        }
        appendUtf8(out, lowerCase(d->cp));
        pos += d->length;
    }
    return out;
}

}  // namespace kol
