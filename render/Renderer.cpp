#include "render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "render/FrameDrawer.h"

namespace render {

struct Renderer::Impl {
    Impl(const rt::Movie& m, AssetSource assets) : movie(m), drawer(m, std::move(assets)) {}
    const rt::Movie& movie;
    FrameDrawer drawer;
};

Renderer::Renderer(const rt::Movie& movie, AssetSource assets)
    : impl_(std::make_unique<Impl>(movie, std::move(assets))) {}
Renderer::~Renderer() = default;

Renderer::Viewport Renderer::viewport(int width, int height) const {
    double sw = impl_->movie.width, sh = impl_->movie.height;
    double s = std::min(width / sw, height / sh);
    return {s, (width - sw * s) / 2, (height - sh * s) / 2};
}

void Renderer::draw(rt::Stage& stage, cairo_surface_t* target) {
    int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    if (w <= 0 || h <= 0) return;
    Viewport v = viewport(w, h);
    impl_->drawer.setScale(v.scale);
    double sw = impl_->movie.width * v.scale, sh = impl_->movie.height * v.scale;

    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Black bars beside or above and below the stage, then the stage's background under its drawings.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, v.x, v.y, sw, sh);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_rectangle(cr, v.x, v.y, sw, sh);
    cairo_clip(cr);
    rt::RGBA bg = impl_->movie.background;
    cairo_set_source_rgb(cr, bg.r / 255.0, bg.g / 255.0, bg.b / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    impl_->drawer.drawStage(cr, stage, rt::Affine{v.scale, 0, 0, v.scale, v.x, v.y}, {v.x, v.y, v.x + sw, v.y + sh});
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

void Renderer::setCaching(bool on) { impl_->drawer.setCaching(on); }

Renderer::CacheStats Renderer::cacheStats() const {
    auto s = impl_->drawer.stats();
    return {s.hits, s.misses, s.entries, s.bytes};
}

}  // namespace render
