#include "Trees.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

struct Clump {
    Pt centre;
    double radius;
    bool accent;
};

// Clumps scattered inside the crown's ellipse, kept wholly inside it, ordered top to bottom so
// the lower ones, drawn later, overlap the ones behind them.
std::vector<Clump> scatterClumps(const TreeShape& s, double accentShare) {
    Rng rng(s.seed);
    const double base = std::min(s.crownRx, s.crownRy);
    std::vector<Clump> clumps;
    for (int i = 0; i < s.clumps; ++i) {
        const double radius = base * rng.uniform(0.24, 0.38);
        const double angle = rng.uniform(0, 2 * M_PI);
        const double reach = std::sqrt(rng.uniform(0.2, 1));
        const Pt c{s.crownCentre.x + std::cos(angle) * reach * (s.crownRx - radius),
                   s.crownCentre.y + std::sin(angle) * reach * (s.crownRy - radius)};
        clumps.push_back({c, radius, rng.uniform(0, 1) < accentShare});
    }
    std::stable_sort(clumps.begin(), clumps.end(),
                     [](const Clump& a, const Clump& b) { return a.centre.y < b.centre.y; });
    return clumps;
}

void paintTrunk(cairo_t* cr, const TreeShape& s, const TreeLook& look) {
    const double w = s.trunkWidth;
    const double topY = s.crownCentre.y + s.crownRy * 0.1;
    const double topX = s.crownCentre.x;
    // A tapered trunk with a slight flare at its foot.
    cairo_move_to(cr, s.base.x - w * 0.75, s.base.y);
    cairo_curve_to(cr, s.base.x - w * 0.45, s.base.y - w, s.base.x - w * 0.5, s.base.y - 2 * w,
                   topX - w * 0.3, topY);
    cairo_line_to(cr, topX + w * 0.3, topY);
    cairo_curve_to(cr, s.base.x + w * 0.5, s.base.y - 2 * w, s.base.x + w * 0.45, s.base.y - w,
                   s.base.x + w * 0.75, s.base.y);
    cairo_close_path(cr);
    setColor(cr, look.bark);
    cairo_fill(cr);
    // Two boughs reaching up into the crown.
    const double forkY = s.base.y - (s.base.y - topY) * 0.45;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w * 0.4);
    cairo_move_to(cr, s.base.x, forkY);
    cairo_line_to(cr, s.crownCentre.x - s.crownRx * 0.45, s.crownCentre.y + s.crownRy * 0.15);
    cairo_move_to(cr, s.base.x, forkY + w * 0.5);
    cairo_line_to(cr, s.crownCentre.x + s.crownRx * 0.5, s.crownCentre.y + s.crownRy * 0.25);
    cairo_stroke(cr);
    // The shaded right half of the trunk.
    cairo_move_to(cr, s.base.x + w * 0.1, s.base.y);
    cairo_line_to(cr, topX + w * 0.05, topY);
    cairo_line_to(cr, topX + w * 0.3, topY);
    cairo_curve_to(cr, s.base.x + w * 0.5, s.base.y - 2 * w, s.base.x + w * 0.45, s.base.y - w,
                   s.base.x + w * 0.75, s.base.y);
    cairo_close_path(cr);
    setColor(cr, shade(look.bark, -0.3));
    cairo_fill(cr);
}

void paintClump(cairo_t* cr, const Clump& c, const TreeShape& s, const TreeLook& look) {
    const double r = c.radius;
    // Each clump is a leafy ball whose lower right falls into shade: the shade colour shows
    // as a crescent under the lit body.
    ellipse(cr, c.centre.x, c.centre.y, r, r * 0.92);
    setColor(cr, look.shadow);
    cairo_fill(cr);
    ellipse(cr, c.centre.x - r * 0.08, c.centre.y - r * 0.1, r * 0.9, r * 0.8);
    setColor(cr, c.accent ? look.accent : look.body);
    cairo_fill(cr);
    // Only clumps on the sunny upper left of the crown catch a highlight.
    const double side =
        (c.centre.x - s.crownCentre.x) / s.crownRx + (c.centre.y - s.crownCentre.y) / s.crownRy;
    if (side < -0.1) {
        ellipse(cr, c.centre.x - r * 0.28, c.centre.y - r * 0.3, r * 0.45, r * 0.35);
        setColor(cr, look.light, 0.65);
        cairo_fill(cr);
    }
}

}  // namespace

void paintTree(cairo_t* cr, const TreeShape& s, const TreeLook& look) {
    cairo_save(cr);
    softPuff(cr, s.base.x + s.trunkWidth, s.base.y, s.crownRx * 0.9, s.trunkWidth * 0.7, {0.25, 0.15, 0.05},
             0.35);
    paintTrunk(cr, s, look);
    // The crown's core, so no sky shows through between the clumps.
    ellipse(cr, s.crownCentre.x, s.crownCentre.y + s.crownRy * 0.05, s.crownRx * 0.72, s.crownRy * 0.72);
    setColor(cr, mix(look.shadow, look.body, 0.3));
    cairo_fill(cr);
    for (const Clump& c : scatterClumps(s, look.accentShare)) paintClump(cr, c, s, look);
    cairo_restore(cr);
}

}  // namespace pictures
