/*
 * Computes drawing bounds as the union of each outline grown by half its stroke width, plus any
 * SVG box; a morph covers both ends.
 */
#include "runtime/Movie.h"

#include <algorithm>

namespace rt {

Rect ShapeDef::bounds() const {
    Rect r = Rect::empty();
    for (auto& rec : records) {
        Rect b = rec.path.bounds();
        if (rec.stroke && !b.isEmpty()) {
            double h = rec.stroke->width / 2;
            // A 4 px stroke grows each side by 2 px.
            b = {b.xmin - h, b.ymin - h, b.xmax + h, b.ymax + h};
        }
        r.include(b);
    }
    if (!svgAsset.empty()) r.include(svgBox);
    return r;
}

Rect MorphShapeDef::bounds() const {
    Rect r = start.bounds();
    r.include(end.bounds());
    return r;
}

}  // namespace rt
