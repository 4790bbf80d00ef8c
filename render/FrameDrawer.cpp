/*
 * Runs each frame's survey and then its drawing. survey advances the frame counter and clears the
 * per-frame choices. It walks the display list, picking rasters for leaves (chooseCached) and
 * flattening for still clips (chooseFlattened). It records each visible leaf's look hash, device
 * box and drawing order in now_, and diffs that against seen_ to produce damage rectangles.
 * drawStage then walks the same tree and follows the survey's choices in flattened_ and
 * cachedLeaves_. Rasters and tracks persist across frames until the scale changes or caching is
 * turned off.
 */
#include "render/FrameDrawer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace render {

namespace {

// Hidden only when both the alpha multiplier and the additive alpha are at most zero; am 0 with a
// positive aa still shows.
bool invisible(const rt::ColorTransform& ct) { return ct.am <= 0 && ct.aa <= 0; }

void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }

void mixAffine(std::size_t& h, const rt::Affine& m) {
    // Hashing the exact bits makes any change of placement, even a tiny sub-pixel one, change the
    // look.
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) mix(h, std::bit_cast<uint64_t>(v));
}

void mixLeaf(std::size_t& h, const Leaf& leaf) {
    mix(h, std::hash<const void*>()(leaf.identity()));
    mix(h, leaf.ratio);
    if (leaf.text) mix(h, std::hash<std::string>()(*leaf.text));
}

}  // namespace

SplitColour splitColour(const rt::ColorTransform& ct) {
    // An additive alpha, or a multiplier above 256, cannot act as a layer opacity, so everything
    // stays in the colours.
    if (ct.aa != 0 || ct.am > 256) return {ct, 1};
    rt::ColorTransform c = ct;
    c.am = 256;
    // Example: am 128 with aa 0 gives colours with am 256 and alpha 0.5; a negative am gives alpha
    // 0.
    return {c, std::max(0, int(ct.am)) / 256.0};
}

PixelBox PixelBox::around(const rt::Rect& r) {
    // Example: xmin 10.2 and xmax 20.0 give x0 9 and x1 21.
    return {int(std::floor(r.xmin)) - 1, int(std::floor(r.ymin)) - 1, int(std::ceil(r.xmax)) + 1,
            int(std::ceil(r.ymax)) + 1};
}

SubPixel SubPixel::of(const rt::Affine& m) {
    SubPixel p;
    p.x = std::floor(m.tx);
    p.y = std::floor(m.ty);
    // The fraction is rounded, so a tx just below a whole pixel can give qx equal to kPhaseSteps
    // rather than 0 at the next pixel.
    p.qx = int(std::lround((m.tx - p.x) * kPhaseSteps));
    p.qy = int(std::lround((m.ty - p.y) * kPhaseSteps));
    p.phase = {m.a, m.b, m.c, m.d, double(p.qx) / kPhaseSteps, double(p.qy) / kPhaseSteps};
    return p;
}

FrameDrawer::FrameDrawer(const rt::Movie& movie, Resources::Source assets)
    : movie_(movie), res_(movie, std::move(assets)), painter_(res_) {}

void FrameDrawer::setCaching(bool on) {
    caching_ = on;
    // Dropping tracks too means stillness counts start over when caching is turned back on.
    if (!on) {
        cache_.clear();
        tracks_.clear();
    }
}

void FrameDrawer::setScale(double scale) {
    // Any scale change discards the rasters made at the old scale, along with the tracks that
    // chose them.
    if (scale == scale_) return;
    cache_.clear();
    tracks_.clear();
    scale_ = scale;
}

void FrameDrawer::drawStage(cairo_t* cr, const rt::Stage& stage, const rt::Affine& base, const rt::Rect& view,
                            const rt::Rect& cull) {
    view_ = view;
    cull_ = cull;
    drawObject(cr, stage, base, {});
}

std::vector<PixelRect> FrameDrawer::survey(const rt::Stage& stage, const rt::Affine& base,
                                           const rt::Rect& view) {
    // The per-frame memos are cleared before the walk, so signatures, cached leaves and flattened
    // clips all reflect this frame only.
    ++frame_;
    cache_.beginFrame();
    forgetStaleTracks();
    signatures_.clear();
    cachedLeaves_.clear();
    flattened_.clear();
    view_ = view;
    // The view rounded outward to whole pixels; leaf boxes are clipped to it.
    surveyView_ = {int(std::floor(view.xmin)), int(std::floor(view.ymin)), int(std::ceil(view.xmax)),
                   int(std::ceil(view.ymax))};
    now_.clear();
    surveyObject(stage, base, {}, 0, 0);

    std::vector<PixelRect> damage;
    auto add = [&damage](const PixelBox& b) { damage.push_back({b.x0, b.y0, b.width(), b.height()}); };
    // Drawings that stay keep their order unless one of them is now drawn after a drawing it used to
    // come after: then what overlaps it may stack differently, and its place is redrawn.
    uint32_t latest = 0;
    // now_ is in drawing order. latest holds the largest old order among the drawings kept so far.
    // Example: A was at order 5 and B at order 2, but now A comes first; after A, latest is 5, and
    // B's 2 < 5 damages both B's old and new boxes.
    for (auto& [object, now] : now_) {
        auto it = seen_.find(object);
        if (it == seen_.end()) {
            add(now.box);
            continue;
        }
        const Seen& before = it->second;
        if (before.look != now.look || before.order < latest) {
            add(before.box);
            add(now.box);
        }
        latest = std::max(latest, before.order);
        // Erased here, so whatever stays in seen_ afterwards is gone this frame.
        seen_.erase(it);
    }
    for (const auto& [object, before] : seen_) add(before.box);  // gone: their old places are repaired
    // This survey becomes the previous one for the next frame.
    seen_.clear();
    for (const auto& [object, now] : now_) seen_.emplace(object, now);
    return damage;
}

void FrameDrawer::surveyObject(const rt::DisplayObject& o, const rt::Affine& parent,
                               const rt::ColorTransform& parentCt, std::size_t masks, std::size_t flat) {
    rt::Affine m = parent * o.matrix().toAffine();
    rt::ColorTransform ct = parentCt * o.colorTransform();
    // An invisible subtree is not recorded, so its drawings count as gone and their old places are
    // repaired.
    if (invisible(ct)) return;
    if (o.kind() == rt::DisplayKind::Graphic || o.kind() == rt::DisplayKind::TextField) {
        auto leaf = leafOf(o);
        if (!leaf) return;
        rt::Rect local = leafBounds(o, *leaf);
        if (local.isEmpty()) return;
        rt::Rect device = m.apply(local);
        PixelBox b = PixelBox::around(device);
        b = {std::max(b.x0, surveyView_.x0), std::max(b.y0, surveyView_.y0), std::min(b.x1, surveyView_.x1),
             std::min(b.y1, surveyView_.y1)};
        if (b.x1 <= b.x0 || b.y1 <= b.y0) return;  // nothing of it shows
        // How it is drawn is part of its look: a raster and a direct drawing differ in their faint edges.
        std::size_t look = masks;
        mix(look, flat);
        const Raster* found = nullptr;
        // A leaf inside a flattened clip is drawn into that clip's raster, so it gets no raster of
        // its own.
        if (!flat && chooseCached(o, *leaf, m, ct, local, found)) {
            cachedLeaves_.emplace(&o, found);
            mix(look, 0xcac4e);
        }
        mixLeaf(look, *leaf);
        mixAffine(look, m);
        for (int16_t v : {ct.rm, ct.gm, ct.bm, ct.am, ct.ra, ct.ga, ct.ba, ct.aa})
            mix(look, std::size_t(uint16_t(v)));
        // The order is the index in now_, which keeps drawing order.
        now_.push_back({&o, Seen{look, b, uint32_t(now_.size())}});
        return;
    }
    const auto* kids = childrenOf(o);
    if (!kids) return;
    // The stage is never flattened, and neither is a clip inside a clip already flattened.
    if (!flat && caching_ && o.kind() != rt::DisplayKind::Stage && chooseFlattened(o, m, ct)) {
        flattened_.insert(&o);
        // The `| 1` keeps the value non-zero, since 0 means not flattened.
        flat = std::hash<const void*>()(&o) | 1;
    }
    // The masks among the children, as drawChildren applies them: each clips the siblings above it up to
    // its clip depth, so a mask's shape and place are part of every drawing it clips.
    std::vector<std::pair<const rt::DisplayObject*, std::size_t>> active;
    // Masks gather in child order, so a mask affects only the siblings after it, as in
    // drawChildren.
    for (const auto& child : *kids) {
        if (!child) continue;
        if (child->clipDepth() > 0) {
            active.emplace_back(child.get(), maskLook(*child, m));
            continue;
        }
        std::size_t under = masks;
        for (const auto& [mask, look] : active)
            if (child->depth() > mask->depth() && child->depth() <= mask->clipDepth()) mix(under, look);
        surveyObject(*child, m, ct, under, flat);
    }
}

std::size_t FrameDrawer::maskLook(const rt::DisplayObject& mask, const rt::Affine& parent) {
    rt::Affine m = parent * mask.matrix().toAffine();
    std::size_t h = 0x6d61736b;
    if (auto leaf = leafOf(mask)) {
        mixLeaf(h, *leaf);
        mixAffine(h, m);
        return h;
    }
    // Masks nested inside a mask are skipped, matching the shape that appendMask builds.
    if (const auto* kids = childrenOf(mask))
        for (const auto& child : *kids)
            if (child && child->clipDepth() == 0) mix(h, maskLook(*child, m));
    return h;
}

rt::Rect FrameDrawer::leafBounds(const rt::DisplayObject& o, const Leaf& leaf) {
    if (leaf.kind() == Leaf::Kind::Field) {
        auto& memo = fieldBounds_[&o];
        // Measured again whenever the field's definition or text differs from what was memoised.
        if (memo.def != &leaf.field() || memo.text != *leaf.text) {
            memo = {&leaf.field(), *leaf.text, painter_.bounds(leaf)};
            // Above 4096 entries the whole map is cleared, including the entry just made, so the
            // bounds are copied out first.
            if (fieldBounds_.size() > 4096) {  // fields come and go; their addresses do not pile up for long
                rt::Rect r = memo.bounds;
                fieldBounds_.clear();
                return r;
            }
        }
        return memo.bounds;
    }
    // A morph's bounds hold both its ends, whatever its ratio.
    auto [it, fresh] = defBounds_.try_emplace(leaf.identity());
    // Measured once per identity and kept for the drawer's lifetime.
    if (fresh) it->second = painter_.bounds(leaf);
    return it->second;
}

const std::vector<std::shared_ptr<rt::DisplayObject>>* FrameDrawer::childrenOf(const rt::DisplayObject& o) {
    switch (o.kind()) {
        case rt::DisplayKind::Button:
            return &static_cast<const rt::SimpleButton&>(o).stateChildren();
        case rt::DisplayKind::Clip:
        case rt::DisplayKind::Stage:
            return &static_cast<const rt::DisplayObjectContainer&>(o).children();
        default:
            return nullptr;
    }
}

void FrameDrawer::forgetStaleTracks() {
    // Runs every 24 frames and drops the tracks of objects not surveyed in more than 72 frames.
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
            // If the raster cannot be made, or when already inside a raster, the clip falls
            // through to drawing its children.
            if (!inRaster_ && flattened_.count(&o) && drawFlattened(cr, o, m, ct)) break;
            drawChildren(cr, *childrenOf(o), m, ct);
            break;
        case rt::DisplayKind::Stage:
            drawChildren(cr, *childrenOf(o), m, ct);
            break;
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
        std::optional<SavedState> clipped;
        for (const rt::DisplayObject* mask : masks) {
            if (child->depth() <= mask->depth() || child->depth() > mask->clipDepth()) continue;
            // One saved state covers every mask over this child, so the clips intersect. It is
            // restored after the child is drawn, so no clip reaches the next sibling.
            if (!clipped) clipped.emplace(cr);
            clipTo(cr, *mask, m);
        }
        drawObject(cr, *child, m, ct);
    }
}

void FrameDrawer::clipTo(cairo_t* cr, const rt::DisplayObject& mask, const rt::Affine& parent) {
    cairo_new_path(cr);
    appendMask(cr, mask, parent);
    cairo_identity_matrix(cr);
    // With winding, overlapping parts of the mask's shapes all count as inside instead of
    // cancelling.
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
