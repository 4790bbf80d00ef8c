#include "render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "render/FrameDrawer.h"

namespace render {

struct Renderer::Impl {
    Impl(const rt::Movie& m, AssetSource assets) : movie(m), drawer(m, std::move(assets)) {}

    rt::Rect stageRect(const Letterbox& v) const {
        return {v.x, v.y, v.x + movie.width * v.scale, v.y + movie.height * v.scale};
    }

    // Draws the parts `rects` of the output: the bars in black, the stage's background, then every drawing
    // that reaches them. `survey` first notes the stage as drawn (drawChanges has done so already).
    void paint(rt::Stage& stage, cairo_surface_t* target, const Letterbox& v,
               const std::vector<PixelRect>& rects, bool survey = true) {
        int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
        drawer.setScale(v.scale);
        rt::Rect view = stageRect(v);
        if (survey) drawer.survey(stage, v.affine(), view);
        ContextPtr owner = makeContext(target);
        cairo_t* cr = owner.get();
        // One rectangle at a time: cairo draws some things a level or two differently under a clip of
        // several rectangles than under one, and a part drawn again must match the whole drawn at once.
        for (const PixelRect& r : rects) {
            SavedState saved(cr);
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_clip(cr);
            // Black (the bars), then the stage's background over it, then its drawings. The rectangle is
            // whole pixels, so the black replaces whatever was there and a pixel the stage's edge crosses
            // comes out the same however often it is redrawn. A rectangle inside the stage needs no black.
            rt::RGBA bg = movie.background;
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            if (r.x < view.xmin || r.y < view.ymin || r.x + r.w > view.xmax || r.y + r.h > view.ymax) {
                cairo_paint(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                cairo_rectangle(cr, view.xmin, view.ymin, view.width(), view.height());
                cairo_clip(cr);
            }
            cairo_set_source_rgb(cr, bg.r / 255.0, bg.g / 255.0, bg.b / 255.0);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            rt::Rect cull{std::max<double>(r.x, view.xmin), std::max<double>(r.y, view.ymin),
                          std::min<double>(r.x + r.w, view.xmax), std::min<double>(r.y + r.h, view.ymax)};
            drawer.drawStage(cr, stage, v.affine(), view, cull);
        }
        owner.reset();
        cairo_surface_flush(target);
        keptW = w;
        keptH = h;
        keptScale = v.scale;
    }

    const rt::Movie& movie;
    FrameDrawer drawer;
    // The size and scale of the last drawing, which drawChanges builds on.
    int keptW = 0, keptH = 0;
    double keptScale = 0;
};

Renderer::Renderer(const rt::Movie& movie, AssetSource assets)
    : impl_(std::make_unique<Impl>(movie, std::move(assets))) {}
Renderer::~Renderer() = default;

Letterbox Renderer::viewport(int width, int height) const {
    return Letterbox::fit(width, height, impl_->movie.width, impl_->movie.height);
}

void Renderer::draw(rt::Stage& stage, cairo_surface_t* target) {
    int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    if (w <= 0 || h <= 0) return;
    impl_->paint(stage, target, viewport(w, h), {{0, 0, w, h}});
}

std::vector<PixelRect> Renderer::drawChanges(rt::Stage& stage, cairo_surface_t* target) {
    int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    if (w <= 0 || h <= 0) return {};
    Letterbox v = viewport(w, h);
    if (w != impl_->keptW || h != impl_->keptH || v.scale != impl_->keptScale) {
        impl_->paint(stage, target, v, {{0, 0, w, h}});
        return {{0, 0, w, h}};
    }
    std::vector<PixelRect> changed =
        coalesce(impl_->drawer.survey(stage, v.affine(), impl_->stageRect(v)), w, h);
    if (!changed.empty()) impl_->paint(stage, target, v, changed, false);
    return changed;
}

bool Renderer::writePng(rt::Stage& stage, const std::string& path, double scale) {
    int w = int(std::lround(impl_->movie.width * scale)), h = int(std::lround(impl_->movie.height * scale));
    if (w <= 0 || h <= 0) return false;
    SurfacePtr s = makeImage(CAIRO_FORMAT_ARGB32, w, h);
    if (!s) return false;
    draw(stage, s.get());
    return cairo_surface_write_to_png(s.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Renderer::setCaching(bool on) { impl_->drawer.setCaching(on); }

Renderer::CacheStats Renderer::cacheStats() const {
    auto s = impl_->drawer.stats();
    return {s.hits, s.misses, s.entries, s.bytes};
}

}  // namespace render
