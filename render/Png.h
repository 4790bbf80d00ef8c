#pragma once
// Decoding PNG pictures held in memory (embedded assets, test fixtures) into cairo surfaces.
#include <cairo.h>

#include <span>

namespace render {

// Decodes PNG bytes into a new image surface. Never null: on failure the surface is cairo's error
// surface, so check cairo_surface_status(). The caller owns the surface.
cairo_surface_t* decodePng(std::span<const unsigned char> bytes);

}  // namespace render
