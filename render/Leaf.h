#pragma once
// The drawings at the leaves of the display list (shapes, morph shapes, static texts, bitmaps and text
// fields) and how each is drawn with cairo. A leaf knows nothing of caching: the renderer decides whether
// it is drawn straight into the output or into a raster that is kept.
#include <cairo.h>

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "render/Cairo.h"
#include "render/Resources.h"
#include "runtime/DisplayList.h"

namespace render {

struct Leaf {
    // The kinds in the order of `Definition`'s alternatives.
    enum class Kind : uint8_t { Shape, Morph, Text, Bitmap, Field };
    // The shared definition the leaf draws; never null.
    using Definition = std::variant<const rt::ShapeDef*, const rt::MorphShapeDef*, const rt::TextDef*,
                                    const rt::BitmapDef*, const rt::EditTextDef*>;
    Definition def;
    uint16_t ratio = 0;                 // morph shapes: 0..65535 from start to end
    const std::string* text = nullptr;  // text fields: the text shown

    Kind kind() const { return Kind(def.index()); }
    // The definition's address, which tells drawings apart in the caches.
    const void* identity() const {
        return std::visit([](auto* d) { return static_cast<const void*>(d); }, def);
    }
    const rt::ShapeDef& shape() const { return *std::get<const rt::ShapeDef*>(def); }
    const rt::MorphShapeDef& morph() const { return *std::get<const rt::MorphShapeDef*>(def); }
    const rt::TextDef& staticText() const { return *std::get<const rt::TextDef*>(def); }
    const rt::BitmapDef& bitmap() const { return *std::get<const rt::BitmapDef*>(def); }
    const rt::EditTextDef& field() const { return *std::get<const rt::EditTextDef*>(def); }
};

// The drawing a graphic or a text field shows; nothing for containers, buttons and empty objects.
std::optional<Leaf> leafOf(const rt::DisplayObject& object);

cairo_matrix_t toCairo(const rt::Affine& m);
// Adds `path` to the context's current path, in the current user space.
void appendPath(cairo_t* cr, const rt::Path& path);

class LeafPainter {
  public:
    explicit LeafPainter(Resources& resources);
    LeafPainter(const LeafPainter&) = delete;
    LeafPainter& operator=(const LeafPainter&) = delete;

    // What the leaf covers in its own coordinates, line widths and glyph ink included.
    rt::Rect bounds(const Leaf& leaf);
    // Draws the leaf, `m` mapping its coordinates to the context's device space. Solid colours (fills,
    // lines, text) go through `colour`; pictures (bitmaps, SVG) are drawn as they are.
    void paint(cairo_t* cr, const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& colour);
    // Adds the leaf's filled area to the current path (for masks).
    void appendOutline(cairo_t* cr, const Leaf& leaf, const rt::Affine& m);

    // True when the leaf holds pictures, whose colours a colour transform can only change pixel by pixel.
    static bool hasPictures(const Leaf& leaf);
    // True for one solid fill of a few straight edges and nothing else (a rectangle, a veil): drawing it
    // directly costs no more than copying a raster, and an opacity folds exactly into its colour.
    static bool isSimple(const Leaf& leaf);

  private:
    void paintShape(cairo_t* cr, const rt::ShapeDef& shape, const cairo_matrix_t& m,
                    const rt::ColorTransform& c);
    void paintRuns(cairo_t* cr, const rt::TextDef& text, const cairo_matrix_t& m, const rt::ColorTransform& c,
                   bool outlineOnly);
    void paintField(cairo_t* cr, const rt::EditTextDef& f, const std::string& text, const cairo_matrix_t& m,
                    const rt::ColorTransform& c, bool outlineOnly);
    bool placeField(cairo_t* cr, const rt::EditTextDef& f, const std::string& text, rt::Point& origin,
                    double& squeeze);
    rt::Rect textBounds(const rt::TextDef& text);
    rt::Rect fieldBounds(const rt::EditTextDef& f, const std::string& text);

    Resources& res_;
    FontOptionsPtr fontOptions_;
    SurfacePtr measureSurface_;
    ContextPtr measure_;  // a context for measuring text
    std::map<const rt::TextDef*, rt::Rect> textBounds_;
};

}  // namespace render
