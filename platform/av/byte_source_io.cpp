/*
 * Lets SDL read a ByteSource. rwFromSource places a heap SourceStream, holding the source and a
 * read position, in the stream's first user slot, and each callback finds it through streamOf.
 * Closing the stream deletes that SourceStream and frees the SDL_RWops. openFileSource builds a
 * ByteSource whose reader seeks a shared ifstream before every read.
 */
#include "platform/av/byte_source_io.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <system_error>

namespace kol {
namespace {

struct SourceStream {
    ByteSource source;
    std::uint64_t position = 0;
};

SourceStream& streamOf(SDL_RWops* rw) { return *static_cast<SourceStream*>(rw->hidden.unknown.data1); }

Sint64 sourceSize(SDL_RWops* rw) { return Sint64(streamOf(rw).source.size); }

// Seeking past the end is allowed, and later reads there return 0. Only a target before zero
// fails, with the -1 that SDL_SetError returns.
Sint64 sourceSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    SourceStream& s = streamOf(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(s.position) : Sint64(s.source.size);
    const Sint64 target = base + offset;
    if (target < 0) return SDL_SetError("seek before the start");
    s.position = std::uint64_t(target);
    return target;
}

size_t sourceRead(SDL_RWops* rw, void* dst, size_t size, size_t count) {
    SourceStream& s = streamOf(rw);
    if (size == 0 || s.position >= s.source.size) return 0;
    // Only whole objects are read. With 10 bytes left and a size of 4, whole is 2, so 8 bytes are
    // copied and the position moves 8.
    const std::uint64_t whole = std::min<std::uint64_t>(count, (s.source.size - s.position) / size);
    if (whole == 0 || !s.source.read(s.position, dst, std::size_t(whole * size))) return 0;
    s.position += whole * size;
    return std::size_t(whole);
}

size_t refuseWrite(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("read-only stream");
    return 0;
}

int sourceClose(SDL_RWops* rw) {
    delete &streamOf(rw);
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::optional<ByteSource> openFileSource(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    // The open check runs before the size check, so a file that cannot be read reports that rather
    // than its size.
    if (ec || !*in) {
        error = ec ? ec.message() : "cannot read the file";
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = "file too large";
        return std::nullopt;
    }
    ByteSource source;
    source.size = size;
    source.read = [in](std::uint64_t offset, void* dst, std::size_t n) {
        // Clearing first resets the end-of-file flag left by an earlier short read; while that
        // flag is set, the seek and the read do nothing.
        in->clear();
        in->seekg(std::streamoff(offset));
        in->read(static_cast<char*>(dst), std::streamsize(n));
        return in->gcount() == std::streamsize(n);
    };
    return source;
}

SDL_RWops* rwFromSource(ByteSource source) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = &sourceSize;
    rw->seek = &sourceSeek;
    rw->read = &sourceRead;
    rw->write = &refuseWrite;
    rw->close = &sourceClose;
    rw->hidden.unknown.data1 = new SourceStream{std::move(source)};
    return rw;
}

}  // namespace kol
