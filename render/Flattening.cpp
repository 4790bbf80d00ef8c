// Still clips drawn as one raster. A clip whose content and placement have not changed for a few frames
// (a scene with its veil, a button, a whole screen waiting for a tap) is drawn once into a raster with
// everything it holds and then copied whole, instead of copying each of its drawings every frame.
#include <algorithm>
#include <functional>
#include <string>

#include "render/FrameDrawer.h"

namespace render {

namespace {

// Frames a clip must hold still before it is flattened: a clip that changes every few frames (a field
// counting down inside it, a child playing) is not worth a raster of its own.
constexpr int kStillFramesBeforeFlatten = 3;

void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }

void mixPlacement(std::size_t& h, const rt::DisplayObject& o) {
    const rt::Matrix& m = o.matrix();
    mix(h, std::hash<const void*>()(&o));
    mix(h, std::hash<const void*>()(o.definition()));
    for (double v : {m.a, m.b, m.c, m.d}) mix(h, std::hash<double>()(v));
    mix(h, (std::size_t(uint32_t(m.tx)) << 32) | uint32_t(m.ty));
    const rt::ColorTransform& c = o.colorTransform();
    for (int16_t v : {c.rm, c.gm, c.bm, c.am, c.ra, c.ga, c.ba, c.aa}) mix(h, std::size_t(uint16_t(v)));
    mix(h, (std::size_t(o.ratio()) << 32) | (std::size_t(o.clipDepth()) << 16) | std::size_t(uint16_t(o.depth())));
    if (o.kind() == rt::DisplayKind::TextField)
        mix(h, std::hash<std::string>()(static_cast<const rt::TextField&>(o).text()));
    if (o.kind() == rt::DisplayKind::Button) mix(h, static_cast<const rt::SimpleButton&>(o).state());
}

}  // namespace

// What a clip holds and how: every descendant's definition, placement, colour, ratio, text and state.
std::size_t FrameDrawer::signature(const rt::DisplayObject& o) {
    auto memo = signatures_.find(&o);
    if (memo != signatures_.end()) return memo->second;
    std::size_t h = 0x51ed;
    if (const auto* kids = childrenOf(o)) {
        for (const auto& child : *kids) {
            if (!child) continue;
            mixPlacement(h, *child);
            if (childrenOf(*child)) mix(h, signature(*child));
        }
    }
    signatures_[&o] = h;
    return h;
}

rt::Rect FrameDrawer::deviceBounds(const rt::DisplayObject& o, const rt::Affine& m) {
    if (auto leaf = leafOf(o)) {
        rt::Rect local = painter_.bounds(*leaf);
        return local.isEmpty() ? local : m.apply(local);
    }
    rt::Rect r = rt::Rect::empty();
    if (const auto* kids = childrenOf(o))
        for (const auto& child : *kids)
            if (child && child->clipDepth() == 0) r.include(deviceBounds(*child, m * child->matrix().toAffine()));
    return r;
}

// Copies the clip's raster, making it once the clip has held still long enough; false when the clip is
// to be drawn child by child this frame. A clip with an opacity below one is never flattened: its
// children fade one by one, each showing through the others.
bool FrameDrawer::drawFlattened(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& m,
                                const rt::ColorTransform& ct) {
    SplitColour s = splitColour(ct);
    if (s.alpha < 1) return false;
    SubPixel at = SubPixel::of(m);
    // The raster keeps only what lies in the view, so it serves the clip at this very position; a clip
    // that moves does not hold still and is drawn child by child anyway.
    std::size_t content = signature(o);
    mix(content, std::hash<double>()(at.x));
    mix(content, std::hash<double>()(at.y));
    RasterKey key{&o, {}, m.a, m.b, m.c, m.d, at.qx, at.qy, s.colour, content};
    std::size_t h = RasterKeyHash()(key);
    Track& t = tracks_[&o];
    t.seen = frame_;
    if (const Raster* r = cache_.find(key)) {
        t.lastKey = h;
        blit(cr, *r, at.x, at.y, 1);
        return true;
    }
    t.still = t.lastKey == h ? t.still + 1 : 0;
    t.lastKey = h;
    if (t.still < kStillFramesBeforeFlatten) return false;
    rt::Rect bounds = deviceBounds(o, m);
    bounds = {std::max(bounds.xmin, view_.xmin), std::max(bounds.ymin, view_.ymin), std::min(bounds.xmax, view_.xmax),
              std::min(bounds.ymax, view_.ymax)};
    if (bounds.isEmpty()) return false;
    // The box in the raster's own pixels, relative to the clip's whole-pixel position.
    PixelBox box = PixelBox::around({bounds.xmin - at.x, bounds.ymin - at.y, bounds.xmax - at.x, bounds.ymax - at.y});
    if (!worthKeeping(box)) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* inner = cairo_create(surface);
    rt::Rect outerView = view_;
    view_ = {0, 0, double(box.width()), double(box.height())};
    drawChildren(inner, *childrenOf(o), rt::Affine::translate(-box.x0, -box.y0) * at.phase, ct);
    view_ = outerView;
    cairo_destroy(inner);
    const Raster* r = cache_.insert(key, Raster{surface, box.x0, box.y0});
    if (!r) return false;
    blit(cr, *r, at.x, at.y, 1);
    return true;
}

}  // namespace render
