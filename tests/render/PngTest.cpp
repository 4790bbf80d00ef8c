// Pictures decoded from memory: the same pixels as cairo's own reader gives, and a clear failure for
// files that are not whole PNGs.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "movie/Assets.h"
#include "render/Cairo.h"
#include "render/Png.h"

namespace {

// Cursor over a byte span for cairo's PNG stream reader; `at` counts the bytes already handed out
// and is only moved after a successful copy, so it never passes `bytes.size()`.
struct Reader {
    std::span<const unsigned char> bytes;
    std::size_t at = 0;
};

// Cairo asks for an exact `length` each call, so a request that runs past the end is refused as a
// read error and not served short. For example, with 10 bytes and `at` at 8, a request for 4 finds
// 2 left and fails the decode. Because `at <= size` always holds, the subtraction cannot wrap.
cairo_status_t read(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes.data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// Reference decode through cairo's own PNG reader. `r` lives on this frame, which is enough
// because the surface is built inside this call.
render::SurfacePtr byCairo(std::span<const unsigned char> bytes) {
    Reader r{bytes};
    return render::SurfacePtr(cairo_image_surface_create_from_png_stream(read, &r));
}

// A small opaque RGB picture and one with alpha, written by cairo.
std::vector<unsigned char> encode(cairo_format_t format) {
    // A 7x5 surface that a 60 % alpha disc only partly covers. Its centre (3, 2) with radius 2.5
    // runs past the top edge, and an end angle of 6.3 is just over a full turn. The picture
    // therefore mixes untouched, edge and filled pixels.
    render::SurfacePtr s = render::makeImage(format, 7, 5);
    render::ContextPtr cr = render::makeContext(s.get());
    cairo_set_source_rgba(cr.get(), 0.9, 0.3, 0.1, 0.6);
    cairo_arc(cr.get(), 3, 2, 2.5, 0, 6.3);
    cairo_fill(cr.get());
    std::vector<unsigned char> out;
    // The captureless lambda converts to cairo's plain function pointer. It appends every block
    // cairo writes and accepts each one.
    cairo_surface_write_to_png_stream(
        s.get(),
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* o = static_cast<std::vector<unsigned char>*>(closure);
            o->insert(o->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    return out;
}

// An ASSERT failing here leaves only this helper, and the calling test goes on with its next
// picture. Each row is compared over `w * 4` bytes rather than over the stride, so padding past
// the last pixel cannot cause a mismatch. Four bytes per pixel holds for both formats the test
// uses.
void expectSamePixels(cairo_surface_t* a, cairo_surface_t* b, const std::string& what) {
    ASSERT_EQ(cairo_surface_status(a), CAIRO_STATUS_SUCCESS) << what;
    ASSERT_EQ(cairo_surface_status(b), CAIRO_STATUS_SUCCESS) << what;
    ASSERT_EQ(cairo_image_surface_get_format(a), cairo_image_surface_get_format(b)) << what;
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    ASSERT_EQ(w, cairo_image_surface_get_width(b)) << what;
    ASSERT_EQ(h, cairo_image_surface_get_height(b)) << what;
    for (int y = 0; y < h; ++y) {
        const unsigned char* ra = cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a);
        const unsigned char* rb = cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b);
        ASSERT_EQ(std::memcmp(ra, rb, std::size_t(w) * 4), 0) << what << ": row " << y;
    }
}

TEST(Png, DecodesToTheSamePixelsAsCairosReader) {
    std::vector<std::string> keys;
    for (const std::string& key : assets::keys())
        if (key.ends_with(".png")) keys.push_back(key);
    // Without at least one PNG asset the loop below would pass vacuously.
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        render::SurfacePtr ours(render::decodePng(assets::get(key)));
        expectSamePixels(ours.get(), byCairo(assets::get(key)).get(), key);
    }
    // Both an opaque and an alpha picture, because the two formats store pixels differently.
    for (cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32}) {
        std::vector<unsigned char> bytes = encode(format);
        render::SurfacePtr ours(render::decodePng(bytes));
        expectSamePixels(ours.get(), byCairo(bytes).get(), "format " + std::to_string(int(format)));
    }
}

TEST(Png, BrokenFilesGiveAnErrorSurface) {
    const std::vector<unsigned char> whole(assets::get("pictures/shop.png").begin(),
                                           assets::get("pictures/shop.png").end());
    std::vector<unsigned char> badCrc = whole;
    badCrc[60] ^= 0x55;  // inside the first data chunk
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    // The cases cover nothing at all, a foreign signature, a file cut after the header, a file cut
    // halfway, and a whole-length file with one flipped byte.
    const Case cases[] = {
        {"empty", {}},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"header only", std::vector<unsigned char>(whole.begin(), whole.begin() + 33)},
        {"cut in the pixels", std::vector<unsigned char>(whole.begin(), whole.begin() + whole.size() / 2)},
        {"damaged data", badCrc},
    };
    for (const Case& c : cases) {
        render::SurfacePtr s(render::decodePng(c.bytes));
        // The test requires only that the status is not success, so any error code passes.
        EXPECT_NE(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << c.name;
    }
}

}  // namespace
