// The embedded vector drawings: each one parses, keeps the box the movie stretches it over, and
// paints a picture that fills that box rather than a corner of it.
#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "movie/Assets.h"

namespace {

struct DrawingCase {
    const char* key;
    double x0, y0, x1, y1;  // the drawing box in drawing units
};

const DrawingCase kDrawings[] = {
    {"drawings/rider.svg", -20, -18, 20, 18},
    {"drawings/coche1.svg", -41, -18, 41, 18},
    {"drawings/coche2.svg", -38.5, -16.95, 38.5, 16.95},
    {"drawings/coche3.svg", -38, -16.5, 38, 16.5},
    {"drawings/avion1.svg", -56, -16.5, 56.05, 16.5},
    {"drawings/avion2.svg", -45, -14, 45, 14},
    {"drawings/avion3.svg", -100, -42.5, 100.05, 42.5},
    {"drawings/camera.svg", -48, -71, 49, 72},
};

void PrintTo(const DrawingCase& d, std::ostream* os) { *os << d.key; }

struct GObjectUnref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, GObjectUnref>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

HandlePtr loadDrawing(const char* key) {
    const auto bytes = assets::get(key);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error);
    if (error) {
        ADD_FAILURE() << key << ": " << error->message;
        g_error_free(error);
    }
    return HandlePtr(handle);
}

// Renders the drawing's viewBox over a surface of `pxPerUnit` pixels per drawing unit.
SurfacePtr renderDrawing(RsvgHandle* handle, const DrawingCase& d, double pxPerUnit) {
    const int w = static_cast<int>((d.x1 - d.x0) * pxPerUnit + 0.5);
    const int h = static_cast<int>((d.y1 - d.y0) * pxPerUnit + 0.5);
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_t* cr = cairo_create(surface.get());
    const RsvgRectangle viewport{0, 0, double(w), double(h)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        ADD_FAILURE() << d.key << ": " << (error ? error->message : "render failed");
        if (error) g_error_free(error);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

std::uint32_t pixelAt(cairo_surface_t* s, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

class DrawingTest : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(DrawingTest, LoadsWithItsBoxAndPaintsAcrossIt) {
    const DrawingCase& d = GetParam();
    HandlePtr handle = loadDrawing(d.key);
    ASSERT_TRUE(handle);

    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                         &viewBox);
    ASSERT_TRUE(hasViewBox) << d.key;
    // librsvg reads numbers in single precision; a thousandth of a twip is still far closer
    // than anything the stage can show.
    constexpr double kTol = 1e-4;
    EXPECT_NEAR(viewBox.x, d.x0, kTol) << d.key;
    EXPECT_NEAR(viewBox.y, d.y0, kTol) << d.key;
    EXPECT_NEAR(viewBox.width, d.x1 - d.x0, kTol) << d.key;
    EXPECT_NEAR(viewBox.height, d.y1 - d.y0, kTol) << d.key;

    SurfacePtr surface = renderDrawing(handle.get(), d, 4.0);
    const int w = cairo_image_surface_get_width(surface.get());
    const int h = cairo_image_surface_get_height(surface.get());
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if ((pixelAt(surface.get(), x, y) >> 24) < 128) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    ASSERT_GE(maxX, 0) << d.key << " paints nothing";
    // A drawing laid out in the wrong units or offset from its box shows up as a small or
    // clipped picture; every subject reaches close to all four sides of its box.
    EXPECT_GE(maxX - minX + 1, 0.85 * w) << d.key;
    EXPECT_GE(maxY - minY + 1, 0.85 * h) << d.key;
}

std::string caseName(const ::testing::TestParamInfo<DrawingCase>& info) {
    std::string key = info.param.key;
    key = key.substr(key.find('/') + 1);
    return key.substr(0, key.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Embedded, DrawingTest, ::testing::ValuesIn(kDrawings), caseName);

// The lives icon is one flat dark shape whose details are holes, so it reads on any backdrop.
TEST(CameraIcon, IsOneFlatColour) {
    const DrawingCase& camera = kDrawings[std::size(kDrawings) - 1];
    ASSERT_STREQ(camera.key, "drawings/camera.svg");
    HandlePtr handle = loadDrawing(camera.key);
    ASSERT_TRUE(handle);
    SurfacePtr surface = renderDrawing(handle.get(), camera, 1.0);
    const int w = cairo_image_surface_get_width(surface.get());
    const int h = cairo_image_surface_get_height(surface.get());
    int opaque = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixelAt(surface.get(), x, y);
            if ((p >> 24) != 255) continue;  // edge pixels blend into the transparent holes
            ++opaque;
            ASSERT_EQ(p & 0xffffffu, 0x1b2427u) << "at " << x << "," << y;
        }
    }
    EXPECT_GT(opaque, w * h / 3);
}

}  // namespace
