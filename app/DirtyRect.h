#pragma once
// The smallest rectangle holding every pixel that differs between two frames of the same size, so the
// window uploads only that part of the picture to its texture.
#include <cstdint>
#include <cstring>
#include <optional>

namespace app {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// `a` and `b` are `width` x `height` 32-bit pixels with rows `stride` bytes apart. Empty when equal.
inline std::optional<PixelRect> changedRect(const uint8_t* a, const uint8_t* b, int width, int height,
                                            int stride) {
    auto row = [stride](const uint8_t* p, int y) {
        return reinterpret_cast<const uint32_t*>(p + std::size_t(y) * stride);
    };
    const std::size_t rowBytes = std::size_t(width) * 4;
    int top = 0;
    while (top < height && std::memcmp(row(a, top), row(b, top), rowBytes) == 0) ++top;
    if (top == height) return std::nullopt;
    int bottom = height - 1;
    while (std::memcmp(row(a, bottom), row(b, bottom), rowBytes) == 0) --bottom;
    // Narrow the band to the columns that changed in it.
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint32_t* ra = row(a, y);
        const uint32_t* rb = row(b, y);
        int x = 0;
        while (x < left && ra[x] == rb[x]) ++x;
        left = x < left ? x : left;
        int xr = width - 1;
        while (xr > right && ra[xr] == rb[xr]) --xr;
        right = xr > right ? xr : right;
    }
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace app
