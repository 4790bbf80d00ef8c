// The splash backdrop: a very soft light-grey radial glow, lightest a little above the middle
// where the logo sits.
#include <cmath>

#include "Paint.h"
#include "Pictures.h"

namespace pictures {

void paintBackdrop(cairo_t* cr) {
    const double w = kBackdropWidth, h = kBackdropHeight;
    const double cx = w / 2, cy = h * 0.46;
    const double reach = std::hypot(w / 2, h * 0.54);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, reach);
    addStop(glow, 0.0, hex(0xf4f4f4));
    addStop(glow, 0.35, hex(0xf1f1f1));
    addStop(glow, 1.0, hex(0xe4e4e4));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

}  // namespace pictures
