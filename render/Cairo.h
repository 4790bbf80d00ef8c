#pragma once
// Owners for cairo's reference-counted objects, and a guard that saves a context's state and restores it
// when the scope ends, so no path through the drawing code can leak an object or leave a clip behind.
#include <cairo.h>

#include <memory>

namespace render {

struct CairoDeleter {
    void operator()(cairo_t* p) const { cairo_destroy(p); }
    void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
    void operator()(cairo_font_face_t* p) const { cairo_font_face_destroy(p); }
    void operator()(cairo_font_options_t* p) const { cairo_font_options_destroy(p); }
};

using ContextPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoDeleter>;
using FontFacePtr = std::unique_ptr<cairo_font_face_t, CairoDeleter>;
using FontOptionsPtr = std::unique_ptr<cairo_font_options_t, CairoDeleter>;

// A new image surface, all zero, or null when cairo cannot make one (no memory, a size it refuses). Large
// ones (decoded pictures, rasters of a whole screen) get memory the system may back with large pages:
// filling a fresh frame's worth of memory page by page costs more than drawing into it.
SurfacePtr makeImage(cairo_format_t format, int width, int height);

inline ContextPtr makeContext(cairo_surface_t* target) { return ContextPtr(cairo_create(target)); }

// cairo_save on construction, cairo_restore at the end of the scope.
class SavedState {
  public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    cairo_t* cr_;
};

}  // namespace render
