#include "render/Png.h"

#include <cstddef>
#include <cstring>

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

}  // namespace

cairo_surface_t* decodePng(std::span<const unsigned char> bytes) {
    PngReader reader{bytes};
    return cairo_image_surface_create_from_png_stream(readPng, &reader);
}

}  // namespace render
