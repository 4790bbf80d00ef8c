/*
 * Turns the painters' colour, random and path needs into cairo calls, and writes finished images
 * to disk. Paths are only appended by smoothClosed, smoothOpen and ellipse, so callers fill or
 * stroke afterwards, while softPuff fills at once. Image owns one surface and its context for its
 * whole life; writePng sends opaque RGB24 images through a custom libpng writer and every other
 * format through cairo's own.
 */
#include "Paint.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace pictures {

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb shade(Rgb c, double amount) {
    return amount >= 0 ? mix(c, {1, 1, 1}, amount) : mix(c, {0, 0, 0}, -amount);
}

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// Only sets the source; the caller still builds a path and fills or paints it. Destroying the
// pattern right after is fine because cairo holds its own reference while it is the source.
void setVerticalGradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

std::uint64_t Rng::next() {
    // Each call advances the state and scrambles it, so the sequence depends only on the seed.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi) {
    // The top 53 bits give every double in [0, 1) the same spacing.
    double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
    // next() >> 11 is at most 2^53 - 1, so unit stays below 1 and hi is never returned.
    return lo + (hi - lo) * unit;
}

namespace {

// The Bezier segment from p1 to p2 of the Catmull-Rom spline through p0, p1, p2, p3.
void catmullRomSegment(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3) {
    // The tangent at p1 is (p2 - p0) / 2, and a Bezier control point sits a third of a tangent
    // away, hence the sixths; for p0 = (0,0) and p2 = (6,0) the first control point is p1 + (1,0).
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}

}  // namespace

void smoothClosed(cairo_t* cr, const std::vector<Pt>& pts) {
    const std::size_t n = pts.size();
    if (n < 3) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    // Indices wrap, so the last segment ends back at pts[0] and each point gets a tangent from
    // both neighbours.
    for (std::size_t i = 0; i < n; ++i)
        catmullRomSegment(cr, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
    cairo_close_path(cr);
}

void smoothOpen(cairo_t* cr, const std::vector<Pt>& pts) {
    const std::size_t n = pts.size();
    if (n < 2) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Repeating the end points makes the first and last segments leave along their own chord,
        // with no point beyond the ends needed.
        Pt before = i == 0 ? pts[0] : pts[i - 1];
        Pt after = i + 2 < n ? pts[i + 2] : pts[n - 1];
        catmullRomSegment(cr, before, pts[i], pts[i + 1], after);
    }
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The arc is recorded in device space, so restoring the scale afterwards keeps the ellipse
    // shape; the path itself is not part of the saved state and survives the restore.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void softPuff(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    addStop(p, 0, c, alpha);
    // The alpha holds near the middle and then fades, so puffs overlap without hard rims.
    addStop(p, 0.6, c, alpha * 0.75);
    addStop(p, 1, c, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

Image::Image(int width, int height, cairo_format_t format)
    : surface_(cairo_image_surface_create(format, width, height)), cr_(cairo_create(surface_)) {}

Image::~Image() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

// libpng error callback: jumps back to the setjmp in writeOpaque, so any libpng error becomes a
// false return.
[[noreturn]] void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Opaque pictures are written without row filters and with light compression: the game decodes them
// two to three times faster than with cairo's writer, for a few tens of kilobytes more.
bool writeOpaque(cairo_surface_t* surface, FILE* file) {
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<unsigned char> row(std::size_t(width) * 3);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // Rows are addressed by stride, which may exceed width * 4.
        const auto* line = reinterpret_cast<const std::uint32_t*>(pixels + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            // RGB24 keeps each pixel as a native 32-bit word with red in bits 16 to 23, green 8 to
            // 15 and blue 0 to 7, the top byte unused; 0x00dcc29a becomes the bytes dc c2 9a.
            row[std::size_t(x) * 3] = (line[x] >> 16) & 0xff;
            row[std::size_t(x) * 3 + 1] = (line[x] >> 8) & 0xff;
            row[std::size_t(x) * 3 + 2] = line[x] & 0xff;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void Image::writePng(const std::string& path) const {
    // Pending drawing must reach the pixel data before it is read.
    cairo_surface_flush(surface_);
    if (cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_RGB24) {
        FILE* file = std::fopen(path.c_str(), "wb");
        bool ok = file && writeOpaque(surface_, file);
        // A failing close counts as a failed write, since buffered bytes may only be written then.
        if (file && std::fclose(file) != 0) ok = false;
        if (!ok) throw std::runtime_error("cannot write picture " + path);
        return;
    }
    // Formats with alpha, such as the transparent gear, keep their alpha through cairo's writer.
    cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write picture " + path + ": " + cairo_status_to_string(status));
}

}  // namespace pictures
