#pragma once
// Rectangles of output pixels that changed between two drawings, and how they are grouped for redrawing
// and uploading: a few rectangles where that covers fewer pixels than their union, one where it does not.
#include <vector>

namespace render {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
    long long area() const { return (long long)w * h; }
};

// Clips `rects` to a `width` x `height` output and merges them until no two are cheaper as one: two
// rectangles become their union when it covers at most `overhead` pixels more than they do apart (each
// rectangle costs a call to clip, upload and show, worth about that many pixels). At most `maxRects`
// remain. Empty rectangles are dropped.
std::vector<PixelRect> coalesce(std::vector<PixelRect> rects, int width, int height,
                                long long overhead = 4096, std::size_t maxRects = 8);

}  // namespace render
