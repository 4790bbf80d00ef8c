#include <algorithm>
#include <cmath>

#include "render/FrameDrawer.h"
#include "render/Pixels.h"

namespace render {

namespace {

// A leaf that kept changing its raster key this many frames in a row is drawn directly until it holds
// still: a zooming or turning drawing would otherwise be rasterised anew on every frame.
constexpr int kMissesBeforeDirect = 2;

}  // namespace

void FrameDrawer::drawLeaf(cairo_t* cr, const rt::DisplayObject& o, const Leaf& leaf, const rt::Affine& m,
                           const rt::ColorTransform& ct) {
    rt::Rect local = leafBounds(o, leaf);
    if (local.isEmpty() || !m.apply(local).intersects(cull_)) return;  // nothing of it shows or is drawn now
    if (inRaster_) {
        // In a still clip's raster every leaf that can have a raster of its own is copied from it, whatever
        // the leaf did before, so that the clip's raster comes out the same whenever it is made.
        if (caching_ && leaf.kind() != Leaf::Kind::Morph && !LeafPainter::isSimple(leaf)) {
            SplitColour s = splitColour(ct);
            SubPixel at = SubPixel::of(m);
            if (worthKeeping(PixelBox::around(at.phase.apply(local)))) {
                const Raster* r = cache_.find(leafKey(leaf, m, at, s));
                if (drawCached(cr, leaf, m, s, local, r)) return;
            }
        }
    } else {
        auto it = cachedLeaves_.find(&o);
        if (it != cachedLeaves_.end() && drawCached(cr, leaf, m, splitColour(ct), local, it->second)) return;
    }
    drawDirect(cr, leaf, m, ct, local);
}

RasterKey FrameDrawer::leafKey(const Leaf& leaf, const rt::Affine& m, const SubPixel& at,
                               const SplitColour& s) {
    return {leaf.identity(), leaf.text ? *leaf.text : std::string(), m.a, m.b, m.c, m.d, at.qx, at.qy,
            s.colour};
}

// Chooses, when the frame is surveyed, whether the leaf is copied from its raster for its linear map and
// sub-pixel phase. A leaf whose raster is missing gets one made when it is drawn, unless its key keeps
// changing (it zooms or turns) or the raster would be too big.
bool FrameDrawer::chooseCached(const rt::DisplayObject& o, const Leaf& leaf, const rt::Affine& m,
                               const rt::ColorTransform& ct, const rt::Rect& local, const Raster*& found) {
    if (!caching_ || leaf.kind() == Leaf::Kind::Morph || LeafPainter::isSimple(leaf)) return false;
    SplitColour s = splitColour(ct);
    SubPixel at = SubPixel::of(m);
    RasterKey key = leafKey(leaf, m, at, s);
    Track& t = tracks_[&o];
    t.seen = frame_;
    std::size_t h = RasterKeyHash()(key);
    if ((found = cache_.find(key))) {  // also marks the raster as in use, drawn this frame or not
        t.misses = 0;
        t.lastKey = h;
        return true;
    }
    bool holdsStill = t.lastKey == h;
    t.lastKey = h;
    if (t.misses >= kMissesBeforeDirect && !holdsStill) return false;
    ++t.misses;
    return worthKeeping(PixelBox::around(at.phase.apply(local)));
}

// Draws the leaf straight into the output. An opacity below one needs the drawing composited as a layer,
// kept to the drawing's own pixels; a single fill takes it in its colour instead.
void FrameDrawer::drawDirect(cairo_t* cr, const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& ct,
                             const rt::Rect& local) {
    SplitColour s = splitColour(ct);
    PixelBox box = PixelBox::around(m.apply(local));
    if (LeafPainter::hasPictures(leaf) && !s.colour.isIdentity()) {
        // Pictures change colour pixel by pixel: draw into a raster of their own first.
        if (SurfacePtr r = rasterise(leaf, m, s.colour, box)) {
            cairo_set_source_surface(cr, r.get(), box.x0, box.y0);
            cairo_paint_with_alpha(cr, s.alpha);
        }
        return;
    }
    if (s.alpha >= 1 || LeafPainter::isSimple(leaf)) {
        painter_.paint(cr, leaf, m, s.alpha >= 1 ? s.colour : ct);
        return;
    }
    SavedState saved(cr);
    cairo_rectangle(cr, box.x0, box.y0, box.width(), box.height());
    cairo_clip(cr);
    cairo_push_group(cr);
    painter_.paint(cr, leaf, m, s.colour);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, s.alpha);
}

// Copies the leaf's raster `r` for its linear map and sub-pixel phase, or makes it first (into `r`) when
// null; false when it cannot be made.
bool FrameDrawer::drawCached(cairo_t* cr, const Leaf& leaf, const rt::Affine& m, const SplitColour& s,
                             const rt::Rect& local, const Raster*& r) {
    SubPixel at = SubPixel::of(m);
    if (!r) {
        RasterKey key = leafKey(leaf, m, at, s);
        PixelBox box = PixelBox::around(at.phase.apply(local));
        SurfacePtr surface = rasterise(leaf, at.phase, s.colour, box);
        if (!surface) return false;
        r = cache_.insert(key, Raster{std::move(surface), box.x0, box.y0});
        if (!r) return false;
    }
    blit(cr, *r, at.x, at.y, s.alpha);
    return true;
}

// A raster of the leaf covering `box` (in the device space of `m`), its colours through `colour`.
SurfacePtr FrameDrawer::rasterise(const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& colour,
                                  const PixelBox& box) {
    if (box.width() <= 0 || box.height() <= 0 || box.width() > 16384 || box.height() > 16384) return nullptr;
    SurfacePtr surface = makeImage(CAIRO_FORMAT_ARGB32, box.width(), box.height());
    if (!surface) return nullptr;
    bool perPixel = LeafPainter::hasPictures(leaf) && !colour.isIdentity();
    painter_.paint(makeContext(surface.get()).get(), leaf, rt::Affine::translate(-box.x0, -box.y0) * m,
                   perPixel ? rt::ColorTransform{} : colour);
    if (perPixel) applyColourTransform(surface.get(), colour);
    return surface;
}

void FrameDrawer::blit(cairo_t* cr, const Raster& r, double x, double y, double alpha) {
    cairo_set_source_surface(cr, r.surface.get(), x + r.x0, y + r.y0);
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
}

// Rasters larger than a few outputs' worth of pixels are not kept.
bool FrameDrawer::worthKeeping(const PixelBox& box) const {
    return double(box.width()) * box.height() <= 4 * std::max(1.0, view_.width() * view_.height());
}

}  // namespace render
