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
// Rasters made in a row without one being copied again before a moving still clip is drawn child by child.
constexpr int kMissesBeforeChildren = 4;
// A clip covering more than this share of the view is flattened only while it moves.
constexpr double kLargeClipShare = 0.25;

void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }

void mixPlacement(std::size_t& h, const rt::DisplayObject& o) {
    const rt::Matrix& m = o.matrix();
    mix(h, std::hash<const void*>()(&o));
    mix(h, std::hash<const void*>()(o.definition()));
    for (double v : {m.a, m.b, m.c, m.d}) mix(h, std::hash<double>()(v));
    mix(h, (std::size_t(uint32_t(m.tx)) << 32) | uint32_t(m.ty));
    const rt::ColorTransform& c = o.colorTransform();
    for (int16_t v : {c.rm, c.gm, c.bm, c.am, c.ra, c.ga, c.ba, c.aa}) mix(h, std::size_t(uint16_t(v)));
    mix(h, (std::size_t(o.ratio()) << 32) | (std::size_t(o.clipDepth()) << 16) |
               std::size_t(uint16_t(o.depth())));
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
        rt::Rect local = leafBounds(o, *leaf);
        return local.isEmpty() ? local : m.apply(local);
    }
    rt::Rect r = rt::Rect::empty();
    if (const auto* kids = childrenOf(o))
        for (const auto& child : *kids)
            if (child && child->clipDepth() == 0)
                r.include(deviceBounds(*child, m * child->matrix().toAffine()));
    return r;
}

// The keys of the clip's rasters: what the clip holds and its linear map, colours and sub-pixel phase.
// What the clip holds decides when it is still, not where it stands: a still clip that moves (a subject's
// drawing crossing the stage, a row of the film strip) is copied from its raster at each new whole-pixel
// place, and rasterised again only for a sub-pixel phase it has not stood at yet. Such a raster holds all
// of the clip. A clip too large for that keeps only what lies in the view, and serves that one place.
FrameDrawer::ClipKeys FrameDrawer::clipKeys(const rt::DisplayObject& o, const rt::Affine& m,
                                            const SplitColour& s) {
    SubPixel at = SubPixel::of(m);
    ClipKeys k;
    k.whole = {&o, {}, m.a, m.b, m.c, m.d, at.qx, at.qy, s.colour, signature(o)};
    k.here = k.whole;
    mix(k.here.content, std::hash<double>()(at.x));
    mix(k.here.content, std::hash<double>()(at.y));
    mix(k.here.content, 0x7669);
    return k;
}

// Chooses, when the frame is surveyed, whether the clip is copied whole from a raster: once it has held
// still long enough. A clip with an opacity below one is never flattened: its children fade one by one,
// each showing through the others.
bool FrameDrawer::chooseFlattened(const rt::DisplayObject& o, const rt::Affine& m,
                                  const rt::ColorTransform& ct) {
    SplitColour s = splitColour(ct);
    if (s.alpha < 1) return false;
    ClipKeys keys = clipKeys(o, m, s);
    // Still means the same content under the same linear map and colours, wherever it stands.
    RasterKey still = keys.whole;
    still.qx = still.qy = 0;
    std::size_t h = RasterKeyHash()(still);
    Track& t = tracks_[&o];
    t.seen = frame_;
    SubPixel at = SubPixel::of(m);
    t.moved = t.x != at.x || t.y != at.y;
    t.x = at.x;
    t.y = at.y;
    if (t.lastKey == h) {
        ++t.still;
    } else {
        t.still = 0;
        t.misses = 0;
    }
    t.lastKey = h;
    if (cache_.find(keys.whole) || cache_.find(keys.here)) {
        t.misses = 0;
        return true;
    }
    // A clip that keeps landing on new phases is drawn child by child rather than rasterised every frame.
    if (t.still < kStillFramesBeforeFlatten || t.misses >= kMissesBeforeChildren) return false;
    // A large clip standing in its place gains nothing from a raster: only the parts of it that change are
    // redrawn, from its drawings' own rasters, while a raster of it costs a frame's worth of fresh memory
    // each time anything in it changes. It is worth one while it moves, when all of it is copied anew.
    if (!t.moved) {
        rt::Rect b = deviceBounds(o, m);
        if (b.width() * b.height() > kLargeClipShare * view_.width() * view_.height()) return false;
    }
    ++t.misses;
    return true;
}

// Copies the clip's raster, making it first if needed; false when it cannot be made (the clip is then
// drawn child by child). What is in the raster is drawn the same way whenever it is made (drawLeaf), so
// the raster does not depend on what the clip's drawings did before.
bool FrameDrawer::drawFlattened(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& m,
                                const rt::ColorTransform& ct) {
    SplitColour s = splitColour(ct);
    SubPixel at = SubPixel::of(m);
    ClipKeys keys = clipKeys(o, m, s);
    const Raster* r = cache_.find(keys.whole);
    if (!r) r = cache_.find(keys.here);
    if (r) {
        blit(cr, *r, at.x, at.y, 1);
        return true;
    }
    rt::Rect bounds = deviceBounds(o, m);
    if (bounds.isEmpty()) return false;
    // The box in the raster's own pixels, relative to the clip's whole-pixel position.
    auto relative = [&at](const rt::Rect& b) {
        return PixelBox::around({b.xmin - at.x, b.ymin - at.y, b.xmax - at.x, b.ymax - at.y});
    };
    PixelBox box = relative(bounds);
    const RasterKey* key = &keys.whole;
    if (!worthKeeping(box)) {
        bounds = {std::max(bounds.xmin, view_.xmin), std::max(bounds.ymin, view_.ymin),
                  std::min(bounds.xmax, view_.xmax), std::min(bounds.ymax, view_.ymax)};
        if (bounds.isEmpty()) return false;
        box = relative(bounds);
        key = &keys.here;
        if (!worthKeeping(box)) return false;
    }
    SurfacePtr surface = makeImage(CAIRO_FORMAT_ARGB32, box.width(), box.height());
    if (!surface) return false;
    {
        ContextPtr inner = makeContext(surface.get());
        rt::Rect outerView = view_, outerCull = cull_;
        view_ = cull_ = {0, 0, double(box.width()), double(box.height())};
        inRaster_ = true;
        drawChildren(inner.get(), *childrenOf(o), rt::Affine::translate(-box.x0, -box.y0) * at.phase, ct);
        inRaster_ = false;
        view_ = outerView;
        cull_ = outerCull;
    }
    r = cache_.insert(*key, Raster{std::move(surface), box.x0, box.y0});
    if (!r) return false;
    blit(cr, *r, at.x, at.y, 1);
    return true;
}

}  // namespace render
