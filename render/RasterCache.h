#pragma once
// Rasters of drawings that do not change, kept between frames. A raster is made for one definition (or
// one still clip with everything it holds) under one linear map (scale, rotation, skew) and one sub-pixel
// phase of its position, with the colour part of its colour transform baked in; it is then copied to any
// whole-pixel position, which costs a plain copy. Opacity is not part of the key, so a fading drawing
// keeps its raster.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "render/Cairo.h"
#include "runtime/Geometry.h"

namespace render {

// Positions are rasterised at the nearest 1/kPhaseSteps of a device pixel. Stage positions move in
// twentieths of a pixel, so at whole output scales a position's phase is met exactly.
constexpr int kPhaseSteps = 20;

struct RasterKey {
    const void* def = nullptr;
    std::string text;  // text fields: the text shown
    double a = 1, b = 0, c = 0, d = 1;
    int qx = 0, qy = 0;  // sub-pixel phase in 1/kPhaseSteps of a device pixel
    rt::ColorTransform colour{};
    std::size_t content = 0;  // clips: what they hold and where
    bool operator==(const RasterKey&) const = default;
};

struct RasterKeyHash {
    std::size_t operator()(const RasterKey& k) const;
};

struct Raster {
    SurfacePtr surface;
    int x0 = 0, y0 = 0;  // the raster's top-left pixel relative to the drawing's whole-pixel position
    uint64_t lastUsed = 0;
    std::size_t bytes = 0;
};

class RasterCache {
  public:
    struct Stats {
        uint64_t hits = 0, misses = 0;
        std::size_t entries = 0, bytes = 0;
    };

    RasterCache() = default;
    ~RasterCache() { clear(); }
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // Starts a frame: rasters unused for a while are dropped.
    void beginFrame();
    const Raster* find(const RasterKey& key);
    const Raster* insert(const RasterKey& key, Raster raster);
    void clear();
    Stats stats() const { return {hits_, misses_, map_.size(), bytes_}; }

  private:
    void evictOlderThan(uint64_t frame);
    void evictToBudget();

    std::unordered_map<RasterKey, Raster, RasterKeyHash> map_;
    uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    uint64_t hits_ = 0, misses_ = 0;
};

}  // namespace render
