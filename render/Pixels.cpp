/*
 * Rewrites an ARGB32 image surface's pixels in place, between a flush that brings cairo's pending
 * drawing into memory and a mark-dirty that tells cairo the memory changed. Each visible pixel is
 * un-premultiplied, passed through the colour transform, and premultiplied again.
 */
#include "render/Pixels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace render {

void applyColourTransform(cairo_surface_t* surface, const rt::ColorTransform& ct) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return;
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = data + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < w; ++x) {
            uint32_t px;
            std::memcpy(&px, row + 4 * x, 4);
            uint32_t a = px >> 24;
            // Skipping zero alpha also keeps the division by a below from dividing by zero.
            if (a == 0) continue;
            // Undo the premultiplication, transform, and premultiply again.
            auto un = [a](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
            // Channels are rounded back to straight colour. For example, with a = 128, a stored
            // red of 64 becomes (64·255 + 64) / 128 = 128; results above 255 are clamped.
            rt::RGBA c{un((px >> 16) & 0xff), un((px >> 8) & 0xff), un(px & 0xff), uint8_t(a)};
            rt::RGBA t = ct.apply(c);
            auto pre = [&t](uint8_t v) { return uint32_t((v * t.a + 127) / 255); };
            px = (uint32_t(t.a) << 24) | (pre(t.r) << 16) | (pre(t.g) << 8) | pre(t.b);
            std::memcpy(row + 4 * x, &px, 4);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace render
