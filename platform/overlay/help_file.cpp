/*
 * Turns the help file's bytes into wrapped display lines. readHelpFile checks the file's kind,
 * size, readability and encoding in turn, stopping at the first problem with a Finnish sentence
 * naming the file. Only after all checks pass does parseHelpText split the text into lines, mark
 * headings and hand each line to wrapLine, which fills display lines word by word, counting code
 * points.
 */
#include "platform/overlay/help_file.h"

#include <fstream>
#include <sstream>

#include "platform/utf8.h"

namespace kol {

namespace {

void wrapLine(std::string_view line, bool heading, std::size_t width, std::vector<HelpLine>& out) {
    // With a width of zero no character could fit; a width of one keeps the cutting loop moving.
    if (width == 0) width = 1;
    const std::size_t linesBefore = out.size();
    std::string current;
    std::size_t currentChars = 0;
    const auto flush = [&] {
        out.push_back({current, heading});
        current.clear();
        currentChars = 0;
    };
    std::size_t pos = 0;
    while (pos < line.size()) {
        // Runs of spaces are skipped, so words are joined by exactly one space.
        if (line[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = line.find(' ', pos);
        if (end == std::string_view::npos) end = line.size();
        std::string_view word = line.substr(pos, end - pos);
        pos = end;
        while (!word.empty()) {
            const std::size_t chars = codePointCount(word);
            const std::size_t gap = currentChars ? 1 : 0;
            if (currentChars + gap + chars <= width) {
                if (gap) current += ' ';
                current += word;
                currentChars += gap + chars;
                break;
            }
            // A word that does not fit after other words ends the line, and the same word is tried
            // again on an empty one.
            if (currentChars) {
                flush();
                continue;
            }
            // Only a word longer than the whole width gets here; its first `width` code points
            // fill a line of their own. Width 5 and "abcdefgh ij" give "abcde", "fgh" and "ij".
            const std::size_t cut = bytesOfCodePoints(word, width);
            current = std::string(word.substr(0, cut));
            currentChars = width;
            word.remove_prefix(cut);
            flush();
        }
    }
    // An empty or all-space source line still gives one empty line.
    if (currentChars || out.size() == linesBefore) flush();
}

std::string describe(const std::filesystem::path& file, const std::string& what) {
    // Names the file by its file name alone, without its directories.
    return "Ohjetiedostoa " + file.filename().string() + " " + what + ".";
}

}  // namespace

std::vector<HelpLine> parseHelpText(std::string_view text, std::size_t widthChars) {
    // Drops a UTF-8 byte order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<HelpLine> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A final '\n' leaves text empty, so it adds no blank line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Lets files with CR LF endings read like LF ones.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Only "# " with its space marks a heading, and the marker is dropped. Each wrapped piece
        // of a heading is a heading line.
        const bool heading = line.starts_with("# ");
        if (heading) line.remove_prefix(2);
        wrapLine(line, heading, widthChars, lines);
    }
    return lines;
}

HelpText readHelpFile(const std::filesystem::path& file, std::size_t widthChars) {
    HelpText result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        result.error = describe(file, "ei löydy");
        return result;
    }
    // A failure here lands in ec. It is reported as unreadable below, after the empty check, which
    // needs a good size.
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size == 0) {
        result.error = describe(file, "on tyhjä");
        return result;
    }
    // kMaxHelpFileBytes is 1 MiB.
    if (ec || size > kMaxHelpFileBytes) {
        result.error = describe(file, ec ? "ei voi lukea" : "ei voi näyttää, koska se on liian suuri");
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (!in || (size > 0 && !(bytes << in.rdbuf()))) {
        result.error = describe(file, "ei voi lukea");
        return result;
    }
    const std::string text = bytes.str();
    if (!isValidUtf8(text)) {
        result.error = describe(file, "ei voi näyttää, koska se ei ole UTF-8-tekstiä");
        return result;
    }
    result.lines = parseHelpText(text, widthChars);
    return result;
}

}  // namespace kol
