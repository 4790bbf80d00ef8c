#include "CrackedGround.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

using Polygon = std::vector<Pt>;

// Plate size on the ground plane, in units where the near edge lies at distance 1.
constexpr double kCell = 0.085;

// Keeps the part of `poly` on the side of the perpendicular bisector of a-b that holds a.
Polygon clipToBisector(const Polygon& poly, Pt a, Pt b) {
    const Pt n{b.x - a.x, b.y - a.y};
    const Pt m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    auto side = [&](Pt p) { return (p.x - m.x) * n.x + (p.y - m.y) * n.y; };
    Polygon out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Pt p = poly[i], q = poly[(i + 1) % poly.size()];
        const double sp = side(p), sq = side(q);
        if (sp <= 0) out.push_back(p);
        if ((sp < 0) != (sq < 0) && sp != sq) {
            const double t = sp / (sp - sq);
            out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
        }
    }
    return out;
}

// Plate centres on the ground plane (x across, y = distance): a staggered grid, jittered so
// the plates come out as irregular polygons of four to seven sides.
std::vector<Pt> scatterSites(double nearD, double farD, double halfWidthAtFar, Rng& rng) {
    std::vector<Pt> sites;
    int row = 0;
    for (double d = nearD - kCell; d < farD + kCell; d += kCell * 0.87, ++row) {
        const double stagger = (row % 2) * kCell / 2;
        for (double x = -halfWidthAtFar - kCell + stagger; x < halfWidthAtFar + kCell; x += kCell)
            sites.push_back({x + rng.uniform(-0.38, 0.38) * kCell, d + rng.uniform(-0.33, 0.33) * kCell});
    }
    return sites;
}

// The Voronoi cell of sites[i], found by clipping a square around it with the bisectors of its
// near neighbours; cells are never wider than a few grid steps, so far sites cannot matter.
Polygon cellOf(const std::vector<Pt>& sites, std::size_t i) {
    const Pt s = sites[i];
    const double r = kCell * 2.5;
    Polygon cell{{s.x - r, s.y - r}, {s.x + r, s.y - r}, {s.x + r, s.y + r}, {s.x - r, s.y + r}};
    for (std::size_t j = 0; j < sites.size() && !cell.empty(); ++j) {
        if (j == i) continue;
        if (std::abs(sites[j].x - s.x) > 2 * r || std::abs(sites[j].y - s.y) > 2 * r) continue;
        cell = clipToBisector(cell, s, sites[j]);
    }
    return cell;
}

void tracePolygon(cairo_t* cr, const Polygon& poly) {
    cairo_move_to(cr, poly[0].x, poly[0].y);
    for (std::size_t k = 1; k < poly.size(); ++k) cairo_line_to(cr, poly[k].x, poly[k].y);
    cairo_close_path(cr);
}

struct Plate {
    Polygon outline;  // in picture pixels
    Rgb colour;
    double crackWidth;
};

}  // namespace

void paintCrackedGround(cairo_t* cr, const GroundView& view, std::uint64_t seed) {
    // Perspective: a ground point at distance d and offset x shows at row horizon + f/d and
    // column centre + x f/d. A projection keeps straight edges straight, so projecting the
    // corners of each plate is enough.
    const double f = view.bottom - view.horizon;
    const double farD = f / (view.top - view.horizon);
    const double centre = (view.left + view.right) / 2;
    const double halfWidthAtFar = (view.right - view.left) / 2 * farD / f;
    auto project = [&](Pt g) { return Pt{centre + g.x * f / g.y, view.horizon + f / g.y}; };

    const Rgb earth = hex(0xdcc29a), haze = hex(0xe6d3ac);
    Rng rng(seed);
    const std::vector<Pt> sites = scatterSites(1.0, farD, halfWidthAtFar, rng);
    std::vector<Plate> plates;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        Polygon cell = cellOf(sites, i);
        if (cell.size() < 3) continue;
        for (Pt& p : cell) p = project({p.x, std::max(p.y, 0.2)});
        const double nearness = 1.0 / sites[i].y;  // 1 at the near edge, smaller far away
        // Cracks widen towards the viewer, but never get so thin that shrinking the
        // picture without smoothing would break them up.
        plates.push_back({std::move(cell), shade(mix(haze, earth, nearness), rng.uniform(-0.06, 0.05)),
                          3.5 + 8.5 * nearness});
    }

    cairo_save(cr);
    cairo_rectangle(cr, view.left, view.top, view.right - view.left, view.bottom - view.top);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Plate& p : plates) {
        tracePolygon(cr, p.outline);
        setColor(cr, p.colour);
        cairo_fill(cr);
    }
    // Each crack is a soft brown lip around a dark core.
    const Rgb crackEdge = hex(0xa9835b), crackCore = hex(0x5f3f27);
    for (double part : {1.0, 0.5}) {
        setColor(cr, part == 1.0 ? crackEdge : crackCore);
        for (const Plate& p : plates) {
            tracePolygon(cr, p.outline);
            cairo_set_line_width(cr, p.crackWidth * part);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace pictures
