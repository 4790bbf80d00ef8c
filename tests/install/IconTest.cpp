// The application icon: reading a drawing (and refusing what is not one), and the composed icon as a
// desktop draws it: the drawing centred on the rounded square, at the share of the canvas it should take.
#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/icon/IconSvg.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pixels are row-major, size by size, and each is one cairo ARGB32 word in native order with
// alpha in the top byte, premultiplied.
struct Pixels {
    int size = 0;
    std::vector<uint32_t> argb;
    uint32_t at(int x, int y) const { return argb[std::size_t(y) * std::size_t(size) + std::size_t(x)]; }
};

// librsvg parses the text, and a parse failure is rethrown with librsvg's own message. The whole
// document is drawn into a size-by-size viewport on a fresh transparent surface, and the pixels
// are copied out row by row through the stride, since cairo may pad rows.
Pixels render(const std::string& svg, int size) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(size), double(size)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, nullptr);
    // The context and handle are freed first, and the flush makes the drawing visible in the
    // surface data before it is read.
    cairo_destroy(cr);
    g_object_unref(handle);
    cairo_surface_flush(surface);
    Pixels p;
    p.size = size;
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            p.argb.push_back(*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4));
    cairo_surface_destroy(surface);
    // A failed render is thrown only after the surface is destroyed, so the pixels are copied
    // either way.
    if (!ok) throw std::runtime_error("the icon did not draw");
    return p;
}

// A viewBox mixing commas and spaces reads as -4, 2, 10, 20. The body is what lies between the svg
// tags, with every comment removed.
TEST(IconDrawing, ReadsViewBoxAndBodyWithoutComments) {
    icon::Drawing d = icon::parseDrawing(
        "<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg' viewBox='-4,2 10 20'>"
        "<!-- a note --><rect width='1' height='1'/><!-- another --></svg>");
    EXPECT_EQ(d.x, -4);
    EXPECT_EQ(d.y, 2);
    EXPECT_EQ(d.width, 10);
    EXPECT_EQ(d.height, 20);
    EXPECT_EQ(d.body, "<rect width='1' height='1'/>");
}

// Each case must throw a runtime_error whose message contains the given words; accepting the text
// fails the case. A drawing holding only a comment counts as empty, and a zero width is refused.
TEST(IconDrawing, RefusesWhatIsNotADrawingAndSaysWhy) {
    struct Case {
        const char* svg;
        const char* message;
    };
    const Case cases[] = {
        {"", "no <svg> element"},
        {"<svg viewBox=\"0 0 1 1\"><path d=\"M0 0\"/>", "not closed"},
        {"<svg width=\"9\"><path d=\"M0 0\"/></svg>", "no viewBox"},
        {"<svg viewBox=\"0 0 10\"><path d=\"M0 0\"/></svg>", "four numbers"},
        {"<svg viewBox=\"0 0 0 10\"><path d=\"M0 0\"/></svg>", "positive width"},
        {"<svg viewBox=\"0 0 a b\"><path d=\"M0 0\"/></svg>", "four numbers"},
        {"<svg viewBox=\"0 0 5 5\">\n  <!-- only a note -->\n</svg>", "empty"},
        {"<svg viewBox=\"0 0 5 5\"><path d=\"M0 0\"/><!-- open </svg>", "comment is not closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        try {
            icon::parseDrawing(c.svg);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The camera as the desktop shows it, at the smallest and a large size: corners outside the rounded
// square stay clear, the square's edge is the bar button's orange, and the camera's dark pixels sit in
// the middle, its height 0.6 of the canvas.
TEST(IconDrawing, CameraSitsCentredOnTheRoundedSquare) {
    // composeIcon wraps the parsed camera drawing read from the source tree.
    std::string svg =
        icon::composeIcon(icon::parseDrawing(readFile(MORVENDA_SOURCE_DIR "/movie/drawings/camera.svg")));
    for (int size : {48, 256}) {
        SCOPED_TRACE(size);
        Pixels p = render(svg, size);
        // Zero alpha in opposite corners shows the rounded square leaves the canvas corners clear.
        EXPECT_EQ(p.at(0, 0) >> 24, 0u);
        EXPECT_EQ(p.at(size - 1, size - 1) >> 24, 0u);
        // 0xffff9900 is opaque orange, probed in the middle column a tenth of the way down.
        EXPECT_EQ(p.at(size / 2, size / 10), 0xffff9900u);

        int left = size, right = -1, top = size, bottom = -1;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                uint32_t c = p.at(x, y);
                // Dark means opaque with red and green both under 0x80; blue is not looked at.
                // Opaque pixels are unchanged by premultiplication, so the raw bytes can be
                // compared.
                bool dark = (c >> 24) == 0xff && ((c >> 16) & 0xff) < 0x80 && ((c >> 8) & 0xff) < 0x80;
                if (!dark) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        ASSERT_GE(right, 0) << "no camera drawn";
        // right and bottom are inclusive, hence the +1. At size 48, columns 10 to 37 give (10 + 37
        // + 1) / 2 = 24, the canvas centre.
        EXPECT_NEAR((left + right + 1) / 2.0, size / 2.0, 1.0);
        EXPECT_NEAR((top + bottom + 1) / 2.0, size / 2.0, 1.0);
        // The tolerance is two pixels at either size. At 48, 0.6 is 28.8 rows, so the camera must
        // span 27 to 30 rows.
        EXPECT_NEAR(double(bottom + 1 - top) / size, 0.6, 2.0 / size);
    }
}

}  // namespace
