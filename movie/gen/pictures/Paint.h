#pragma once
// Small drawing helpers shared by the picture painters: colours, a seeded random source,
// smooth outlines and an image that writes itself to a PNG file.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

struct Rgb {
    double r, g, b;
};

// A colour from 0xRRGGBB.
constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// Linear mix: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);
// Brighter (amount > 0) or darker (amount < 0), by a fraction of the way to white or black.
Rgb shade(Rgb c, double amount);

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// A vertical linear gradient from `top` at y0 to `bottom` at y1, set as the source.
void setVerticalGradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);

// The pictures must come out byte for byte the same on every build, so they draw their
// scatter from this fixed-sequence generator (splitmix64) rather than from the library's
// distributions, whose results differ between standard libraries.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [lo, hi).
    double uniform(double lo, double hi);

  private:
    std::uint64_t state_;
};

struct Pt {
    double x, y;
};

// Appends a smooth closed curve through the points (Catmull-Rom turned into Bezier segments).
void smoothClosed(cairo_t* cr, const std::vector<Pt>& pts);
// Appends a smooth open curve through the points, starting with a move to the first one.
void smoothOpen(cairo_t* cr, const std::vector<Pt>& pts);
// Appends an axis-aligned ellipse as a closed sub-path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A soft round puff: a radial gradient from `c` at `alpha` in the middle to transparent at the rim.
void softPuff(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha);

// An image surface with its drawing context; the picture painters draw into `cr`.
class Image {
  public:
    Image(int width, int height, cairo_format_t format);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    cairo_t* cr() const { return cr_; }
    // Writes the image as PNG; throws std::runtime_error naming the file when that fails.
    void writePng(const std::string& path) const;

  private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace pictures
