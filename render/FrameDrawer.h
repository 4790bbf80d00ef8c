#pragma once
// The renderer's inner workings: the survey of the display list that finds what changed, the walk that
// draws it, leaves drawn directly or copied from their rasters, and still clips flattened into one raster.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "render/Damage.h"
#include "render/Leaf.h"
#include "render/RasterCache.h"
#include "render/Resources.h"
#include "runtime/DisplayList.h"

namespace render {

// A colour transform split into what can be baked into a drawing's colours and an opacity applied when
// the drawing is composited. The opacity is a layer's: overlapping parts of one drawing do not show
// through each other. An additive alpha does not split off, so it stays with the colours.
struct SplitColour {
    rt::ColorTransform colour;
    double alpha = 1;
};
SplitColour splitColour(const rt::ColorTransform& ct);

// Whole device pixels covering a rectangle, with a pixel to spare for anti-aliased edges.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    static PixelBox around(const rt::Rect& r);
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// A device position split into whole pixels and a phase rounded to 1/kPhaseSteps of a pixel; `phase` is
// the map with the linear part of the original and the phase alone as its translation.
struct SubPixel {
    double x = 0, y = 0;
    int qx = 0, qy = 0;
    rt::Affine phase;
    static SubPixel of(const rt::Affine& m);
};

class FrameDrawer {
  public:
    FrameDrawer(const rt::Movie& movie, Resources::Source assets);

    // Draws the stage into `cr` with `base` mapping stage pixels to the output's; `view` is what of the
    // output can show. Only drawings that reach `cull` are drawn (the context is clipped to it or less).
    void drawStage(cairo_t* cr, const rt::Stage& stage, const rt::Affine& base, const rt::Rect& view,
                   const rt::Rect& cull);

    // Starts a frame: walks the display list, chooses how each drawing is drawn (from a raster or
    // directly, in a still clip's raster or on its own), and notes every drawing that shows in `view` with
    // what decides its pixels (definition, text, morph ratio, full placement, colour, masks over it, the
    // way it is drawn) and its device pixels. Returns the places that differ from the previous survey: old
    // and new places of drawings that appeared, went, changed or changed their order. drawStage draws the
    // frame surveyed last; the first survey after a new scale returns nothing useful, the caller draws
    // everything then.
    std::vector<PixelRect> survey(const rt::Stage& stage, const rt::Affine& base, const rt::Rect& view);
    void setCaching(bool on);
    // Rasters are made for one output scale; a new scale drops them all.
    void setScale(double scale);
    RasterCache::Stats stats() const { return cache_.stats(); }

  private:
    // What the renderer remembers of one display object between frames, to choose how to draw it.
    struct Track {
        std::size_t lastKey = 0;
        int misses = 0;  // leaves: raster look-ups missed in a row
        int still = 0;   // clips: frames in a row with the same content and placement
        uint64_t seen = 0;
        double x = 0, y = 0;  // clips: the whole-pixel position at the last survey
        bool moved = false;   // clips: that position differed from the one before
    };

    // What one drawing looked like at the last survey.
    struct Seen {
        std::size_t look = 0;  // what decides its pixels, hashed
        PixelBox box;          // its device pixels, within the view
        uint32_t order = 0;    // its place in the drawing order
    };
    // `flat`: the clip whose raster this object is drawn in, hashed, or 0.
    void surveyObject(const rt::DisplayObject& o, const rt::Affine& parent,
                      const rt::ColorTransform& parentCt, std::size_t masks, std::size_t flat);
    std::size_t maskLook(const rt::DisplayObject& mask, const rt::Affine& parent);
    // The leaf's bounds in its own coordinates, remembered per definition (and text, for fields).
    rt::Rect leafBounds(const rt::DisplayObject& o, const Leaf& leaf);

    void drawObject(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& parent,
                    const rt::ColorTransform& parentCt);
    void drawChildren(cairo_t* cr, const std::vector<std::shared_ptr<rt::DisplayObject>>& kids,
                      const rt::Affine& m, const rt::ColorTransform& ct);
    void clipTo(cairo_t* cr, const rt::DisplayObject& mask, const rt::Affine& parent);
    void appendMask(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& parent);

    // Leaves (LeafDrawing.cpp).
    void drawLeaf(cairo_t* cr, const rt::DisplayObject& o, const Leaf& leaf, const rt::Affine& m,
                  const rt::ColorTransform& ct);
    void drawDirect(cairo_t* cr, const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& ct,
                    const rt::Rect& local);
    // Whether the leaf is drawn from a raster this frame (chosen by the survey); `found` is set to the
    // raster when it exists already.
    bool chooseCached(const rt::DisplayObject& o, const Leaf& leaf, const rt::Affine& m,
                      const rt::ColorTransform& ct, const rt::Rect& local, const Raster*& found);
    static RasterKey leafKey(const Leaf& leaf, const rt::Affine& m, const SubPixel& at, const SplitColour& s);
    bool drawCached(cairo_t* cr, const Leaf& leaf, const rt::Affine& m, const SplitColour& s,
                    const rt::Rect& local, const Raster*& r);
    SurfacePtr rasterise(const Leaf& leaf, const rt::Affine& m, const rt::ColorTransform& colour,
                         const PixelBox& box);
    void blit(cairo_t* cr, const Raster& r, double x, double y, double alpha);
    bool worthKeeping(const PixelBox& box) const;

    // Still clips (Flattening.cpp).
    // Whether the clip is drawn as one raster this frame (chosen by the survey).
    bool chooseFlattened(const rt::DisplayObject& o, const rt::Affine& m, const rt::ColorTransform& ct);
    struct ClipKeys {
        RasterKey whole, here;  // a raster of all of the clip, or of what showed of it at this very place
    };
    ClipKeys clipKeys(const rt::DisplayObject& o, const rt::Affine& m, const SplitColour& s);
    bool drawFlattened(cairo_t* cr, const rt::DisplayObject& o, const rt::Affine& m,
                       const rt::ColorTransform& ct);
    std::size_t signature(const rt::DisplayObject& o);
    rt::Rect deviceBounds(const rt::DisplayObject& o, const rt::Affine& m);

    static const std::vector<std::shared_ptr<rt::DisplayObject>>* childrenOf(const rt::DisplayObject& o);
    void forgetStaleTracks();

    const rt::Movie& movie_;
    Resources res_;
    LeafPainter painter_;
    RasterCache cache_;
    bool caching_ = true;
    double scale_ = 0;
    rt::Rect view_;          // what can show, in the device space being drawn into
    rt::Rect cull_;          // what is being drawn now: the view, or the changed part of it
    bool inRaster_ = false;  // drawing a still clip's raster: the survey's choices do not apply in it
    // The survey's choices for this frame.
    // Leaves drawn from a raster, with the raster when the survey found it (it stays: rasters in use this
    // frame are not evicted), or null when it is made at drawing.
    std::unordered_map<const rt::DisplayObject*, const Raster*> cachedLeaves_;
    std::unordered_set<const rt::DisplayObject*> flattened_;
    uint64_t frame_ = 0;
    std::unordered_map<const rt::DisplayObject*, Track> tracks_;
    std::unordered_map<const rt::DisplayObject*, std::size_t> signatures_;  // this frame's, of clips

    // Surveys: the last one by object, and the one being made.
    std::unordered_map<const rt::DisplayObject*, Seen> seen_;
    std::vector<std::pair<const rt::DisplayObject*, Seen>> now_;
    PixelBox surveyView_;
    struct FieldBounds {
        const rt::EditTextDef* def = nullptr;
        std::string text;
        rt::Rect bounds;
    };
    std::unordered_map<const void*, rt::Rect> defBounds_;
    std::unordered_map<const rt::DisplayObject*, FieldBounds> fieldBounds_;
};

}  // namespace render
