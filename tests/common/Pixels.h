#pragma once
// Reading back what a test drew into a cairo image.
#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "runtime/Geometry.h"

namespace testkit {

// The pixel at (x, y) of an ARGB32 image as stored, premultiplied: where the pixel is opaque, as
// everywhere on a drawn stage, that is its colour.
inline rt::RGBA pixelAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    const uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
    return {uint8_t(px >> 16), uint8_t(px >> 8), uint8_t(px), uint8_t(px >> 24)};
}

// How far apart two colours are: the largest difference of their red, green and blue.
inline int channelDistance(rt::RGBA a, rt::RGBA b) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b)});
}

}  // namespace testkit
