/*
 * Implements the pixel/twip conversion, rectangle growth and overlap tests, affine composition and
 * inversion, and the 1/256-unit colour transforms used for drawing.
 */
#include "runtime/Geometry.h"

#include <algorithm>
#include <cmath>

namespace rt {

int32_t toTwips(double pixels) {
    if (!std::isfinite(pixels)) return 0;  // a non-number position is stored as 0, as the platform does
    // nearbyint in the default rounding mode rounds halves to even: 0.5 twips becomes 0 and 1.5
    // becomes 2.
    return int32_t(std::nearbyint(pixels * kTwipsPerPixel));
}

void Rect::include(Point p) {
    xmin = std::min(xmin, p.x);
    ymin = std::min(ymin, p.y);
    xmax = std::max(xmax, p.x);
    ymax = std::max(ymax, p.y);
}

void Rect::include(const Rect& r) {
    // Needed because Rect::empty holds infinities, which would otherwise stretch this rectangle to
    // infinity.
    if (r.isEmpty()) return;
    include(Point{r.xmin, r.ymin});
    include(Point{r.xmax, r.ymax});
}

bool Rect::intersects(const Rect& r) const {
    // The comparisons are inclusive, so rectangles that only share an edge count as intersecting.
    return !isEmpty() && !r.isEmpty() && xmin <= r.xmax && r.xmin <= xmax && ymin <= r.ymax && r.ymin <= ymax;
}

Affine Affine::rotate(double degrees) {
    double t = degrees * M_PI / 180.0;
    double c = std::cos(t), s = std::sin(t);
    return {c, s, -s, c, 0, 0};
}

Affine Affine::operator*(const Affine& m) const {
    // Example: translate(5,0) * scale(2,2) scales first, mapping (1,1) to (2,2) and then to (7,2).
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine Affine::inverted() const {
    double det = a * d - b * c;
    // A map with determinant 0, such as a zero scale, has no inverse; all zeros is returned.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Affine::apply(const Rect& r) const {
    Rect out = Rect::empty();
    if (r.isEmpty()) return out;
    // All four corners are mapped because a rotation or skew can move any corner to the extreme.
    out.include(apply(Point{r.xmin, r.ymin}));
    out.include(apply(Point{r.xmax, r.ymin}));
    out.include(apply(Point{r.xmin, r.ymax}));
    out.include(apply(Point{r.xmax, r.ymax}));
    return out;
}

ColorTransform ColorTransform::operator*(const ColorTransform& in) const {
    // Integer division truncates: multipliers 256 and 128 give 128, and an inner add of 100 under
    // an outer multiplier of 128 contributes 50.
    auto mul = [](int outer, int inner) { return int16_t(outer * inner / 256); };
    auto add = [](int outerAdd, int outerMul, int innerAdd) {
        return int16_t(std::clamp(outerAdd + innerAdd * outerMul / 256, -255, 255));
    };
    return {mul(rm, in.rm),     mul(gm, in.gm),     mul(bm, in.bm),     mul(am, in.am),
            add(ra, rm, in.ra), add(ga, gm, in.ga), add(ba, bm, in.ba), add(aa, am, in.aa)};
}

RGBA ColorTransform::apply(RGBA c) const {
    // A channel at 200 with multiplier 128 and add 100 gives 200, then clamps to the 0..255 range.
    auto ch = [](int v, int m, int a) { return uint8_t(std::clamp(v * m / 256 + a, 0, 255)); };
    return {ch(c.r, rm, ra), ch(c.g, gm, ga), ch(c.b, bm, ba), ch(c.a, am, aa)};
}

}  // namespace rt
