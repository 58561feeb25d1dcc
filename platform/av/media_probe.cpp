#include "platform/av/media_probe.h"

#include <fstream>
#include <system_error>

#include "platform/av/clip_input.h"
#include "platform/av/wav_header.h"

namespace kol {

std::optional<std::int32_t> wavLengthMs(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    ByteSource src;
    src.size = size;
    src.read = [&in](std::uint64_t offset, void* dst, std::size_t n) {
        in.clear();
        in.seekg(std::streamoff(offset));
        in.read(static_cast<char*>(dst), std::streamsize(n));
        return in.gcount() == std::streamsize(n);
    };
    return wavLengthMs(src);
}

std::optional<std::int32_t> clipLengthMs(const std::filesystem::path& file) {
    std::string error;
    const auto input = ClipInput::open(file, error);
    if (!input) return std::nullopt;
    return input->lengthMs();
}

}  // namespace kol
