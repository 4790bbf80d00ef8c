#pragma once
// Draws a stage's display list with cairo into an image of any size: the stage scaled uniformly and
// centred (letterboxed) in the output. Vectors are drawn at the output's resolution; what does not change
// is rasterised once per output scale and reused. Into a picture it keeps, it redraws only the places where
// the display list changed since its last drawing.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "render/Damage.h"
#include "render/Letterbox.h"
#include "runtime/DisplayList.h"
#include "runtime/Movie.h"

namespace render {

// Where the renderer finds an asset's bytes by key; empty when there is no such asset.
using AssetSource = std::function<std::span<const unsigned char>(std::string_view key)>;

class Renderer {
  public:
    // Assets come from the executable's embedded ones unless another source is given (tests give their own).
    explicit Renderer(const rt::Movie& movie, AssetSource assets = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws `stage` into `target` (an image surface), filling all of it: letterbox bars in black, the stage
    // centred.
    void draw(rt::Stage& stage, cairo_surface_t* target);
    // Brings `target`, which holds this renderer's last drawing (by draw or drawChanges) and nothing drawn
    // since, up to date with `stage`: redraws only the places where the stage changed. Returns the
    // rectangles redrawn, none when nothing changed; a target of another size is drawn whole. The result
    // is the picture draw would give.
    std::vector<PixelRect> drawChanges(rt::Stage& stage, cairo_surface_t* target);
    // Writes the stage drawn at `scale` (the stage's size times `scale`) as a PNG; false on failure.
    bool writePng(rt::Stage& stage, const std::string& path, double scale);
    // Turns caching off (a full redraw each frame), to compare both ways in the benchmarks.
    void setCaching(bool on);

    // The stage's place in an output of the given size: its scale and its top-left corner in pixels.
    Letterbox viewport(int width, int height) const;

    struct CacheStats {
        uint64_t hits = 0, misses = 0;  // raster look-ups since the renderer was made
        std::size_t entries = 0, bytes = 0;
    };
    CacheStats cacheStats() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace render
