/*
 * Converts a surface to RGBA and streams it through libpng with row filtering switched off.
 * WriteFastPng owns the surface, row pointers, file and message buffer, while Encode makes the
 * libpng calls and reports failure by its return value. That split keeps the C++ cleanup outside
 * the region libpng may jump out of.
 */
#include "tools/atlas/png_writer.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools::atlas {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error(file.string() + ": cannot write: " + reason);
}

// libpng reports an error by longjmp-ing back to the setjmp in Encode; nothing with a destructor
// may live between the two, so the rows and the message are owned by the caller.
bool Encode(std::FILE* out, const SDL_Surface& rgba, std::vector<png_bytep>& rows, char* message) {
    png_structp png = png_create_write_struct(
        PNG_LIBPNG_VER_STRING, message,
        [](png_structp self, png_const_charp text) {
            // The 256 here and below must match the size of the buffer in WriteFastPng; longer
            // texts are cut off.
            std::snprintf(static_cast<char*>(png_get_error_ptr(self)), 256, "%s", text);
            // libpng does not allow an error handler to return, so control goes back to the
            // setjmp.
            png_longjmp(self, 1);
        },
        nullptr);
    if (png == nullptr) {
        std::snprintf(message, 256, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 on the first pass; a later libpng error comes back here with another value
    // and takes the cleanup branch. A null info skips the setjmp, and the destroy call accepts it.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba.w), static_cast<png_uint_32>(rgba.h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void WriteFastPng(SDL_Surface* surface, const std::filesystem::path& file) {
    const std::unique_ptr<SDL_Surface, FreeSurface> rgba(
        SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Fail(file, SDL_GetError());
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        // The rows point into the pixels of rgba without copying, so rgba must stay alive until
        // Encode returns.
        rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
    }
    std::unique_ptr<std::FILE, CloseFile> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        Fail(file, std::strerror(errno));
    }
    char message[256] = "";
    if (!Encode(out.get(), *rgba, rows, message)) {
        Fail(file, message);
    }
    // Buffered data may fail to reach the disk only now, so both results count. release() hands
    // the file over to fclose, which keeps the deleter from closing it twice; if the flush fails,
    // the deleter still closes it.
    if (std::fflush(out.get()) != 0 || std::fclose(out.release()) != 0) {
        Fail(file, std::strerror(errno));
    }
}

}  // namespace tools::atlas
