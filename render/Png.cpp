#include "render/Png.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstring>

#include "render/Cairo.h"

namespace render {

namespace {

struct PngReader {
    std::span<const unsigned char> bytes;
    std::size_t at = 0;
};

// cairo asks for exact lengths; running out of bytes means the picture is cut short.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes.data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

void readRaw(png_structp png, png_bytep data, png_size_t length) {
    auto* r = static_cast<PngReader*>(png_get_io_ptr(png));
    if (r->bytes.size() - r->at < length) png_error(png, "cut short");
    std::memcpy(data, r->bytes.data() + r->at, length);
    r->at += length;
}

void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignored(png_structp, png_const_charp) {}

// Opaque 8-bit RGB pictures without interlacing, which is how the game's own pictures are made, decoded
// row by row straight into the surface's pixels: the same pixels cairo's reader gives, without its copy of
// the file and its pass over every pixel. Null for anything else, and for a file libpng finds fault with:
// cairo's reader then decodes it or says what is wrong.
cairo_surface_t* decodeOpaqueRgb(std::span<const unsigned char> bytes) {
    PngReader reader{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, ignored);
    if (!png) return nullptr;
    png_infop info = png_create_info_struct(png);
    cairo_surface_t* volatile surface = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (surface) cairo_surface_destroy(surface);
        return nullptr;
    }
    png_set_read_fn(png, &reader, readRaw);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    if (colourType != PNG_COLOR_TYPE_RGB || depth != 8 || interlace != PNG_INTERLACE_NONE ||
        png_get_valid(png, info, PNG_INFO_tRNS) || width > 32767 || height > 32767) {
        png_destroy_read_struct(&png, &info, nullptr);
        return nullptr;
    }
    // cairo's RGB24 pixel is the native 32-bit word 0xffRRGGBB.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
    }
    png_read_update_info(png, info);
    surface = makeImage(CAIRO_FORMAT_RGB24, int(width), int(height)).release();
    if (!surface) png_error(png, "no memory");
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const std::size_t stride = std::size_t(cairo_image_surface_get_stride(surface));
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, pixels + y * stride, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

cairo_surface_t* decodePng(std::span<const unsigned char> bytes) {
    if (cairo_surface_t* s = decodeOpaqueRgb(bytes)) return s;
    PngReader reader{bytes};
    return cairo_image_surface_create_from_png_stream(readPng, &reader);
}

}  // namespace render
