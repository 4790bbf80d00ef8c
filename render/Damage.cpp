#include "render/Damage.h"

#include <algorithm>
#include <limits>

namespace render {

namespace {

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

long long overlap(const PixelRect& a, const PixelRect& b) {
    long long w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    long long h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Pixels the union of `a` and `b` covers beyond what the two cover apart (overlap counted once).
long long waste(const PixelRect& a, const PixelRect& b) {
    return unite(a, b).area() - (a.area() + b.area() - overlap(a, b));
}

}  // namespace

std::vector<PixelRect> coalesce(std::vector<PixelRect> rects, int width, int height, long long overhead,
                                std::size_t maxRects) {
    std::vector<PixelRect> out;
    out.reserve(rects.size());
    for (PixelRect r : rects) {
        int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
        int x1 = std::min(r.x + r.w, width), y1 = std::min(r.y + r.h, height);
        if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    // Repeatedly merge the pair whose union wastes least, while that is worth it or too many remain.
    while (out.size() > 1) {
        long long best = std::numeric_limits<long long>::max();
        std::size_t bi = 0, bj = 0;
        for (std::size_t i = 0; i < out.size(); ++i)
            for (std::size_t j = i + 1; j < out.size(); ++j) {
                long long w =
                    waste(out[i], out[j]) - overlap(out[i], out[j]);  // apart, the overlap goes twice
                if (w < best) {
                    best = w;
                    bi = i;
                    bj = j;
                }
            }
        if (best > overhead && out.size() <= maxRects) break;
        out[bi] = unite(out[bi], out[bj]);
        out.erase(out.begin() + std::ptrdiff_t(bj));
    }
    return out;
}

}  // namespace render
