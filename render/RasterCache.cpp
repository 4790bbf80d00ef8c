#include "render/RasterCache.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <vector>

namespace render {

namespace {

// Rasters not drawn for three seconds at the game's pace are dropped: the scenes and subjects that are
// not in play, the splash once the game screen shows, the texts a field no longer shows.
constexpr uint64_t kMaxIdleFrames = 72;
constexpr uint64_t kSweepEvery = 24;
constexpr std::size_t kBudgetBytes = std::size_t(192) << 20;

void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }

}  // namespace

std::size_t RasterKeyHash::operator()(const RasterKey& k) const {
    std::size_t h = std::hash<const void*>()(k.def);
    if (!k.text.empty()) mix(h, std::hash<std::string>()(k.text));
    for (double v : {k.a, k.b, k.c, k.d}) mix(h, std::bit_cast<uint64_t>(v));
    mix(h, std::size_t(k.qx) * 131 + std::size_t(k.qy));
    mix(h, k.content);
    const auto& c = k.colour;
    mix(h, (std::size_t(uint16_t(c.rm)) << 48) | (std::size_t(uint16_t(c.gm)) << 32) |
               (std::size_t(uint16_t(c.bm)) << 16) | uint16_t(c.am));
    mix(h, (std::size_t(uint16_t(c.ra)) << 48) | (std::size_t(uint16_t(c.ga)) << 32) |
               (std::size_t(uint16_t(c.ba)) << 16) | uint16_t(c.aa));
    return h;
}

void RasterCache::beginFrame() {
    ++frame_;
    if (frame_ % kSweepEvery == 0 && frame_ > kMaxIdleFrames) evictOlderThan(frame_ - kMaxIdleFrames);
}

const Raster* RasterCache::find(const RasterKey& key) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        ++misses_;
        return nullptr;
    }
    ++hits_;
    it->second.lastUsed = frame_;
    return &it->second;
}

const Raster* RasterCache::insert(const RasterKey& key, Raster raster) {
    raster.lastUsed = frame_;
    raster.bytes = std::size_t(cairo_image_surface_get_stride(raster.surface.get())) *
                   std::size_t(cairo_image_surface_get_height(raster.surface.get()));
    auto [it, fresh] = map_.try_emplace(key, std::move(raster));
    if (!fresh) return &it->second;
    bytes_ += raster.bytes;
    if (bytes_ > kBudgetBytes) {
        evictToBudget();
        it = map_.find(key);
        if (it == map_.end()) return nullptr;
    }
    return &it->second;
}

void RasterCache::clear() {
    map_.clear();
    bytes_ = 0;
}

void RasterCache::evictOlderThan(uint64_t frame) {
    for (auto it = map_.begin(); it != map_.end();) {
        if (it->second.lastUsed < frame) {
            bytes_ -= it->second.bytes;
            it = map_.erase(it);
        } else {
            ++it;
        }
    }
}

// Drops the least recently drawn rasters until the cache holds half its budget; the ones drawn in this
// frame stay.
void RasterCache::evictToBudget() {
    std::vector<decltype(map_)::iterator> order;
    order.reserve(map_.size());
    for (auto it = map_.begin(); it != map_.end(); ++it) order.push_back(it);
    std::sort(order.begin(), order.end(),
              [](auto x, auto y) { return x->second.lastUsed < y->second.lastUsed; });
    for (auto it : order) {
        if (bytes_ <= kBudgetBytes / 2 || it->second.lastUsed >= frame_) break;
        bytes_ -= it->second.bytes;
        map_.erase(it);
    }
}

}  // namespace render
