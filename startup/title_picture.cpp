/*
 * Decodes the BMP bytes linked into the program into target; an empty or undecodable picture
 * prints a line on stderr, with the decoder's reason if any, and returns false.
 */
#include "startup/title_picture.h"

#include <iostream>
#include <string>

#include "platform/screen/bmp_decoder.h"

namespace kol {

extern const unsigned char kTitlePictureBytes[];
extern const std::size_t kTitlePictureSize;

bool loadTitlePicture(Surface& target) {
    std::string reason;
    if (kTitlePictureSize > 0 && decodeBmp(kTitlePictureBytes, kTitlePictureSize, target, reason)) return true;
    std::cerr << "kolmurska: otsikkokuvaa ei voi näyttää" << (reason.empty() ? "" : ": " + reason) << "\n";
    return false;
}

}  // namespace kol
