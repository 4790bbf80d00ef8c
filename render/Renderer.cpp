#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "render/Leaf.h"
#include "render/Pixels.h"
#include "render/RasterCache.h"
#include "render/Resources.h"

namespace render {

namespace {

// A colour transform split into what can be baked into a drawing's colours and an opacity applied when
// the drawing is composited. The opacity is a layer's: overlapping parts of one drawing do not show
// through each other. An additive alpha does not split off, so it stays with the colours.
struct Split {
    rt::ColorTransform colour;
    double alpha = 1;
};

Split split(const rt::ColorTransform& ct) {
    if (ct.aa != 0 || ct.am > 256) return {ct, 1};
    rt::ColorTransform c = ct;
    c.am = 256;
    return {c, std::max(0, int(ct.am)) / 256.0};
}

bool invisible(const rt::ColorTransform& ct) { return ct.am <= 0 && ct.aa <= 0; }

// Whole device pixels covering `r`, with a pixel to spare for anti-aliased edges.
struct PixelBox {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

PixelBox pixelBox(const rt::Rect& r) {
    return {int(std::floor(r.xmin)) - 1, int(std::floor(r.ymin)) - 1, int(std::ceil(r.xmax)) + 1,
            int(std::ceil(r.ymax)) + 1};
}

// A leaf that kept changing its raster key this many frames in a row is drawn directly until it holds
// still: a zooming or turning drawing would otherwise be rasterised anew on every frame.
constexpr int kMissesBeforeDirect = 2;
// Rasters larger than this many outputs' worth of pixels are not kept.
constexpr double kMaxRasterOutputs = 4;

}  // namespace

struct Renderer::Impl {
    Impl(const rt::Movie& m, AssetSource assets) : movie(m), res(m, std::move(assets)), painter(res) {}

    const rt::Movie& movie;
    Resources res;
    LeafPainter painter;
    RasterCache cache;
    bool caching = true;
    double scale = 0;
    rt::Rect view;  // the stage's area in the output, in pixels
    uint64_t frame = 0;

    struct Track {
        std::size_t lastKey = 0;
        int misses = 0;
        uint64_t seen = 0;
    };
    std::unordered_map<const rt::DisplayObject*, Track> tracks;

    void drawObject(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& parent,
                    const rt::ColorTransform& parentCt);
    void drawChildren(cairo_t* cr, const std::vector<std::shared_ptr<rt::DisplayObject>>& kids,
                      const rt::Affine& m, const rt::ColorTransform& ct);
    void drawLeaf(cairo_t* cr, const rt::DisplayObject& o, const Leaf& leaf, const rt::Affine& m,
                  const rt::ColorTransform& ct);
    void drawDirect(cairo_t* cr, const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& ct,
                    const rt::Rect& local);
    bool drawCached(cairo_t* cr, const rt::DisplayObject& o, const Leaf& leaf, const rt::Affine& m,
                    const Split& s, const rt::Rect& local);
    cairo_surface_t* rasterise(const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& colour,
                               const PixelBox& box);
    void clipTo(cairo_t* cr, const rt::DisplayObject& mask, const rt::Affine& parent);
    void appendMask(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& parent);
    void forgetStaleTracks();
};

void Renderer::Impl::drawObject(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& parent,
                                const rt::ColorTransform& parentCt) {
    rt::Affine m = parent * o.matrix().toAffine();
    rt::ColorTransform ct = parentCt * o.colorTransform();
    if (invisible(ct)) return;
    switch (o.kind()) {
        case rt::DisplayKind::Graphic:
        case rt::DisplayKind::TextField:
            if (auto leaf = leafOf(o)) drawLeaf(cr, o, *leaf, m, ct);
            break;
        case rt::DisplayKind::Button:
            drawChildren(cr, static_cast<const rt::SimpleButton&>(o).stateChildren(), m, ct);
            break;
        case rt::DisplayKind::Clip:
        case rt::DisplayKind::Stage:
            drawChildren(cr, static_cast<const rt::DisplayObjectContainer&>(o).children(), m, ct);
            break;
    }
}

// Children back to front. A child with a clip depth is a mask: it is not drawn, and it clips the
// siblings above it up to that depth.
void Renderer::Impl::drawChildren(cairo_t* cr, const std::vector<std::shared_ptr<rt::DisplayObject>>& kids,
                                  const rt::Affine& m, const rt::ColorTransform& ct) {
    std::vector<const rt::DisplayObject*> masks;
    for (const auto& child : kids) {
        if (!child) continue;
        if (child->clipDepth() > 0) {
            masks.push_back(child.get());
            continue;
        }
        bool clipped = false;
        for (const rt::DisplayObject* mask : masks) {
            if (child->depth() <= mask->depth() || child->depth() > mask->clipDepth()) continue;
            if (!clipped) cairo_save(cr);
            clipped = true;
            clipTo(cr, *mask, m);
        }
        drawObject(cr, *child, m, ct);
        if (clipped) cairo_restore(cr);
    }
}

void Renderer::Impl::clipTo(cairo_t* cr, const rt::DisplayObject& mask, const rt::Affine& parent) {
    cairo_new_path(cr);
    appendMask(cr, mask, parent);
    cairo_identity_matrix(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
}

// A mask's shape is the filled area of everything it holds, whatever the colours and opacity.
void Renderer::Impl::appendMask(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& parent) {
    rt::Affine m = parent * o.matrix().toAffine();
    if (auto leaf = leafOf(o)) {
        painter.appendOutline(cr, *leaf, m);
        return;
    }
    const std::vector<std::shared_ptr<rt::DisplayObject>>* kids = nullptr;
    if (o.kind() == rt::DisplayKind::Button) kids = &static_cast<const rt::SimpleButton&>(o).stateChildren();
    if (o.kind() == rt::DisplayKind::Clip) kids = &static_cast<const rt::DisplayObjectContainer&>(o).children();
    if (!kids) return;
    for (const auto& child : *kids)
        if (child && child->clipDepth() == 0) appendMask(cr, *child, m);
}

void Renderer::Impl::drawLeaf(cairo_t* cr, const rt::DisplayObject& o, const Leaf& leaf, const rt::Affine& m,
                              const rt::ColorTransform& ct) {
    rt::Rect local = painter.bounds(leaf);
    if (local.isEmpty() || !m.apply(local).intersects(view)) return;  // nothing of it shows
    Split s = split(ct);
    bool cacheable = caching && leaf.kind != Leaf::Kind::Morph && !LeafPainter::isSimple(leaf);
    if (cacheable && drawCached(cr, o, leaf, m, s, local)) return;
    drawDirect(cr, leaf, m, ct, local);
}

// Draws the leaf straight into the output. An opacity below one needs the drawing composited as a layer,
// kept to the drawing's own pixels; a single fill takes it in its colour instead.
void Renderer::Impl::drawDirect(cairo_t* cr, const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& ct,
                                const rt::Rect& local) {
    Split s = split(ct);
    PixelBox box = pixelBox(m.apply(local));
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
        painter.paint(cr, leaf, m, s.alpha >= 1 ? s.colour : ct);
        return;
    }
    cairo_save(cr);
    cairo_rectangle(cr, box.x0, box.y0, box.width(), box.height());
    cairo_clip(cr);
    cairo_push_group(cr);
    painter.paint(cr, leaf, m, s.colour);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, s.alpha);
    cairo_restore(cr);
}

// Copies the leaf's raster for its linear map and sub-pixel phase, making it first if needed; false when
// the leaf is better drawn directly this time.
bool Renderer::Impl::drawCached(cairo_t* cr, const rt::DisplayObject& o, const Leaf& leaf, const rt::Affine& m,
                                const Split& s, const rt::Rect& local) {
    double fx = std::floor(m.tx), fy = std::floor(m.ty);
    int qx = int(std::lround((m.tx - fx) * kPhaseSteps)), qy = int(std::lround((m.ty - fy) * kPhaseSteps));
    RasterKey key{leaf.def, leaf.text ? *leaf.text : std::string(), m.a, m.b, m.c, m.d, qx, qy, s.colour};
    const Raster* r = cache.find(key);
    Track& t = tracks[&o];
    t.seen = frame;
    std::size_t h = RasterKeyHash()(key);
    if (!r) {
        bool holdsStill = t.lastKey == h;
        t.lastKey = h;
        if (t.misses >= kMissesBeforeDirect && !holdsStill) return false;
        ++t.misses;
        rt::Affine phase{m.a, m.b, m.c, m.d, double(qx) / kPhaseSteps, double(qy) / kPhaseSteps};
        PixelBox box = pixelBox(phase.apply(local));
        if (double(box.width()) * box.height() > kMaxRasterOutputs * view.width() * view.height()) return false;
        cairo_surface_t* surface = rasterise(leaf, phase, s.colour, box);
        if (!surface) return false;
        r = cache.insert(key, Raster{surface, box.x0, box.y0});
        if (!r) return false;
    } else {
        t.misses = 0;
        t.lastKey = h;
    }
    cairo_set_source_surface(cr, r->surface, fx + r->x0, fy + r->y0);
    if (s.alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, s.alpha);
    return true;
}

// A raster of the leaf covering `box` (in the device space of `m`), its colours through `colour`.
cairo_surface_t* Renderer::Impl::rasterise(const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& colour,
                                           const PixelBox& box) {
    if (box.width() <= 0 || box.height() <= 0 || box.width() > 16384 || box.height() > 16384) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface);
    bool perPixel = LeafPainter::hasPictures(leaf) && !colour.isIdentity();
    painter.paint(cr, leaf, rt::Affine::translate(-box.x0, -box.y0) * m, perPixel ? rt::ColorTransform{} : colour);
    cairo_destroy(cr);
    if (perPixel) applyColourTransform(surface, colour);
    return surface;
}

void Renderer::Impl::forgetStaleTracks() {
    if (frame % 24 != 0) return;
    for (auto it = tracks.begin(); it != tracks.end();)
        it = frame - it->second.seen > 72 ? tracks.erase(it) : std::next(it);
}

Renderer::Renderer(const rt::Movie& movie, AssetSource assets)
    : impl_(std::make_unique<Impl>(movie, std::move(assets))) {}
Renderer::~Renderer() = default;

Renderer::Viewport Renderer::viewport(int width, int height) const {
    double sw = impl_->movie.width, sh = impl_->movie.height;
    double s = std::min(width / sw, height / sh);
    return {s, (width - sw * s) / 2, (height - sh * s) / 2};
}

void Renderer::draw(rt::Stage& stage, cairo_surface_t* target) {
    Impl& im = *impl_;
    int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    if (w <= 0 || h <= 0) return;
    Viewport v = viewport(w, h);
    if (v.scale != im.scale) {
        // Rasters are made for one output scale; a new one makes them all useless.
        im.cache.clear();
        im.tracks.clear();
        im.scale = v.scale;
    }
    ++im.frame;
    im.cache.beginFrame();
    im.forgetStaleTracks();
    double sw = im.movie.width * v.scale, sh = im.movie.height * v.scale;
    im.view = {v.x, v.y, v.x + sw, v.y + sh};

    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr, v.x, v.y, sw, sh);
    cairo_clip(cr);
    rt::RGBA bg = im.movie.background;
    cairo_set_source_rgb(cr, bg.r / 255.0, bg.g / 255.0, bg.b / 255.0);
    cairo_paint(cr);
    im.drawObject(cr, stage, rt::Affine{v.scale, 0, 0, v.scale, v.x, v.y}, {});
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

bool Renderer::writePng(rt::Stage& stage, const std::string& path, double scale) {
    int w = int(std::lround(impl_->movie.width * scale)), h = int(std::lround(impl_->movie.height * scale));
    if (w <= 0 || h <= 0) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    draw(stage, s);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

void Renderer::setCaching(bool on) {
    impl_->caching = on;
    if (!on) {
        impl_->cache.clear();
        impl_->tracks.clear();
    }
}

Renderer::CacheStats Renderer::cacheStats() const {
    auto s = impl_->cache.stats();
    return {s.hits, s.misses, s.entries, s.bytes};
}

}  // namespace render
