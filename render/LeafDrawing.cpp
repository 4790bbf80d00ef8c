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
    rt::Rect local = painter_.bounds(leaf);
    if (local.isEmpty() || !m.apply(local).intersects(view_)) return;  // nothing of it shows
    SplitColour s = splitColour(ct);
    bool cacheable = caching_ && leaf.kind != Leaf::Kind::Morph && !LeafPainter::isSimple(leaf);
    if (cacheable && drawCached(cr, o, leaf, m, s, local)) return;
    drawDirect(cr, leaf, m, ct, local);
}

// Draws the leaf straight into the output. An opacity below one needs the drawing composited as a layer,
// kept to the drawing's own pixels; a single fill takes it in its colour instead.
void FrameDrawer::drawDirect(cairo_t* cr, const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& ct,
                                const rt::Rect& local) {
    SplitColour s = splitColour(ct);
    PixelBox box = PixelBox::around(m.apply(local));
    if (LeafPainter::hasPictures(leaf) && !s.colour.isIdentity()) {
        // Pictures change colour pixel by pixel: draw into a raster of their own first.
        if (cairo_surface_t* r = rasterise(leaf, m, s.colour, box)) {
            cairo_set_source_surface(cr, r, box.x0, box.y0);
            cairo_paint_with_alpha(cr, s.alpha);
            cairo_surface_destroy(r);
        }
        return;
    }
    if (s.alpha >= 1 || LeafPainter::isSimple(leaf)) {
        painter_.paint(cr, leaf, m, s.alpha >= 1 ? s.colour : ct);
        return;
    }
    cairo_save(cr);
    cairo_rectangle(cr, box.x0, box.y0, box.width(), box.height());
    cairo_clip(cr);
    cairo_push_group(cr);
    painter_.paint(cr, leaf, m, s.colour);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, s.alpha);
    cairo_restore(cr);
}

// Copies the leaf's raster for its linear map and sub-pixel phase, making it first if needed; false when
// the leaf is better drawn directly this time.
bool FrameDrawer::drawCached(cairo_t* cr, const rt::DisplayObject& o, const Leaf& leaf, const rt::Affine& m,
                                const SplitColour& s, const rt::Rect& local) {
    SubPixel at = SubPixel::of(m);
    RasterKey key{leaf.def, leaf.text ? *leaf.text : std::string(), m.a, m.b, m.c, m.d, at.qx, at.qy, s.colour};
    const Raster* r = cache_.find(key);
    Track& t = tracks_[&o];
    t.seen = frame_;
    std::size_t h = RasterKeyHash()(key);
    if (!r) {
        bool holdsStill = t.lastKey == h;
        t.lastKey = h;
        if (t.misses >= kMissesBeforeDirect && !holdsStill) return false;
        ++t.misses;
        PixelBox box = PixelBox::around(at.phase.apply(local));
        if (!worthKeeping(box)) return false;
        cairo_surface_t* surface = rasterise(leaf, at.phase, s.colour, box);
        if (!surface) return false;
        r = cache_.insert(key, Raster{surface, box.x0, box.y0});
        if (!r) return false;
    } else {
        t.misses = 0;
        t.lastKey = h;
    }
    blit(cr, *r, at.x, at.y, s.alpha);
    return true;
}

// A raster of the leaf covering `box` (in the device space of `m`), its colours through `colour`.
cairo_surface_t* FrameDrawer::rasterise(const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& colour,
                                           const PixelBox& box) {
    if (box.width() <= 0 || box.height() <= 0 || box.width() > 16384 || box.height() > 16384) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface);
    bool perPixel = LeafPainter::hasPictures(leaf) && !colour.isIdentity();
    painter_.paint(cr, leaf, rt::Affine::translate(-box.x0, -box.y0) * m, perPixel ? rt::ColorTransform{} : colour);
    cairo_destroy(cr);
    if (perPixel) applyColourTransform(surface, colour);
    return surface;
}

void FrameDrawer::blit(cairo_t* cr, const Raster& r, double x, double y, double alpha) {
    cairo_set_source_surface(cr, r.surface, x + r.x0, y + r.y0);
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
