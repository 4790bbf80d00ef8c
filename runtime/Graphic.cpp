/*
 * Answers bounds and hit tests for a still drawing from its shared character definition; a graphic
 * bound to no definition is empty and never hit.
 */
#include "runtime/Graphic.h"

namespace rt {

Rect Graphic::localBounds() const {
    if (!definition_) return Rect::empty();
    if (auto* s = std::get_if<ShapeDef>(definition_)) return s->bounds();
    if (auto* m = std::get_if<MorphShapeDef>(definition_)) return m->bounds();
    if (auto* t = std::get_if<TextDef>(definition_)) return t->bounds;
    if (auto* b = std::get_if<BitmapDef>(definition_)) return {0, 0, double(b->width), double(b->height)};
    return Rect::empty();
}

bool Graphic::hitsSelf(Point p) const {
    if (!definition_) return false;
    if (auto* s = std::get_if<ShapeDef>(definition_)) {
        // Records are tried in order: a point hits inside a filled outline under its fill rule, or
        // within the stroke width of its outline.
        for (auto& rec : s->records) {
            if (rec.fill.kind != Fill::Kind::None && rec.path.contains(p, rec.evenOdd)) return true;
            if (rec.stroke && rec.path.nearOutline(p, rec.stroke->width)) return true;
        }
        return !s->svgAsset.empty() && s->svgBox.contains(p);
    }
    // Morph shapes are tested against their start outline only, whatever the ratio.
    if (auto* m = std::get_if<MorphShapeDef>(definition_)) return m->start.contains(p);
    // Text and bitmaps hit anywhere inside their bounding rectangle.
    return localBounds().contains(p);
}

}  // namespace rt
