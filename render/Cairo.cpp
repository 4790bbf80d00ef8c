#include "render/Cairo.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace render {

namespace {

// The size of a large page on the systems the game runs on, and the least a surface must take to get them.
constexpr std::size_t kLargePage = std::size_t(2) << 20;

struct Mapping {
    void* start;
    std::size_t length;
};

const cairo_user_data_key_t kMappingKey{};

void unmap(void* mapping) {
    auto* m = static_cast<Mapping*>(mapping);
    munmap(m->start, m->length);
    delete m;
}

// `bytes` of zeroed memory starting on a large page, the large pages asked for; null when it cannot be had.
void* mapLarge(std::size_t bytes, std::size_t& length) {
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    length = (bytes + page - 1) / page * page;
    const std::size_t reserved = length + kLargePage;
    void* raw = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto base = reinterpret_cast<std::uintptr_t>(raw);
    std::uintptr_t start = (base + kLargePage - 1) & ~(std::uintptr_t(kLargePage) - 1);
    if (start > base) munmap(raw, start - base);
    if (base + reserved > start + length)
        munmap(reinterpret_cast<void*>(start + length), base + reserved - (start + length));
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);  // a hint: without it, small pages
#endif
    return reinterpret_cast<void*>(start);
}

}  // namespace

SurfacePtr makeImage(cairo_format_t format, int width, int height) {
    const int stride = cairo_format_stride_for_width(format, width);
    if (width > 0 && height > 0 && stride > 0 && std::size_t(stride) * std::size_t(height) >= kLargePage) {
        std::size_t length = 0;
        if (void* data = mapLarge(std::size_t(stride) * std::size_t(height), length)) {
            SurfacePtr s(cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), format, width,
                                                             height, stride));
            auto* mapping = new Mapping{data, length};
            if (cairo_surface_status(s.get()) == CAIRO_STATUS_SUCCESS &&
                cairo_surface_set_user_data(s.get(), &kMappingKey, mapping, unmap) == CAIRO_STATUS_SUCCESS)
                return s;
            s.reset();
            unmap(mapping);
        }
    }
    SurfacePtr s(cairo_image_surface_create(format, width, height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return s;
}

}  // namespace render
