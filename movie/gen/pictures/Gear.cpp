// The loading gear: a grey cog with ten teeth and a hub hole, centred on a transparent 64 x 64
// ground, lit from the top left.
#include <cmath>

#include "Paint.h"
#include "Pictures.h"

namespace pictures {

namespace {

constexpr int kTeeth = 10;
constexpr double kOuter = 29.5, kRoot = 23.0, kHole = 8.0;

// The toothed outline: each tooth a trapezoid, wider at the root than at the tip, joined to
// the next by an arc of the root circle.
void gearOutline(cairo_t* cr, double c) {
    const double step = 2 * M_PI / kTeeth;
    const double rootHalf = step * 0.28, tipHalf = step * 0.17;
    auto at = [c](double radius, double angle) {
        return Pt{c + radius * std::cos(angle), c + radius * std::sin(angle)};
    };
    cairo_new_sub_path(cr);
    for (int i = 0; i < kTeeth; ++i) {
        const double a = i * step - M_PI / 2;
        cairo_arc(cr, c, c, kRoot, a - step / 2, a - rootHalf);
        for (Pt p : {at(kOuter, a - tipHalf), at(kOuter, a + tipHalf), at(kRoot, a + rootHalf)})
            cairo_line_to(cr, p.x, p.y);
        cairo_arc(cr, c, c, kRoot, a + rootHalf, a + step / 2);
    }
    cairo_close_path(cr);
}

}  // namespace

void paintGear(cairo_t* cr) {
    const double c = kGearSize / 2.0;
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);

    gearOutline(cr, c);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, kHole, 0, 2 * M_PI);
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, 0, kGearSize, kGearSize);
    addStop(metal, 0, hex(0xa4a8ad));
    addStop(metal, 1, hex(0x6c7075));
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    setColor(cr, hex(0x55595e));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    // A raised ring around the hub gives the flat disc some depth.
    cairo_arc(cr, c, c, 15.0, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, kHole + 1.5, 0, 2 * M_PI);
    setColor(cr, hex(0x8d9196));
    cairo_fill(cr);
    cairo_arc(cr, c, c, 15.0, 0, 2 * M_PI);
    setColor(cr, hex(0x5e6267), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

}  // namespace pictures
