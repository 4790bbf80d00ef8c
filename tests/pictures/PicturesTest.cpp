// The embedded pictures: their sizes, and colour probes at the places the game relies on.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "movie/Assets.h"
#include "render/Png.h"

namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

SurfacePtr loadPicture(const std::string& key) {
    SurfacePtr s(render::decodePng(assets::get(key)), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << key;
    return s;
}

struct Colour {
    double r, g, b, a;
};

// The mean colour of the square of side 2 * half + 1 around (x, y), unpremultiplied, 0 to 255.
// Averaging keeps a probe from hinging on one pixel, such as one that falls on a crack.
Colour meanColour(cairo_surface_t* s, int x, int y, int half = 4) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    double r = 0, g = 0, b = 0, a = 0;
    int n = 0;
    for (int yy = y - half; yy <= y + half; ++yy)
        for (int xx = x - half; xx <= x + half; ++xx, ++n) {
            std::uint32_t px;
            std::memcpy(&px, data + yy * stride + xx * 4, 4);
            const double pa = alpha ? (px >> 24) : 255;
            a += pa;
            if (pa == 0) continue;
            r += ((px >> 16) & 0xff) * 255.0 / pa;
            g += ((px >> 8) & 0xff) * 255.0 / pa;
            b += (px & 0xff) * 255.0 / pa;
        }
    return {r / n, g / n, b / n, a / n};
}

struct SizeCase {
    const char* key;
    int width, height;
    cairo_format_t format;
};

TEST(Pictures, HaveTheirSizesAndAlphaOnlyWhereNeeded) {
    const SizeCase cases[] = {
        {"pictures/desert.png", 916, 1371, CAIRO_FORMAT_RGB24},
        {"pictures/shop.png", 914, 1371, CAIRO_FORMAT_RGB24},
        {"pictures/backdrop.png", 1206, 1718, CAIRO_FORMAT_RGB24},
        {"pictures/gear.png", 64, 64, CAIRO_FORMAT_ARGB32},
    };
    for (const SizeCase& c : cases) {
        SurfacePtr s = loadPicture(c.key);
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), c.width) << c.key;
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), c.height) << c.key;
        EXPECT_EQ(cairo_image_surface_get_format(s.get()), c.format) << c.key;
    }
}

// Bands of the desert picture that the scenes line up with the subjects' paths.
TEST(Pictures, DesertHasSkyTreesAndEarthWhereTheScenesExpectThem) {
    SurfacePtr s = loadPicture("pictures/desert.png");
    auto isSkyBlue = [](Colour c) { return c.b > c.r + 20 && c.b > 190 && c.r > 150; };
    auto isEarth = [](Colour c) { return c.r > c.g && c.g > c.b + 15 && c.r > 150; };
    // Pale blue at the top, and down to about row 474 in the dip between the autumn tree
    // and the right-hand dune, which the aircraft fly over.
    EXPECT_TRUE(isSkyBlue(meanColour(s.get(), 458, 20)));
    EXPECT_TRUE(isSkyBlue(meanColour(s.get(), 680, 455, 2)));
    // Sand, not sky, just below the two dune crests.
    EXPECT_TRUE(isEarth(meanColour(s.get(), 289, 410)));
    EXPECT_TRUE(isEarth(meanColour(s.get(), 849, 400)));
    // The narrow tree is green and the broad tree autumn-coloured (red over green).
    const Colour green = meanColour(s.get(), 232, 540, 10);
    EXPECT_GT(green.g, green.r + 20);
    const Colour autumn = meanColour(s.get(), 513, 500, 10);
    EXPECT_GT(autumn.r, autumn.g + 40);
    // Cracked earth in the foreground: averaged over a patch bigger than one plate.
    EXPECT_TRUE(isEarth(meanColour(s.get(), 458, 1300, 40)));
    EXPECT_TRUE(isEarth(meanColour(s.get(), 100, 760, 20)));
}

TEST(Pictures, ShopSignBandIsBlankCreamUnderTheTitle) {
    SurfacePtr s = loadPicture("pictures/shop.png");
    // The title is written over rows 334 to 391 across most of the width; all of it cream.
    for (int x = 80; x <= 834; x += 62) {
        const Colour c = meanColour(s.get(), x, 362, 3);
        EXPECT_GT(c.r, 225) << "column " << x;
        EXPECT_GT(c.g, 215) << "column " << x;
        EXPECT_LT(c.b, c.r - 15) << "column " << x;
    }
    const Colour sky = meanColour(s.get(), 457, 20);
    EXPECT_GT(sky.b, sky.r + 20);
    const Colour sand = meanColour(s.get(), 600, 1340);
    EXPECT_GT(sand.r, sand.g);
    EXPECT_GT(sand.g, sand.b + 30);
}

TEST(Pictures, BackdropIsPaleGreyEverywhere) {
    SurfacePtr s = loadPicture("pictures/backdrop.png");
    for (auto [x, y] : {std::pair{603, 800}, std::pair{5, 5}, std::pair{1200, 1712}, std::pair{603, 1712}}) {
        const Colour c = meanColour(s.get(), x, y, 4);
        EXPECT_GE(c.r, 0xe0) << x << "," << y;
        EXPECT_LE(c.r, 0xf6) << x << "," << y;
        EXPECT_NEAR(c.r, c.g, 1) << x << "," << y;
        EXPECT_NEAR(c.g, c.b, 1) << x << "," << y;
    }
    EXPECT_GT(meanColour(s.get(), 603, 790).r, meanColour(s.get(), 5, 5).r + 8);
}

TEST(Pictures, GearIsGreyAndOpaqueInsideWithTransparentCorners) {
    SurfacePtr s = loadPicture("pictures/gear.png");
    for (auto [x, y] : {std::pair{1, 1}, std::pair{62, 1}, std::pair{1, 62}, std::pair{62, 62}})
        EXPECT_EQ(meanColour(s.get(), x, y, 1).a, 0) << x << "," << y;
    // The ring between the hub hole and the teeth is solid grey; the hole shows through.
    const Colour ring = meanColour(s.get(), 32, 14, 1);
    EXPECT_EQ(ring.a, 255);
    EXPECT_NEAR(ring.r, ring.b, 16);
    EXPECT_LT(meanColour(s.get(), 32, 32, 2).a, 10);
}

}  // namespace
