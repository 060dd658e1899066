/*
 * Turns a surface into PNG bytes through an SDL stream whose callbacks work on a growing byte
 * vector, then copies that vector to disk with C stdio. The vector belongs to SavePng's stack
 * frame and the stream only points at it, so it must outlive the stream. The target is opened only
 * after encoding succeeds, so a failed encode leaves an existing file untouched.
 */
#include "platform/engine/render/png_file.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// The bytes SDL_image writes, kept in memory behind an SDL stream.
struct MemoryStream {
    std::vector<unsigned char> bytes;
    std::size_t position = 0;
};

MemoryStream& StreamOf(SDL_RWops* context) {
    return *static_cast<MemoryStream*>(context->hidden.unknown.data1);
}

// The callbacks are plain C function pointers and cannot capture, so the stream's user pointer
// carries `stream` to them. Null when SDL cannot allocate.
SDL_RWops* OpenMemoryStream(MemoryStream& stream) {
    SDL_RWops* context = SDL_AllocRW();
    if (context == nullptr) {
        return nullptr;
    }
    context->type = SDL_RWOPS_UNKNOWN;
    context->hidden.unknown.data1 = &stream;
    context->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(StreamOf(self).bytes.size());
    };
    context->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        MemoryStream& memory = StreamOf(self);
        Sint64 base = 0;
        if (whence == RW_SEEK_CUR) {
            base = static_cast<Sint64>(memory.position);
        } else if (whence == RW_SEEK_END) {
            base = static_cast<Sint64>(memory.bytes.size());
        }
        if (base + offset < 0) {
            return SDL_SetError("seek before the start");
        }
        // A position past the end is accepted; the next write fills the gap with zeros.
        memory.position = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(memory.position);
    };
    context->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    context->write = [](SDL_RWops* self, const void* data, std::size_t size,
                        std::size_t count) -> std::size_t {
        MemoryStream& memory = StreamOf(self);
        const std::size_t length = size * count;
        // Overwrites in place and grows only for the excess: with 10 bytes held, 4 bytes written
        // at position 8 resize to 12.
        if (memory.bytes.size() < memory.position + length) {
            memory.bytes.resize(memory.position + length);
        }
        std::memcpy(memory.bytes.data() + memory.position, data, length);
        memory.position += length;
        return count;
    };
    // Frees only the stream object; the bytes stay with their owner.
    context->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return context;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    MemoryStream png;
    SDL_RWops* stream = OpenMemoryStream(png);
    if (stream == nullptr || IMG_SavePNG_RW(surface, stream, 1) != 0) {
        throw std::runtime_error(std::string("cannot encode the picture: ") + IMG_GetError());
    }

    std::unique_ptr<std::FILE, CloseFile> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        throw std::runtime_error(std::strerror(errno));
    }
    bool written = std::fwrite(png.bytes.data(), 1, png.bytes.size(), out.get()) == png.bytes.size() &&
                   std::fflush(out.get()) == 0;
    // Saved now, because the close and the removal below may change errno.
    int error = written ? 0 : errno;
    // Buffered data can still fail here. Releasing first keeps the deleter from closing twice, and
    // an earlier error takes precedence.
    if (std::fclose(out.release()) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        std::error_code ignored;
        // Leaves devices such as /dev/full in place.
        if (std::filesystem::is_regular_file(file, ignored)) {
            std::filesystem::remove(file, ignored);
        }
        throw std::runtime_error(std::strerror(error));
    }
}

}  // namespace engine
