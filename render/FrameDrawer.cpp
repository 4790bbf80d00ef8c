#include "render/FrameDrawer.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

bool invisible(const rt::ColorTransform& ct) { return ct.am <= 0 && ct.aa <= 0; }

}  // namespace

SplitColour splitColour(const rt::ColorTransform& ct) {
    if (ct.aa != 0 || ct.am > 256) return {ct, 1};
    rt::ColorTransform c = ct;
    c.am = 256;
    return {c, std::max(0, int(ct.am)) / 256.0};
}

PixelBox PixelBox::around(const rt::Rect& r) {
    return {int(std::floor(r.xmin)) - 1, int(std::floor(r.ymin)) - 1, int(std::ceil(r.xmax)) + 1,
            int(std::ceil(r.ymax)) + 1};
}

SubPixel SubPixel::of(const rt::Affine& m) {
    SubPixel p;
    p.x = std::floor(m.tx);
    p.y = std::floor(m.ty);
    p.qx = int(std::lround((m.tx - p.x) * kPhaseSteps));
    p.qy = int(std::lround((m.ty - p.y) * kPhaseSteps));
    p.phase = {m.a, m.b, m.c, m.d, double(p.qx) / kPhaseSteps, double(p.qy) / kPhaseSteps};
    return p;
}

FrameDrawer::FrameDrawer(const rt::Movie& movie, Resources::Source assets)
    : movie_(movie), res_(movie, std::move(assets)), painter_(res_) {}

void FrameDrawer::setCaching(bool on) {
    caching_ = on;
    if (!on) {
        cache_.clear();
        tracks_.clear();
    }
}

void FrameDrawer::setScale(double scale) {
    if (scale == scale_) return;
    cache_.clear();
    tracks_.clear();
    scale_ = scale;
}

void FrameDrawer::drawStage(cairo_t* cr, const rt::Stage& stage, const rt::Affine& base, const rt::Rect& view) {
    ++frame_;
    cache_.beginFrame();
    forgetStaleTracks();
    signatures_.clear();
    view_ = view;
    drawObject(cr, stage, base, {});
}

const std::vector<std::shared_ptr<rt::DisplayObject>>* FrameDrawer::childrenOf(const rt::DisplayObject& o) {
    switch (o.kind()) {
        case rt::DisplayKind::Button: return &static_cast<const rt::SimpleButton&>(o).stateChildren();
        case rt::DisplayKind::Clip:
        case rt::DisplayKind::Stage: return &static_cast<const rt::DisplayObjectContainer&>(o).children();
        default: return nullptr;
    }
}

void FrameDrawer::forgetStaleTracks() {
    if (frame_ % 24 != 0) return;
    for (auto it = tracks_.begin(); it != tracks_.end();)
        it = frame_ - it->second.seen > 72 ? tracks_.erase(it) : std::next(it);
}

void FrameDrawer::drawObject(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& parent,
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
        case rt::DisplayKind::Clip:
            if (caching_ && drawFlattened(cr, o, m, ct)) break;
            drawChildren(cr, *childrenOf(o), m, ct);
            break;
        case rt::DisplayKind::Stage: drawChildren(cr, *childrenOf(o), m, ct); break;
    }
}

// Children back to front. A child with a clip depth is a mask: it is not drawn, and it clips the
// siblings above it up to that depth.
void FrameDrawer::drawChildren(cairo_t* cr, const std::vector<std::shared_ptr<rt::DisplayObject>>& kids,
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

void FrameDrawer::clipTo(cairo_t* cr, const rt::DisplayObject& mask, const rt::Affine& parent) {
    cairo_new_path(cr);
    appendMask(cr, mask, parent);
    cairo_identity_matrix(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
}

// A mask's shape is the filled area of everything it holds, whatever the colours and opacity.
void FrameDrawer::appendMask(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& parent) {
    rt::Affine m = parent * o.matrix().toAffine();
    if (auto leaf = leafOf(o)) {
        painter_.appendOutline(cr, *leaf, m);
        return;
    }
    const auto* kids = childrenOf(o);
    if (!kids) return;
    for (const auto& child : *kids)
        if (child && child->clipDepth() == 0) appendMask(cr, *child, m);
}

}  // namespace render
