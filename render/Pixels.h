#pragma once
// Pixel-level work on cairo image surfaces.
#include <cairo.h>

#include "runtime/Geometry.h"

namespace render {

// Applies a colour transform to every pixel of an ARGB32 surface (premultiplied alpha), the way the movie
// changes the colours of a picture. Fully transparent pixels stay transparent.
void applyColourTransform(cairo_surface_t* surface, const rt::ColorTransform& ct);

}  // namespace render
