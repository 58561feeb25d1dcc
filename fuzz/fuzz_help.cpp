// The help file from arbitrary bytes (the first byte picks the viewer's width): read from a
// real file, it is shown only when it is UTF-8 and not empty, and then as wrapped lines that keep every
// character but the blanks, in order, none longer than the width.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/overlay/help_file.h"
#include "platform/utf8.h"
#include "tests/support/temp_folder.h"

namespace kol::fuzz_help {

void check(bool holds, const std::string& what) {
    if (!holds) throw std::logic_error("help file: " + what);
}

std::string withoutBlanks(std::string_view text) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != ' '; });
    return out;
}

// What the reader must keep of the text: each line without its CR, its heading mark and blanks.
std::string shownCharacters(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string kept;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with("# ")) line.remove_prefix(2);
        kept += withoutBlanks(line);
    }
    return kept;
}

void checkLines(const std::vector<HelpLine>& lines, std::string_view text, std::size_t width) {
    std::string shown;
    for (const HelpLine& line : lines) {
        shown += withoutBlanks(line.text);
        check(!line.text.starts_with(' ') && !line.text.ends_with(' '), "a line with blanks at an end");
        check(line.text.find("  ") == std::string::npos, "a line with two blanks in a row");
        if (!isValidUtf8(text)) continue;
        check(isValidUtf8(line.text), "a word cut inside a character");
        check(codePointCount(line.text) <= std::max<std::size_t>(width, 1), "a line wider than the viewer");
    }
    check(shown == shownCharacters(text), "characters lost or moved in wrapping");
}

int readOnce(const std::uint8_t* data, std::size_t size) {
    static test::TempFolder folder;
    if (size == 0) return 0;
    const std::size_t width = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    checkLines(parseHelpText(text, width), text, width);

    const HelpText help = readHelpFile(folder.write("vempu.HLP", text), width);
    check(help.ok() == (!text.empty() && isValidUtf8(text)), "a file shown or refused against its contents");
    check(help.ok() ? help.lines == parseHelpText(text, width) : help.lines.empty(), "the file read otherwise");
    return 0;
}

}  // namespace kol::fuzz_help

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return kol::fuzz_help::readOnce(data, size);
}
