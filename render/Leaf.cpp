/*
 * Turns display objects into leaves and draws each leaf kind with cairo. `leafOf` picks the
 * definition that a graphic or text field shows. `bounds` measures it, `paint` draws it under a
 * matrix and colour transform, and `appendOutline` adds its filled area to the current path for
 * masks. Every outline goes through `appendPath`, and morph shapes are first interpolated by
 * `morphPath`. Text is measured on a private 1×1 context that carries the same unhinted font
 * options `paint` uses, so measured ink matches drawn ink. Static-text bounds are cached by
 * definition address, and text fields are laid out by `placeField` both when measured and when
 * painted.
 */
#include "render/Leaf.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// cairo takes channels in 0..1, so each byte is divided by 255: r = 255 becomes 1.0 and a = 128
// becomes about 0.502.
void setColour(cairo_t* cr, rt::RGBA c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

rt::RGBA lerp(rt::RGBA a, rt::RGBA b, double t) {
    // The bytes are promoted to int, so a falling channel gives a negative step, which is then
    // rounded to nearest. For x = 200, y = 100, t = 0.25 the result is 200 - 25 = 175; a t within
    // 0..1 keeps the result within 0..255.
    auto ch = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// The outline of a morph shape at ratio t: each point moves straight from its start to its end.
// Outlines that do not pair up command for command keep their start.
rt::Path morphPath(const rt::MorphShapeDef& m, double t, bool* paired) {
    const auto& s = m.start.commands();
    const auto& e = m.end.commands();
    *paired = s.size() == e.size();
    for (std::size_t i = 0; *paired && i < s.size(); ++i) *paired = s[i].op == e[i].op;
    // The start outline is returned unchanged, and `*paired` tells the caller so.
    if (!*paired) return m.start;
    rt::Path out;
    auto at = [t](rt::Point a, rt::Point b) {
        return rt::Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        // All three point slots are interpolated for every command, and the switch uses only the
        // slots its op needs. At t = 0.5 a point going from (0,0) to (10,20) lands on (5,10).
        rt::Point p0 = at(s[i].p[0], e[i].p[0]), p1 = at(s[i].p[1], e[i].p[1]), p2 = at(s[i].p[2], e[i].p[2]);
        switch (s[i].op) {
            case rt::PathCommand::Op::Move:
                out.moveTo(p0.x, p0.y);
                break;
            case rt::PathCommand::Op::Line:
                out.lineTo(p0.x, p0.y);
                break;
            case rt::PathCommand::Op::Quad:
                out.quadTo(p0.x, p0.y, p1.x, p1.y);
                break;
            case rt::PathCommand::Op::Cubic:
                out.cubicTo(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y);
                break;
            case rt::PathCommand::Op::Close:
                out.close();
                break;
        }
    }
    return out;
}

// Text is filled as glyph outlines rather than shown as glyph images: glyph images land on whole pixels,
// outlines keep the text's exact sub-pixel place, so moving text glides and a raster matches a direct
// drawing.
void showText(cairo_t* cr, const std::string& text, rt::RGBA colour, bool outlineOnly) {
    // The glyph outlines are added at the current point. With `outlineOnly` the path is left for
    // the caller to use as a mask; otherwise it is filled with the winding rule, so overlapping
    // glyph contours stay filled.
    cairo_text_path(cr, text.c_str());
    if (outlineOnly) return;
    setColour(cr, colour);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

rt::Rect padded(rt::Rect r, double by) {
    // An empty rectangle stays empty, so padding never turns "nothing" into a small box that would
    // be culled or drawn.
    if (r.isEmpty()) return r;
    return {r.xmin - by, r.ymin - by, r.xmax + by, r.ymax + by};
}

}  // namespace

// A text field needs a format to become a leaf. A graphic needs a definition whose alternative is
// one of the four drawable kinds, and a morph shape also carries the object's ratio.
std::optional<Leaf> leafOf(const rt::DisplayObject& object) {
    if (object.kind() == rt::DisplayKind::TextField) {
        const auto& field = static_cast<const rt::TextField&>(object);
        const rt::EditTextDef* f = field.format();
        if (!f) return std::nullopt;
        // The leaf holds a pointer to the field's own text, so it is usable only while that field
        // lives.
        return Leaf{f, 0, &field.text()};
    }
    if (object.kind() != rt::DisplayKind::Graphic || !object.definition()) return std::nullopt;
    const rt::Character& c = *object.definition();
    if (auto* s = std::get_if<rt::ShapeDef>(&c)) return Leaf{s};
    if (auto* m = std::get_if<rt::MorphShapeDef>(&c)) return Leaf{m, object.ratio()};
    if (auto* t = std::get_if<rt::TextDef>(&c)) return Leaf{t};
    if (auto* b = std::get_if<rt::BitmapDef>(&c)) return Leaf{b};
    return std::nullopt;
}

// cairo_matrix_t's fields run xx, yx, xy, yy, x0, y0, and a, b, c, d, tx, ty fill them in that
// order.
cairo_matrix_t toCairo(const rt::Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

void appendPath(cairo_t* cr, const rt::Path& path) {
    // `cur` tracks the current point because a quad's conversion needs its start. `start` is kept
    // because cairo's close_path returns the current point to the subpath's start.
    rt::Point cur{}, start{};
    for (const auto& c : path.commands()) {
        switch (c.op) {
            case rt::PathCommand::Op::Move:
                cairo_move_to(cr, c.p[0].x, c.p[0].y);
                cur = start = c.p[0];
                break;
            case rt::PathCommand::Op::Line:
                cairo_line_to(cr, c.p[0].x, c.p[0].y);
                cur = c.p[0];
                break;
            case rt::PathCommand::Op::Quad: {
                // The cubic with the same curve: control points two thirds of the way to the quad's control.
                rt::Point q = c.p[0], e = c.p[1];
                // Example: with cur (0,0), control (3,3) and end (6,0), the cubic's controls are
                // (2,2) and (4,2).
                cairo_curve_to(cr, cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y),
                               e.x + 2.0 / 3 * (q.x - e.x), e.y + 2.0 / 3 * (q.y - e.y), e.x, e.y);
                cur = e;
                break;
            }
            case rt::PathCommand::Op::Cubic:
                cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
                cur = c.p[2];
                break;
            case rt::PathCommand::Op::Close:
                cairo_close_path(cr);
                cur = start;
                break;
        }
    }
}

// The 1×1 A8 surface exists only so `measure_` can answer extent queries; nothing drawn on it is
// ever read.
LeafPainter::LeafPainter(Resources& resources)
    : res_(resources),
      fontOptions_(cairo_font_options_create()),
      measureSurface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)),
      measure_(cairo_create(measureSurface_.get())) {
    // Glyphs unhinted and placed by their exact advances: the same text looks the same at every scale,
    // and a raster made once lines up with a direct drawing.
    cairo_font_options_set_hint_style(fontOptions_.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fontOptions_.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(fontOptions_.get(), CAIRO_ANTIALIAS_GRAY);
    // The measuring context gets the same options as `paint` sets, so extents match the glyphs
    // actually drawn.
    cairo_set_font_options(measure_.get(), fontOptions_.get());
}

// Bitmap leaves hold pictures, and so do shapes that have an SVG asset or any bitmap-filled
// record. Morphs, texts and fields never do.
bool LeafPainter::hasPictures(const Leaf& leaf) {
    if (leaf.kind() == Leaf::Kind::Bitmap) return true;
    if (leaf.kind() != Leaf::Kind::Shape) return false;
    const auto& s = leaf.shape();
    if (!s.svgAsset.empty()) return true;
    return std::any_of(s.records.begin(), s.records.end(),
                       [](const rt::ShapeRecord& r) { return r.fill.kind == rt::Fill::Kind::Bitmap; });
}

// Example: a rectangle written as a move, three lines and a close is 5 commands and qualifies. Any
// curve, a second record, a stroke or a non-solid fill rules a shape out.
bool LeafPainter::isSimple(const Leaf& leaf) {
    if (leaf.kind() != Leaf::Kind::Shape) return false;
    const auto& s = leaf.shape();
    if (s.records.size() != 1 || !s.svgAsset.empty()) return false;
    const auto& r = s.records[0];
    if (r.fill.kind != rt::Fill::Kind::Solid || r.stroke) return false;
    const auto& cmds = r.path.commands();
    return cmds.size() <= 6 && std::all_of(cmds.begin(), cmds.end(), [](const rt::PathCommand& c) {
               return c.op == rt::PathCommand::Op::Move || c.op == rt::PathCommand::Op::Line ||
                      c.op == rt::PathCommand::Op::Close;
           });
}

rt::Rect LeafPainter::bounds(const Leaf& leaf) {
    switch (leaf.kind()) {
        case Leaf::Kind::Shape: {
            rt::Rect r = rt::Rect::empty();
            for (const auto& rec : leaf.shape().records) {
                // A stroke is centred on the path, so it reaches half its width beyond the
                // outline.
                double line = rec.stroke ? rec.stroke->width / 2 : 0;
                // Records with neither fill nor stroke are skipped here just as `paintShape` skips
                // them.
                if (rec.fill.kind != rt::Fill::Kind::None || rec.stroke)
                    r.include(padded(rec.path.bounds(), line));
            }
            if (!leaf.shape().svgAsset.empty()) r.include(leaf.shape().svgBox);
            return r;
        }
        case Leaf::Kind::Morph: {
            // The union of both ends does not depend on the ratio, so it stays the same as the
            // morph advances.
            rt::Rect r = leaf.morph().start.bounds();
            r.include(leaf.morph().end.bounds());
            return r;
        }
        case Leaf::Kind::Text:
            return textBounds(leaf.staticText());
        case Leaf::Kind::Bitmap:
            // A bitmap is drawn from its local origin at its pixel size.
            return {0, 0, double(leaf.bitmap().width), double(leaf.bitmap().height)};
        case Leaf::Kind::Field:
            return fieldBounds(leaf.field(), *leaf.text);
    }
    return rt::Rect::empty();
}

rt::Rect LeafPainter::textBounds(const rt::TextDef& text) {
    // Entries are keyed by the definition's address and never erased, so each static text is
    // measured once for the painter's lifetime.
    auto it = textBounds_.find(&text);
    if (it != textBounds_.end()) return it->second;
    rt::Rect r = rt::Rect::empty();
    for (const auto& run : text.runs) {
        cairo_font_face_t* face = res_.font(run.font);
        // Runs without a font or text add nothing, matching `paintRuns`, which draws nothing for
        // them.
        if (!face || run.text.empty()) continue;
        cairo_set_font_face(measure_.get(), face);
        cairo_set_font_size(measure_.get(), run.size);
        cairo_text_extents_t e;
        cairo_text_extents(measure_.get(), run.text.c_str(), &e);
        // Extents are relative to the current point, so baseline plus bearing gives the ink's
        // top-left. Baseline (10,50), bearing (1,-12), size 30×14 gives ink (11,38)–(41,52),
        // padded by 1 to (10,37)–(42,53).
        double x = run.baseline.x + e.x_bearing, y = run.baseline.y + e.y_bearing;
        r.include(padded({x, y, x + e.width, y + e.height}, 1));
    }
    textBounds_[&text] = r;
    return r;
}

// Lays out a field's single line with the font set on `cr`: returns false without a font, else sets the
// baseline origin and the horizontal squeeze that fits the line into the box.
bool LeafPainter::placeField(cairo_t* cr, const rt::EditTextDef& f, const std::string& text,
                             rt::Point& origin, double& squeeze) {
    cairo_font_face_t* face = res_.font(f.font);
    if (!face) return false;
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, f.size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    // The box reaches 2 px beyond the text on every side; the line's ascent starts at that inner edge.
    // The faces standing in for the movie's fonts run a little wider than the originals, so a line that
    // would overflow its box is narrowed to fit rather than cut at the box's edge.
    double room = f.box.width() - 4;
    // Example: a box 104 wide leaves room 100; an advance of 125 gives squeeze 0.8 and a width of
    // 100. The `x_advance > 0` test keeps an empty advance from being divided by.
    squeeze = te.x_advance > room && te.x_advance > 0 ? room / te.x_advance : 1;
    double width = te.x_advance * squeeze;
    double x = f.box.xmin + 2;
    // Centring uses the full box width, with no 2 px inset, so an equal margin is left on both
    // sides.
    if (f.align == rt::TextAlign::Center) x = f.box.xmin + (f.box.width() - width) / 2;
    if (f.align == rt::TextAlign::Right) x = f.box.xmax - 2 - width;
    // The baseline sits one ascent below the box's inner top edge.
    origin = {x, f.box.ymin + 2 + fe.ascent};
    return true;
}

rt::Rect LeafPainter::fieldBounds(const rt::EditTextDef& f, const std::string& text) {
    rt::Point o;
    double squeeze = 1;
    // Empty text or a missing font gives an empty rectangle, so the field is culled and
    // `paintField` draws nothing either.
    if (text.empty() || !placeField(measure_.get(), f, text, o, squeeze)) return rt::Rect::empty();
    cairo_text_extents_t e;
    // `placeField` has just set the field's font on `measure_`, so this measures with it.
    cairo_text_extents(measure_.get(), text.c_str(), &e);
    // The squeeze narrows only horizontally: x bearing and width are scaled, y values are not.
    double x = o.x + e.x_bearing * squeeze, y = o.y + e.y_bearing;
    rt::Rect ink = padded({x, y, x + e.width * squeeze, y + e.height}, 1);
    // A field shows nothing outside its box.
    return {std::max(ink.xmin, f.box.xmin), std::max(ink.ymin, f.box.ymin), std::min(ink.xmax, f.box.xmax),
            std::min(ink.ymax, f.box.ymax)};
}

void LeafPainter::paint(cairo_t* cr, const Leaf& leaf, const rt::Affine& m,
                        const rt::ColorTransform& colour) {
    cairo_matrix_t cm = toCairo(m);
    SavedState saved(cr);
    cairo_set_font_options(cr, fontOptions_.get());
    switch (leaf.kind()) {
        case Leaf::Kind::Shape:
            paintShape(cr, leaf.shape(), cm, colour);
            break;
        case Leaf::Kind::Morph: {
            const auto& mo = leaf.morph();
            // The ratio maps to t in 0..1; 32768 gives about 0.5.
            double t = leaf.ratio / 65535.0;
            bool paired = true;
            rt::Path p = morphPath(mo, t, &paired);
            if (!paired)
                res_.warnOnce("a morph shape's start and end outlines do not pair up; its start is drawn");
            cairo_set_matrix(cr, &cm);
            appendPath(cr, p);
            // The fill colour is interpolated with the same t as the outline, then passed through
            // the colour transform.
            setColour(cr, colour.apply(lerp(mo.startColor, mo.endColor, t)));
            cairo_fill(cr);
            break;
        }
        case Leaf::Kind::Text:
            paintRuns(cr, leaf.staticText(), cm, colour, false);
            break;
        case Leaf::Kind::Bitmap: {
            cairo_surface_t* s = res_.picture(leaf.bitmap().asset);
            // A picture that cannot be resolved draws nothing.
            if (!s) break;
            cairo_set_matrix(cr, &cm);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            // The filled rectangle is the surface's own size, with the surface as source at the
            // leaf's origin.
            cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
            cairo_fill(cr);
            break;
        }
        case Leaf::Kind::Field:
            paintField(cr, leaf.field(), *leaf.text, cm, colour, false);
            break;
    }
}

void LeafPainter::paintShape(cairo_t* cr, const rt::ShapeDef& shape, const cairo_matrix_t& m,
                             const rt::ColorTransform& c) {
    for (const auto& rec : shape.records) {
        // These records are skipped just as `bounds` skips them.
        if (rec.fill.kind == rt::Fill::Kind::None && !rec.stroke) continue;
        // The matrix is set before the path is built because `appendPath` works in the current
        // user space.
        cairo_set_matrix(cr, &m);
        cairo_new_path(cr);
        appendPath(cr, rec.path);
        cairo_set_fill_rule(cr, rec.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        if (rec.fill.kind == rt::Fill::Kind::Solid) {
            setColour(cr, c.apply(rec.fill.color));
            cairo_fill_preserve(cr);
        } else if (rec.fill.kind == rt::Fill::Kind::Bitmap) {
            // When the bitmap cannot be resolved the fill is skipped, but the stroke is still
            // drawn.
            if (cairo_surface_t* s = res_.bitmap(rec.fill.bitmap)) {
                // The pattern is fixed to the user space in force when it is set: the drawing's coordinates.
                PatternPtr p(cairo_pattern_create_for_surface(s));
                // A cairo pattern matrix maps user space to pattern space, so the inverse of the
                // bitmap's placement is set.
                cairo_matrix_t pm = toCairo(rec.fill.bitmapMatrix.inverted());
                cairo_pattern_set_matrix(p.get(), &pm);
                cairo_pattern_set_filter(p.get(), rec.fill.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
                // Edges repeat their outermost pixels, so a band cut inside the picture has no seam.
                cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_PAD);
                cairo_set_source(cr, p.get());
                cairo_fill_preserve(cr);
            }
        }
        if (rec.stroke) {
            cairo_set_line_width(cr, rec.stroke->width);
            cairo_set_line_cap(cr, rec.stroke->roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            setColour(cr, c.apply(rec.stroke->color));
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
    if (!shape.svgAsset.empty()) {
        cairo_set_matrix(cr, &m);
        // The SVG is drawn after all records, on top of them, inside its box.
        res_.drawSvg(cr, shape.svgAsset, shape.svgBox);
    }
}

void LeafPainter::paintRuns(cairo_t* cr, const rt::TextDef& text, const cairo_matrix_t& m,
                            const rt::ColorTransform& c, bool outlineOnly) {
    // The matrix is set once for all runs; each run then moves to its own baseline.
    cairo_set_matrix(cr, &m);
    for (const auto& run : text.runs) {
        cairo_font_face_t* face = res_.font(run.font);
        if (!face || run.text.empty()) continue;
        cairo_set_font_face(cr, face);
        cairo_set_font_size(cr, run.size);
        cairo_move_to(cr, run.baseline.x, run.baseline.y);
        showText(cr, run.text, c.apply(run.color), outlineOnly);
    }
}

void LeafPainter::paintField(cairo_t* cr, const rt::EditTextDef& f, const std::string& text,
                             const cairo_matrix_t& m, const rt::ColorTransform& c, bool outlineOnly) {
    // An empty text draws nothing, just as `fieldBounds` gives it an empty rectangle.
    if (text.empty()) return;
    cairo_set_matrix(cr, &m);
    rt::Point o;
    double squeeze = 1;
    if (!placeField(cr, f, text, o, squeeze)) return;
    // Painting is clipped to the box; an outline is left unclipped.
    if (!outlineOnly) {
        cairo_rectangle(cr, f.box.xmin, f.box.ymin, f.box.width(), f.box.height());
        cairo_clip(cr);
    }
    // Moving to the origin and scaling x by the squeeze makes glyphs drawn at (0,0) fill exactly
    // the width `placeField` computed.
    cairo_translate(cr, o.x, o.y);
    cairo_scale(cr, squeeze, 1);
    cairo_move_to(cr, 0, 0);
    showText(cr, text, c.apply(f.color), outlineOnly);
}

// Only filled records count toward the mask; stroke-only records add nothing. An SVG adds its box
// and a bitmap its rectangle.
void LeafPainter::appendOutline(cairo_t* cr, const Leaf& leaf, const rt::Affine& m) {
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
    switch (leaf.kind()) {
        case Leaf::Kind::Shape:
            for (const auto& rec : leaf.shape().records)
                if (rec.fill.kind != rt::Fill::Kind::None) appendPath(cr, rec.path);
            if (!leaf.shape().svgAsset.empty()) {
                const rt::Rect& b = leaf.shape().svgBox;
                cairo_rectangle(cr, b.xmin, b.ymin, b.width(), b.height());
            }
            break;
        case Leaf::Kind::Morph: {
            bool paired = true;
            // An unpaired morph adds its start outline, and no warning is given here.
            appendPath(cr, morphPath(leaf.morph(), leaf.ratio / 65535.0, &paired));
            break;
        }
        case Leaf::Kind::Text:
            cairo_set_font_options(cr, fontOptions_.get());
            // The empty colour transform is never applied, since outline mode only builds the
            // path.
            paintRuns(cr, leaf.staticText(), cm, {}, true);
            break;
        case Leaf::Kind::Bitmap:
            cairo_rectangle(cr, 0, 0, leaf.bitmap().width, leaf.bitmap().height);
            break;
        case Leaf::Kind::Field:
            cairo_set_font_options(cr, fontOptions_.get());
            paintField(cr, leaf.field(), *leaf.text, cm, {}, true);
            break;
    }
    // cairo stores paths in device space, so resetting the matrix leaves the added outline in
    // place while the leaf's transform and any field translate or scale stop applying to later
    // calls.
    cairo_identity_matrix(cr);
}

}  // namespace render
