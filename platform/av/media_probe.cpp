/*
 * Both probes open the file, drop the error text and return nothing on failure; clipLengthMs goes
 * through ClipInput, so its limits and length rules apply.
 */
#include "platform/av/media_probe.h"

#include "platform/av/byte_source_io.h"
#include "platform/av/clip_input.h"
#include "platform/av/wav_header.h"

namespace kol {

std::optional<std::int32_t> wavLengthMs(const std::filesystem::path& file) {
    std::string error;
    // UINTMAX_MAX puts no cap on the file size.
    const auto source = openFileSource(file, UINTMAX_MAX, error);
    if (!source) return std::nullopt;
    return wavLengthMs(*source);
}

std::optional<std::int32_t> clipLengthMs(const std::filesystem::path& file) {
    std::string error;
    const auto input = ClipInput::open(file, error);
    if (!input) return std::nullopt;
    return input->lengthMs();
}

}  // namespace kol
