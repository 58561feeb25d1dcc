# Writes a C++ source that holds the bytes of INPUT as `kTitlePictureBytes` (empty when the
# file does not exist, so the launcher then shows its plain background).
if(EXISTS "${INPUT}")
  file(READ "${INPUT}" hex HEX)
else()
  set(hex "")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Made at build time from the generated title picture.\n#include <cstddef>\nnamespace kol {\nextern const unsigned char kTitlePictureBytes[] = {\n${bytes}0};\nextern const std::size_t kTitlePictureSize = sizeof(kTitlePictureBytes) - 1;\n}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
